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

PageGeometry layOutPages(QPagedPaintDevice& device, const PrinterDocument& document, const PageSetup& setup) {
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
  const QFont plain = reportFont(g.pointSize);
  QFont bold = plain;
  bold.setBold(true);
  const QFont number = numberFont(plain);
  painter.setFont(plain);
  const double charWidth = painter.fontMetrics().horizontalAdvance(QLatin1Char('M'));
  const double ascent = painter.fontMetrics().ascent();
  const int pages = static_cast<int>(document.pages.size());
  for (int p = 0; p < pages; ++p) {
    if (p > 0) device.newPage();
    const auto& lines = document.pages[static_cast<std::size_t>(p)].lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const double baseline =
          g.text.top() + (PrinterDocument::kFirstLine + static_cast<double>(i)) * g.unit + ascent;
      double x = g.text.left();
      for (const Run& run : lines[i].runs) {
        painter.setFont(run.bold ? bold : plain);
        const QString text = QString::fromStdString(run.text);
        painter.drawText(QPointF(x, baseline), text);
        x += charWidth * text.size();  // fixed pitch: columns line up whatever the weight
      }
    }
    if (setup.numberPages) {
      painter.setFont(number);
      painter.drawText(g.pageNumber, Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages));
    }
  }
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
