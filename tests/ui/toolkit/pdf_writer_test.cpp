// The PDF written straight from the printed pages against the same document drawn through Qt's PDF
// engine: the same words in the same places, the same pixels, a file poppler reads without a word
// of complaint; and what the writer cannot show goes through Qt's engine whole.
#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "listings/labels.h"
#include "support/pdf_words.h"
#include "ui/toolkit/page_renderer.h"
#include "ui/toolkit/pdf_writer.h"

using namespace teebrook;

Q_DECLARE_METATYPE(PrinterDocument)

namespace {

// Two pages of a report: bold runs between plain ones and at a line's end, blanks inside and around
// runs, a blank line, and the page numbers.
PrinterDocument report() {
  PrinterDocument doc;
  for (int p = 0; p < 2; ++p) {
    PrintedPage& page = doc.addPage();
    page.addLine({{"  STANDARD  TOTAL FIELD", true}});
    page.addLine();
    for (int i = 0; i < 40; ++i) {
      const std::string n = std::to_string(p * 40 + i + 1);
      page.addLine(
          {{"  " + n + "  PLAYER " + n + "     ", false}, {"43", true}, {"  81 14  ", false}, {"67", true}});
    }
  }
  return doc;
}

// A line of 130 columns, which does not fit at 12 points: the font is made smaller.
PrinterDocument wideReport() {
  PrinterDocument doc;
  std::string wide;
  for (int i = 0; i < 13; ++i) wide += "COLUMN" + std::to_string(i) + (i < 10 ? "   " : "  ");
  PrintedPage& page = doc.addPage();
  page.addLine({{wide, false}});
  page.addLine({{"WIDE", true}, {" REPORT", false}});
  return doc;
}

std::vector<LabelText> labels(int count) {
  std::vector<LabelText> all;
  for (int i = 0; i < count; ++i)
    all.push_back({"NAME" + std::to_string(i), "12 STREET", "CITY", "ZIP " + std::to_string(10000 + i)});
  return all;
}

// Accented letters and the typographic characters of Windows-1252, and the characters a PDF string
// must escape.
PrinterDocument accented() {
  PrinterDocument doc;
  PrintedPage& page = doc.addPage();
  page.addLine({{"MÜLLER JOSÉ", false}, {" Straße €5 – “Ace”", true}});
  page.addLine({{"(PAR) \\ 3½ ¿Qué? Œuvre™", false}});
  return doc;
}

QString writeFile(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  return path;
}

// The document as Qt's engine draws it.
QString drawnPdf(const QString& path, const PrinterDocument& doc, QPageSize::PageSizeId paper) {
  QPdfWriter pdf(path);
  pdf.setPageSize(QPageSize(paper));
  renderDocument(pdf, doc);
  return path;
}

// Runs a poppler tool, keeping what it says on standard error.
void run(const QString& program, const QStringList& arguments, QByteArray& complaints) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000)) complaints += program.toUtf8() + " did not finish\n";
  complaints += p.readAllStandardError();
}

// The pages in grey at 60 dots an inch, with what poppler says about the file on the way.
std::vector<QImage> pixels(const QString& path, QByteArray& complaints) {
  run(QStringLiteral("pdfinfo"), {path}, complaints);
  run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, complaints);
  const QString prefix = path + QStringLiteral(".page");
  run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("60"), path, prefix}, complaints);
  const QFileInfo base(prefix);
  std::vector<QImage> pages;
  for (const QString& name :
       QDir(base.path()).entryList({base.fileName() + QStringLiteral("*.pgm")}, QDir::Files, QDir::Name))
    pages.push_back(QImage(base.path() + QLatin1Char('/') + name).convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

}  // namespace

class PdfWriterTest : public QObject {
  Q_OBJECT
 private slots:
  void looksAsDrawn_data() {
    QTest::addColumn<PrinterDocument>("document");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("report with bold runs and page numbers") << report() << QPageSize::Letter;
    QTest::newRow("wide report in a smaller font") << wideReport() << QPageSize::A4;
    QTest::newRow("label sheet spaced to its columns") << labelSheets(labels(12), 3) << QPageSize::A4;
    QTest::newRow("continuous labels in fan-folds") << labelSheets(labels(10), 5) << QPageSize::Letter;
    QTest::newRow("Windows-1252 characters") << accented() << QPageSize::Letter;
    QTest::newRow("no pages: one blank sheet") << PrinterDocument() << QPageSize::Letter;
  }

