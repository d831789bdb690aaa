#include "ui/toolkit/page_renderer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace teebrook {
namespace {

QFont reportFont(int points) {
  QFont font(QStringLiteral("Courier New"), points);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(points);
  }
  return font;
}

// A document for label stock: every position and column at its place on the sheet, measured from
// the paper's corner, the characters spaced to the stock's columns.
void renderOnSheets(QPainter& painter, QPagedPaintDevice& device, const PrinterDocument& document,
                    const SheetLayout& sheet) {
  const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
  QFont plain = reportFont(document.fontPoints);
  painter.setFont(plain);
  const double natural = painter.fontMetrics().horizontalAdvance(QLatin1Char('M'));
  const double pitch = sheet.charPitch * dpiX;
  plain.setLetterSpacing(QFont::PercentageSpacing, 100 * pitch / natural);
  QFont bold = plain;
  bold.setBold(true);
  painter.setFont(plain);
  const double ascent = painter.fontMetrics().ascent();
  const std::size_t perSheet = static_cast<std::size_t>(std::max(sheet.linesPerSheet, 0));
  bool first = true;
  const auto nextSheet = [&] {
    if (!first) device.newPage();
    first = false;
  };
  for (const PrintedPage& page : document.pages) {
    nextSheet();
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
      if (perSheet > 0 && i > 0 && i % perSheet == 0) nextSheet();
      const double position = document.firstLine + static_cast<double>(perSheet > 0 ? i % perSheet : i);
      const double baseline = (sheet.top + position * sheet.linePitch) * dpiY + ascent;
      qsizetype column = 0;
      for (const Run& run : page.lines[i].runs) {
        painter.setFont(run.bold ? bold : plain);
        // Each word at its own column, so that no rounding of the spacing adds up along a line.
        const QString text = QString::fromStdString(run.text);
        for (qsizetype at = 0; at < text.size();) {
          if (text[at] == QLatin1Char(' ')) {
            ++at;
            continue;
          }
          qsizetype end = at;
          while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
          const double x = (sheet.left + static_cast<double>(column + at) * sheet.charPitch) * dpiX;
          painter.drawText(QPointF(x, baseline), text.mid(at, end - at));
          at = end;
        }
        column += text.size();
      }
    }
  }
}

}  // namespace

void setUpPage(QPagedPaintDevice& device, const PrinterDocument& document) {
  if (!document.sheet) return;
  device.setPageLayout(
      QPageLayout(QPageSize(QSizeF(document.sheet->width, document.sheet->height), QPageSize::Inch),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document) {
  QPainter painter(&device);
  if (document.sheet) {
    renderOnSheets(painter, device, document, *document.sheet);
    return;
  }
  const QRect page = painter.viewport();
  const double unit = page.height() / 60.0;
  QFont plain = reportFont(document.fontPoints);
  QFont bold = plain;
  bold.setBold(true);
  painter.setFont(plain);
  const double charWidth = painter.fontMetrics().horizontalAdvance(QLatin1Char('M'));
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    if (p > 0) device.newPage();
    const auto& lines = document.pages[p].lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const double baseline =
          (document.firstLine + static_cast<double>(i)) * unit + painter.fontMetrics().ascent();
      double x = 0;
      for (const Run& run : lines[i].runs) {
        painter.setFont(run.bold ? bold : plain);
        const QString text = QString::fromStdString(run.text);
        painter.drawText(QPointF(x, baseline), text);
        x += charWidth * text.size();  // fixed pitch: columns line up whatever the weight
      }
    }
  }
}

bool writePdf(const std::string& path, const PrinterDocument& document, std::string& error) {
  QFile probe(QString::fromStdString(path));
  if (!probe.open(QIODevice::WriteOnly)) {
    error = "cannot write " + path + ": " + probe.errorString().toStdString();
    return false;
  }
  probe.close();
  QPdfWriter pdf(QString::fromStdString(path));
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  pdf.setPageMargins(QMarginsF(15, 10, 10, 10), QPageLayout::Millimeter);
  pdf.setTitle(QStringLiteral("Teebrook"));
  pdf.setCreator(QStringLiteral("Teebrook"));
  setUpPage(pdf, document);
  renderDocument(pdf, document);
  return true;
}

}  // namespace teebrook
