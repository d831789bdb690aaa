#include "ui/toolkit/page_renderer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "data/file_io.h"

namespace teebrook {
namespace {

QFont reportFont(double points) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(points);
  return font;
}

QFont numberFont(const QFont& report) {
  QFont f = report;
  f.setPointSizeF(std::max(6.0, report.pointSizeF() * 0.8));
  f.setBold(false);
  return f;
}

int widestLine(const PrinterDocument& document) {
  int widest = 0;
  for (const PrintedPage& page : document.pages) {
    for (const PrintedLine& line : page.lines)
      widest = std::max(widest, static_cast<int>(QString::fromStdString(line.text()).size()));
  }
  return widest;
}

}  // namespace

PageSetup pageSetupFor(const PrinterDocument& document) {
  PageSetup setup;
  if (document.sheet) {
    setup.margins = {};
    setup.centre = false;
    setup.numberPages = false;
    setup.sheet = document.sheet;
  }
  return setup;
}

PageGeometry layOutPages(QPagedPaintDevice& device, const PrinterDocument& document, const PageSetup& setup) {
  if (setup.sheet) {
    // The stock's own paper, painted from its corner.
    const SheetLayout& sheet = *setup.sheet;
    QPageLayout layout(QPageSize(QSizeF(sheet.width, sheet.height), QPageSize::Inch), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
    const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    PageGeometry g;
    g.pointSize = document.fontPoints;
    g.unit = sheet.linePitch * dpiY;
    g.pitch = sheet.charPitch * dpiX;
    g.text = QRectF(sheet.left * dpiX, sheet.top * dpiY, (sheet.width - sheet.left) * dpiX,
                    g.unit * PrinterDocument::kUnits);
    g.linesPerSheet = sheet.linesPerSheet;
    return g;
  }
  // Margins: ours, or the printer's where it cannot print as close to the edge.
  QPageLayout layout = device.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  layout.setMargins(QMarginsF(
      std::max(least.left(), setup.margins.left()), std::max(least.top(), setup.margins.top()),
      std::max(least.right(), setup.margins.right()), std::max(least.bottom(), setup.margins.bottom())));
  device.setPageLayout(layout);
  const QRectF area(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());

  PageGeometry g;
  g.pointSize = document.fontPoints;
  const int columns = std::max(setup.columns, widestLine(document));
  const double width =
      QFontMetricsF(reportFont(g.pointSize), &device).horizontalAdvance(QLatin1Char('M')) * columns;
  if (width > area.width())
    g.pointSize = std::floor(g.pointSize * area.width() / width * 4) / 4;  // quarter points
  const double charWidth =
      QFontMetricsF(reportFont(g.pointSize), &device).horizontalAdvance(QLatin1Char('M'));
  const double numberHeight =
      setup.numberPages ? QFontMetricsF(numberFont(reportFont(g.pointSize)), &device).height() * 1.5 : 0;
  g.unit = (area.height() - numberHeight) / PrinterDocument::kUnits;
  const double textWidth = charWidth * columns;
  const double left = setup.centre ? (area.width() - textWidth) / 2 : 0;
  g.text = QRectF(left, 0, textWidth, g.unit * PrinterDocument::kUnits);
  g.pageNumber = QRectF(0, g.text.bottom(), area.width(), numberHeight);
  return g;
}

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document, const PageSetup& setup) {
  const PageGeometry g = layOutPages(device, document, setup);
  QPainter painter(&device);
  QFont plain = reportFont(g.pointSize);
  painter.setFont(plain);
  const double advance = painter.fontMetrics().horizontalAdvance(QLatin1Char('M'));
  const double pitch = g.pitch > 0 ? g.pitch : advance;
  // Label stock spaces the characters to its columns.
  if (std::abs(pitch - advance) > 0.01 * advance)
    plain.setLetterSpacing(QFont::PercentageSpacing, 100 * pitch / advance);
  QFont bold = plain;
  bold.setBold(true);
  const QFont number = numberFont(plain);
  painter.setFont(plain);
  const double ascent = painter.fontMetrics().ascent();
  const auto perSheet = static_cast<std::size_t>(std::max(g.linesPerSheet, 0));
  const int pages = static_cast<int>(document.pages.size());
  for (int p = 0; p < pages; ++p) {
    if (p > 0) device.newPage();
    const auto& lines = document.pages[static_cast<std::size_t>(p)].lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (perSheet > 0 && i > 0 && i % perSheet == 0) device.newPage();  // the next fan-fold
      const double position = document.firstLine + static_cast<double>(perSheet > 0 ? i % perSheet : i);
      const double baseline = g.text.top() + position * g.unit + ascent;
      // Each word at its own column: fixed pitch keeps the columns whatever the weight, and no
      // rounding of a label stock's spacing adds up along the line.
      qsizetype column = 0;
      for (const Run& run : lines[i].runs) {
        painter.setFont(run.bold ? bold : plain);
        const QString text = QString::fromStdString(run.text);
        for (qsizetype at = 0; at < text.size();) {
          if (text[at] == QLatin1Char(' ')) {
            ++at;
            continue;
          }
          qsizetype end = at;
          while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
          painter.drawText(QPointF(g.text.left() + static_cast<double>(column + at) * pitch, baseline),
                           text.mid(at, end - at));
          at = end;
        }
        column += text.size();
      }
    }
    if (setup.numberPages) {
      painter.setFont(number);
      painter.drawText(g.pageNumber, Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages));
    }
  }
}

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document) {
  renderDocument(device, document, pageSetupFor(document));
}

bool pdfBytes(const PrinterDocument& document, std::vector<std::uint8_t>& out, std::string& error,
              QPageSize::PageSizeId paper) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(paper));
    pdf.setTitle(QStringLiteral("Teebrook"));
    pdf.setCreator(QStringLiteral("Teebrook"));
    renderDocument(pdf, document);
  }
  const QByteArray& bytes = buffer.data();
  if (bytes.isEmpty()) {
    error = "the PDF could not be made";
    return false;
  }
  out.assign(bytes.begin(), bytes.end());
  return true;
}

bool writePdf(const std::string& path, const PrinterDocument& document, std::string& error,
              QPageSize::PageSizeId paper) {
  std::vector<std::uint8_t> bytes;
  return pdfBytes(document, bytes, error, paper) && fileio::replaceFile(path, bytes, error);
}

}  // namespace teebrook
