#pragma once
// The words of a PDF with their boxes, as pdftotext (poppler-utils) finds them: what a reader of the
// printed page sees, and where.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace teebrook::test {

struct PdfPage {
  QSizeF size;  // in points
  std::vector<std::pair<QString, QRectF>> words;
  QString text() const {
    QString t;
    for (const auto& w : words) t += w.first + QLatin1Char(' ');
    return t;
  }
};

// Empty when pdftotext cannot be run or the file is no PDF.
inline std::vector<PdfPage> pdfWords(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<PdfPage> pages;
  for (const QString& part : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
    const auto m = page.match(QStringLiteral("<page ") + part);
    if (!m.hasMatch()) continue;
    PdfPage pg;
    pg.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    for (auto it = word.globalMatch(part); it.hasNext();) {
      const auto w = it.next();
      pg.words.push_back(
          {w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                 QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    pages.push_back(pg);
  }
  return pages;
}

}  // namespace teebrook::test
