// Printing on real paper, as far as a test can: a report goes through QPrinter to a CUPS queue, as
// from the print dialog, and the PDF printer's output is read back. The queue's driver declares an
// unprintable margin on every side, as a real printer's does, wider than the report's own.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "listings/labels.h"
#include "support/pdf_words.h"
#include "ui/toolkit/page_renderer.h"

using namespace teebrook;

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr int kDriverMargin = 36;  // points: half an inch, more than the report's own margins

PrinterDocument report() {
  PrinterDocument doc;
  for (int p = 0; p < 2; ++p) {
    PrintedPage& page = doc.addPage();
    page.addLine({{"  TEEBROOK", true}});
    page.addLine({{std::string(79, '-') + "|", false}});
    for (int i = 0; i < 40; ++i)
      page.addLine({{"  " + std::to_string(i + 1) + " PLAYER" + std::to_string(p), false}});
  }
  return doc;
}

// A CUPS server of the test's own, on a socket in a temporary folder, with one PDF queue.
class PrivateCups {
 public:
  explicit PrivateCups(const QString& queue) : queue_(queue) {}
  ~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
      cupsd_.terminate();
      if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
    }
    QFile::remove(backendConfig());
    QFile::remove(QStringLiteral("/var/log/cups/cups-pdf-%1_log").arg(queue_));
  }
  QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
  QString out() const { return dir_.filePath(QStringLiteral("out")); }
  QString log() const {
    QFile f(dir_.filePath(QStringLiteral("error_log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  // Empty when the queue is ready, else what went wrong.
  QString start() {
    const QString root = dir_.path();
    QDir().mkpath(root + QStringLiteral("/spool"));
    QDir().mkpath(out());
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    write(QStringLiteral("cups-files.conf"),
          QStringLiteral(
              "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
              "AccessLog %1/access_log\nErrorLog %1/error_log\nPageLog %1/page_log\n")
              .arg(root));
    write(QStringLiteral("cupsd.conf"),
          QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                         "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                         "  Allow all\n</Location>\n")
              .arg(socket()));
    // The PDF printer's driver, with the unprintable margins of a real printer on every paper.
    QFile ppd(QString::fromUtf8(kPdfPpd));
    if (!ppd.open(QIODevice::ReadOnly)) return QStringLiteral("no PPD of the PDF printer");
    QString driver = QString::fromUtf8(ppd.readAll());
    static const QRegularExpression area(QStringLiteral("(\\*ImageableArea [^:]+: )\"0 0 (\\d+) (\\d+)\""));
    QString patched;
    qsizetype at = 0;
    for (auto it = area.globalMatch(driver); it.hasNext();) {
      const auto m = it.next();
      patched += driver.mid(at, m.capturedStart() - at) + m.captured(1) +
                 QStringLiteral("\"%1 %1 %2 %3\"")
                     .arg(kDriverMargin)
                     .arg(m.captured(2).toInt() - kDriverMargin)
                     .arg(m.captured(3).toInt() - kDriverMargin);
      at = m.capturedEnd();
    }
    driver = patched + driver.mid(at);
    write(QStringLiteral("driver.ppd"), driver);
    QFile config(backendConfig());
    if (!config.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write ") + backendConfig();
    config.write(QStringLiteral("Out %1\n").arg(out()).toUtf8());
    config.close();

    cupsd_.start(QString::fromUtf8(kCupsd),
                 {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) return QStringLiteral("cupsd does not start");
    for (int i = 0; i < 100 && !QFile::exists(socket()); ++i) QTest::qWait(100);
    if (!QFile::exists(socket())) return QStringLiteral("cupsd does not listen: ") + log();
    QProcess lpadmin;
    lpadmin.start(QStringLiteral("lpadmin"),
                  {QStringLiteral("-h"), socket(), QStringLiteral("-p"), queue_, QStringLiteral("-E"),
                   QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + queue_, QStringLiteral("-P"),
                   root + QStringLiteral("/driver.ppd"), QStringLiteral("-o"),
                   // keeps the text of the pages readable in its PDF
                   QStringLiteral("pdftops-renderer-default=pdftocairo")});
    if (!lpadmin.waitForFinished(30000) || lpadmin.exitCode() != 0)
      return QStringLiteral("lpadmin: ") + QString::fromUtf8(lpadmin.readAllStandardError());
    return {};
  }

  // The PDF the queue made of the last job, once it is there.
  QString waitForPdf(int already) {
    for (int i = 0; i < 300; ++i) {
      const QStringList pdfs = QDir(out()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
      if (pdfs.size() > already) {
        const QString path = QDir(out()).filePath(pdfs.first());
        // Complete when its size has stopped changing.
        const qint64 size = QFileInfo(path).size();
        QTest::qWait(200);
        if (size > 0 && QFileInfo(path).size() == size) return path;
      }
      QTest::qWait(100);
    }
    return {};
  }

 private:
  QString backendConfig() const { return QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue_); }
  void write(const QString& name, const QString& text) {
    QFile f(dir_.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
  }
  QString queue_;
  QTemporaryDir dir_;
  QProcess cupsd_;
};

// Why the private queue cannot run here, or nullptr.
const char* cupsMissing() {
  if (!QFile::exists(QString::fromUtf8(kCupsd)) || !QFile::exists(QString::fromUtf8(kPdfPpd)))
    return "cupsd or its PDF printer is not installed (scripts/setup installs cups and "
           "printer-driver-cups-pdf)";
  if (::geteuid() != 0) return "cupsd and its PDF printer's backend run only as root";
  return nullptr;
}

// The top and left of a word on a page, in points; (-1, -1) when it is not there.
QPointF wordAt(const test::PdfPage& page, const QString& word) {
  for (const auto& [w, box] : page.words)
    if (w == word) return box.topLeft();
  return {-1, -1};
}

}  // namespace

class PrintQueueTest : public QObject {
  Q_OBJECT
 private slots:
  void reportPrintedOnA4AndLetter() {
    if (const char* why = cupsMissing()) QSKIP(why);
    PrivateCups* cups = startedQueue();
    QVERIFY2(cups, qPrintable(failed_));
    const QString& queue = queue_;

    const PrinterDocument doc = report();
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      // As the print dialog leaves the printer: the queue chosen, the paper of the user's choice.
      QPrinter printer(QPrinter::HighResolution);
      printer.setPrinterName(queue);
      QVERIFY2(printer.isValid(), "the queue is not known to Qt");
      // The paper as the dialog offers it: one of the sizes the printer's driver lists.
      const QList<QPageSize> sizes = QPrinterInfo(printer).supportedPageSizes();
      const auto listed =
          std::find_if(sizes.begin(), sizes.end(), [&](const QPageSize& s) { return s.id() == paper; });
      QVERIFY(listed != sizes.end());
      printer.setPageSize(*listed);
      printer.setDocName(QStringLiteral("Teebrook report"));
      renderDocument(printer, doc);
      const QString pdf = cups->waitForPdf(jobs_++);
      QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF came out of the queue: ") + cups->log()));
      const auto pages = test::pdfWords(pdf);
      QCOMPARE(pages.size(), std::size_t{2});
      const QSizeF sheet = QPageSize(paper).size(QPageSize::Point);
      QVERIFY(qAbs(pages[0].size.width() - sheet.width()) < 2 &&
              qAbs(pages[0].size.height() - sheet.height()) < 2);
      // Nothing beyond the printer's printable area; the 80 columns whole.
      const QRectF printable(kDriverMargin - 0.5, kDriverMargin - 0.5, sheet.width() - 2 * kDriverMargin + 1,
                             sheet.height() - 2 * kDriverMargin + 1);
      for (const auto& page : pages) {
        QVERIFY(!page.words.empty());
        for (const auto& [word, box] : page.words)
          QVERIFY2(printable.contains(box),
                   qPrintable(word + QStringLiteral(" lies outside the printable area: %1,%2 %3,%4 on %5x%6")
                                         .arg(box.left())
                                         .arg(box.top())
                                         .arg(box.right())
                                         .arg(box.bottom())
                                         .arg(page.size.width())
                                         .arg(page.size.height())));
      }
      const QString text = pages[1].text();
      QVERIFY2(text.contains(QStringLiteral("TEEBROOK")), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("40 PLAYER1")));
      QVERIFY(text.contains(QStringLiteral("Page 2 of 2")));
      QVERIFY(text.contains(QString(79, QLatin1Char('-')) + QStringLiteral("|")));
    }
  }

  // Label sheets through the same queue, on A4 as the dialog may leave it: each comes out on its
  // stock's paper with its rows where the stock's rows are, measured from the paper's corner
  // whatever the printer's unprintable margins.
  void labelsLineUpWithTheirStock() {
    if (const char* why = cupsMissing()) QSKIP(why);
    PrivateCups* cups = startedQueue();
    QVERIFY2(cups, qPrintable(failed_));
    std::vector<LabelText> labels;
    for (int i = 0; i < 4; ++i) labels.push_back({"NAME" + std::to_string(i), "STREET", "CITY", "ZIP"});
    const auto print = [&](int stock) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setPrinterName(queue_);
      printer.setPageSize(QPageSize(QPageSize::A4));
      renderDocument(printer, labelSheets(labels, stock));
      const QString pdf = cups->waitForPdf(jobs_++);
      return pdf.isEmpty() ? std::vector<test::PdfPage>{} : test::pdfWords(pdf);
    };
    // 2.6"x1" three across a letter sheet: row 1 half an inch down, row 2 an inch lower, the next
    // column 2.75" to the right; the text two characters into each label.
    auto pages = print(3);
    QVERIFY2(!pages.empty(), qPrintable(cups->log()));
    QVERIFY(qAbs(pages[0].size.width() - 612) < 2 && qAbs(pages[0].size.height() - 792) < 2);
    const QPointF first = wordAt(pages[0], QStringLiteral("NAME0"));
    QVERIFY2(qAbs(first.y() - 36) < 2.5, qPrintable(QString::number(first.y())));
    QVERIFY2(qAbs(first.x() - (0.1875 + 2 * 2.75 / 29) * 72) < 1, qPrintable(QString::number(first.x())));
    QVERIFY(qAbs(wordAt(pages[0], QStringLiteral("NAME1")).x() - first.x() - 198) < 1);
    QVERIFY(qAbs(wordAt(pages[0], QStringLiteral("NAME3")).y() - first.y() - 72) < 1);
    // 1.33" continuous stock: a 4" carrier, eight labels to a fan-fold, one 1.33" below the other.
    pages = print(5);
    QVERIFY2(!pages.empty(), qPrintable(cups->log()));
    QVERIFY(qAbs(pages[0].size.width() - 288) < 2 && qAbs(pages[0].size.height() - 768) < 2);
    QVERIFY(qAbs(wordAt(pages[0], QStringLiteral("NAME1")).y() -
                 wordAt(pages[0], QStringLiteral("NAME0")).y() - 96) < 1);
  }

  void cleanupTestCase() { cups_.reset(); }

 private:
  // The queue of the tests, started by the first of them: a process's CUPS client keeps talking to
  // the first server it found, so every test prints through this one. nullptr when it would not start.
  PrivateCups* startedQueue() {
    if (!cups_) {
      cups_ = std::make_unique<PrivateCups>(queue_);
      failed_ = cups_->start();
      qputenv("CUPS_SERVER", cups_->socket().toUtf8());
    }
    return failed_.isEmpty() ? cups_.get() : nullptr;
  }

  const QString queue_ = QStringLiteral("TeebrookTest%1").arg(QCoreApplication::applicationPid());
  std::unique_ptr<PrivateCups> cups_;
  QString failed_;
  int jobs_ = 0;  // PDFs the queue has made so far
};

QTEST_MAIN(PrintQueueTest)
#include "print_queue_test.moc"
