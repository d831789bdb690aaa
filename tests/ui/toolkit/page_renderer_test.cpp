// Printed pages on A4 and US Letter: inside the margins, centred, numbered, read back from the PDF.
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "listings/labels.h"
#include "support/pdf_words.h"
#include "ui/toolkit/page_renderer.h"

using namespace teebrook;

namespace {

// Three pages of 50 lines; the first line is 80 columns wide, partly bold.
PrinterDocument threePages() {
  PrinterDocument doc;
  for (int p = 0; p < 3; ++p) {
    PrintedPage& page = doc.addPage();
    for (int i = 0; i < 50; ++i) {
      if (p == 0 && i == 0) {
        page.addLine({{std::string(40, 'W'), true}, {std::string(40, 'M'), false}});
      } else {
        page.addLine({{"LINE" + std::to_string(i) + " OF PAGE" + std::to_string(p + 1), false}});
      }
    }
  }
  return doc;
}

constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

class PageRendererTest : public QObject {
  Q_OBJECT
 private slots:
  void pagesFitTheirPaper() {
    const PrinterDocument doc = threePages();
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("report.pdf"));
      std::string error;
      QVERIFY2(writePdf(path.toStdString(), doc, error, paper), error.c_str());
      const auto pages = test::pdfWords(path);
      QCOMPARE(pages.size(), std::size_t{3});
      const QSizeF sheet = QPageSize(paper).size(QPageSize::Point);
      QVERIFY(qAbs(pages[0].size.width() - sheet.width()) < 1);
      const QRectF inside(6 * kPointsPerMm - 0.5, 10 * kPointsPerMm - 0.5,
                          sheet.width() - 12 * kPointsPerMm + 1, sheet.height() - 20 * kPointsPerMm + 1);
      for (const auto& page : pages) {
        for (const auto& [word, box] : page.words)
          QVERIFY2(inside.contains(box), qPrintable(word + QStringLiteral(" lies outside the margins")));
      }
      // The 80 columns of the first line, centred; the font is made smaller only where they do not
      // fit at 12 points (7.2 points a column).
      const auto& first = pages[0].words.front();
      QCOMPARE(first.first, QString(40, QLatin1Char('W')) + QString(40, QLatin1Char('M')));
      const double width = first.second.width();
      QVERIFY(qAbs(first.second.left() - (sheet.width() - first.second.right())) < 2);
      if (paper == QPageSize::Letter) QVERIFY2(qAbs(width - 576) < 3, qPrintable(QString::number(width)));
      if (paper == QPageSize::A4) QVERIFY2(width < 576 && width > 540, qPrintable(QString::number(width)));
      QVERIFY(pages[1].text().contains(QStringLiteral("LINE49 OF PAGE2")));
      QVERIFY(pages[1].text().contains(QStringLiteral("Page 2 of 3")));
      QVERIFY(!pages[1].text().contains(QStringLiteral("PAGE1")));
    }
  }

  // The 60 units fill the height above the page number: the 50th line lies below the middle.
  void sixtyUnitsFillThePage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    std::string error;
    QVERIFY(writePdf(path.toStdString(), threePages(), error, QPageSize::A4));
    const auto pages = test::pdfWords(path);
    QVERIFY(!pages.empty());
    double line0 = -1, line49 = -1;
    for (const auto& [word, box] : pages[2].words) {
      if (word == QStringLiteral("LINE0")) line0 = box.top();
      if (word == QStringLiteral("LINE49")) line49 = box.top();
    }
    const double unit = (line49 - line0) / 49;
    QVERIFY2(unit > 12 && unit < 13.5, qPrintable(QString::number(unit)));  // about 775 points / 60
    QVERIFY(qAbs(line0 - (10 * kPointsPerMm + 3 * unit)) < unit);           // the first line at 3 units
  }

  // Every character in its column, whatever the weight of its run and however many blanks stand
  // before it: blanks draw nothing but still take their columns.
  void charactersKeepTheirColumns() {
    PrinterDocument doc;
    PrintedPage& page = doc.addPage();
    page.addLine({{"A", false}, {"    B", true}, {"  C      D", false}});
    page.addLine({{"          ", true}, {"E F", true}});
    page.addLine({{"   ", false}});
    page.addLine({{"GG  ", false}, {"H", true}});
    // A character of two bytes is one column; one the face lacks still takes one.
    page.addLine({{"ÉTÉ", false}, {" I", true}, {" J", false}});
    page.addLine({{"K \u2605 L", true}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("columns.pdf"));
    std::string error;
    QVERIFY(writePdf(path.toStdString(), doc, error));
    auto pages = test::pdfWords(path);
    QCOMPARE(pages.size(), std::size_t{1});
    const struct {
      const char* word;
      int column, line;
    } expected[] = {{"A", 0, 0},  {"B", 5, 0},  {"C", 8, 0}, {"D", 15, 0},  {"E", 10, 1},
                    {"F", 12, 1}, {"GG", 0, 3}, {"H", 4, 3}, {"ÉTÉ", 0, 4}, {"I", 4, 4},
                    {"J", 6, 4},  {"K", 0, 5},  {"L", 4, 5}};
    // The character the face lacks comes from whichever installed font has one, if any: only the
    // column of what follows it is checked.
    std::erase_if(pages[0].words, [](const auto& w) { return w.first == QStringLiteral("\u2605"); });
    QCOMPARE(pages[0].words.size(), std::size(expected) + 4);  // and "Page 1 of 1"
    const auto find = [&](const char* word) {
      return std::find_if(pages[0].words.begin(), pages[0].words.end(),
                          [&](const auto& w) { return w.first == QString::fromUtf8(word); });
    };
    const QRectF a = find("A")->second;
    const double column = 12 * 0.6;  // the advance of the fixed-pitch face at 12 points
    const double line = (find("GG")->second.top() - a.top()) / 3;
    QVERIFY(line > 10);
    for (const auto& e : expected) {
      const auto it = find(e.word);
      QVERIFY2(it != pages[0].words.end(), e.word);
      QVERIFY2(qAbs(it->second.left() - (a.left() + e.column * column)) < 0.1, e.word);
      QVERIFY2(qAbs(it->second.top() - (a.top() + e.line * line)) < 0.1, e.word);
    }
  }

  // Label stock is laid on its own paper, without margins, centring or page numbers: three across
  // a letter sheet with a row an inch from the next, and continuous stock in fan-folds of whole
  // labels.
  void labelsOnTheirStock() {
    std::vector<LabelText> labels;
    for (int i = 0; i < 20; ++i) labels.push_back({"NAME" + std::to_string(i), "STREET", "CITY", "ZIP"});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    std::string error;
    QVERIFY(writePdf(path.toStdString(), labelSheets(labels, 3), error, QPageSize::A4));
    auto pages = test::pdfWords(path);
    QCOMPARE(pages.size(), std::size_t{1});
    QVERIFY(qAbs(pages[0].size.width() - 612) < 1 && qAbs(pages[0].size.height() - 792) < 1);
    const auto top = [](const test::PdfPage& page, const char* word) {
      for (const auto& [w, box] : page.words)
        if (w == QString::fromUtf8(word)) return box.top();
      return -1.0;
    };
    QVERIFY(qAbs(top(pages[0], "NAME0") - 36) < 1);   // row 1 half an inch down
    QVERIFY(qAbs(top(pages[0], "NAME3") - 108) < 1);  // row 2 an inch lower
    QVERIFY(!pages[0].text().contains(QStringLiteral("Page")));

    QVERIFY(writePdf(path.toStdString(), labelSheets(labels, 5), error));
    pages = test::pdfWords(path);
    QCOMPARE(pages.size(), std::size_t{3});  // eight 1.33" labels to a fan-fold
    QVERIFY(qAbs(pages[1].size.height() - 768) < 1);
    QVERIFY(qAbs(top(pages[1], "NAME8") - 12) < 1);  // after the label's blank first line
    QVERIFY(qAbs(top(pages[1], "NAME9") - 108) < 1);

    // A printer as the print dialog leaves it, on other paper: the stock's sheet all the same.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    renderDocument(printer, labelSheets(labels, 1));
    pages = test::pdfWords(path);
    QCOMPARE(pages.size(), std::size_t{2});
    QVERIFY(qAbs(pages[0].size.height() - 792) < 1);
    QVERIFY2(qAbs(top(pages[0], "NAME0") - 60) < 1, qPrintable(QString::number(top(pages[0], "NAME0"))));
    QVERIFY(qAbs(top(pages[0], "NAME2") - 156) < 1);  // 1.33" lower
  }
};

QTEST_MAIN(PageRendererTest)
#include "page_renderer_test.moc"
