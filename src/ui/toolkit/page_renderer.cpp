#include "ui/toolkit/page_renderer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "data/file_io.h"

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

}  // namespace

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document) {
  QPainter painter(&device);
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
      const double baseline = (3 + static_cast<double>(i)) * unit + painter.fontMetrics().ascent();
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

bool pdfBytes(const PrinterDocument& document, std::vector<std::uint8_t>& out, std::string& error) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(15, 10, 10, 10), QPageLayout::Millimeter);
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

bool writePdf(const std::string& path, const PrinterDocument& document, std::string& error) {
  std::vector<std::uint8_t> bytes;
  return pdfBytes(document, bytes, error) && fileio::replaceFile(path, bytes, error);
}

}  // namespace teebrook