  void looksAsDrawn() {
    QFETCH(PrinterDocument, document);
    QFETCH(QPageSize::PageSizeId, paper);
    QTemporaryDir dir;
    std::string bytes;
    QVERIFY(writeTextPdf(document, paper, bytes));
    const QString written = writeFile(dir.filePath(QStringLiteral("written.pdf")), bytes);
    const QString drawn = drawnPdf(dir.filePath(QStringLiteral("drawn.pdf")), document, paper);
    QVERIFY2(QFileInfo(written).size() <= QFileInfo(drawn).size(), "the fonts hold only the glyphs used");

    // Every word where Qt's engine puts it, within a device pixel (1/1200", 0.06 point): each glyph
    // lies within half a pixel of its exact column in both.
    const auto words = test::pdfWords(written), expected = test::pdfWords(drawn);
    QCOMPARE(words.size(), expected.size());
    for (std::size_t p = 0; p < words.size(); ++p) {
      QCOMPARE(words[p].size, expected[p].size);
      QCOMPARE(words[p].text(), expected[p].text());
      for (std::size_t w = 0; w < words[p].words.size(); ++w) {
        const QRectF a = words[p].words[w].second, b = expected[p].words[w].second;
        const double off = std::max({qAbs(a.left() - b.left()), qAbs(a.top() - b.top()),
                                     qAbs(a.right() - b.right()), qAbs(a.bottom() - b.bottom())});
        QVERIFY2(off < 0.07,
                 qPrintable(words[p].words[w].first + QStringLiteral(" is off by ") + QString::number(off)));
      }
    }

    // The same pixels at 60 dpi, where a device pixel is a twentieth of a pixel. poppler snaps each
    // glyph to a quarter pixel, so two glyphs that far apart can snap to neighbouring quarters: an
    // anti-aliased edge then changes by about a quarter of full black (64 of 255). A glyph of the
    // other weight or a column off changes whole pixels, by 200 and more.
    QByteArray complaints;
    const auto ours = pixels(written, complaints), theirs = pixels(drawn, complaints);
    QVERIFY2(complaints.isEmpty(), complaints.constData());
    QCOMPARE(ours.size(), words.size());
    QCOMPARE(ours.size(), theirs.size());
    for (std::size_t p = 0; p < ours.size(); ++p) {
      QCOMPARE(ours[p].size(), theirs[p].size());
      int worst = 0;
      for (int y = 0; y < ours[p].height(); ++y) {
        const uchar *a = ours[p].constScanLine(y), *b = theirs[p].constScanLine(y);
        for (int x = 0; x < ours[p].width(); ++x) worst = std::max(worst, std::abs(a[x] - b[x]));
      }
      QVERIFY2(worst <= 96, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));
    }
  }

  // A character outside Windows-1252, a control character or text that is no UTF-8: the writer
  // declines, and the PDF comes from Qt's engine with every other word in it.
  void declinesWhatItCannotShow_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("outside Windows-1252") << QByteArray("STAR \u2605 NAME");
    QTest::newRow("control character") << QByteArray("STAR \x01 NAME");
    QTest::newRow("no UTF-8") << QByteArray("STAR \xC3");
  }

  void declinesWhatItCannotShow() {
    QFETCH(QByteArray, text);
    PrinterDocument doc = accented();
    doc.pages[0].addLine({{"BEFORE ", true}, {text.toStdString(), false}});
    std::string bytes;
    QVERIFY(!writeTextPdf(doc, QPageSize::Letter, bytes));
    QVERIFY(bytes.empty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fallback.pdf"));
    std::string error;
    QVERIFY2(writePdf(path.toStdString(), doc, error), error.c_str());
    const auto pages = test::pdfWords(path);
    QCOMPARE(pages.size(), std::size_t{1});
    for (const char* word : {"MÜLLER", "“Ace”", "BEFORE", "STAR", "Page"})
      QVERIFY2(pages[0].text().contains(QString::fromUtf8(word)), word);
  }
};

QTEST_MAIN(PdfWriterTest)
#include "pdf_writer_test.moc"
