#include "ui/toolkit/page_renderer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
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

// Characters of UTF-8 text, as columns of the page.
int columnsOf(const std::string& utf8) {
  return static_cast<int>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int widestLine(const PrinterDocument& document) {
  int widest = 0;
  for (const PrintedPage& page : document.pages) {
    for (const PrintedLine& line : page.lines) {
      int columns = 0;
      for (const Run& run : line.runs) columns += columnsOf(run.text);
      widest = std::max(widest, columns);
    }
  }
  return widest;
}

// One face of the report font, made once per document at the device's resolution. Text in this face
// goes to the device in glyph runs of many lines: its glyphs are looked up in the face,
// without the shaping and font matching of drawText, and blanks, which draw nothing, are left out.
// Text the face has no glyph for, and a bold the face can only fake, go through drawText as before.
class Face {
 public:
  Face(const QFont& font, QPaintDevice& device) : font_(font, &device), raw_(QRawFont::fromFont(font_)) {
    usable_ = raw_.isValid() && (!font.bold() || raw_.weight() >= QFont::DemiBold);
  }

  // Text whose baseline starts at the point.
  void add(QPainter& painter, QPointF at, const QString& text) {
    const QList<quint32> glyphs = usable_ ? raw_.glyphIndexesForString(text) : QList<quint32>();
    if (glyphs.size() != text.size() || glyphs.contains(0u)) {
      draw(painter);  // what came before it first
      painter.setFont(font_);
      painter.drawText(at, text);
      return;
    }
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    // Whole device pixels (a 1/1200 inch in a PDF) apart: the page description of each glyph is
    // shorter, and so quicker to write and to pack, and nobody sees the difference.
    double pen = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      if (text[i] != QLatin1Char(' ')) {
        glyphs_.push_back(glyphs[i]);
        positions_.push_back(at + QPointF(std::round(pen), 0));
      }
      pen += advances[i].x();
    }
  }

  // Draws what was added since the last time.
  void draw(QPainter& painter) {
    if (glyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    painter.drawGlyphRun(QPointF(), run);
    glyphs_.clear();
    positions_.clear();
  }

 private:
  QFont font_;
  QRawFont raw_;
  bool usable_ = false;
  QList<quint32> glyphs_;
  QList<QPointF> positions_;
};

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
  Face faces[] = {Face(plain, device), Face(bold, device)};
  Face* pending = nullptr;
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
        const QString text = QString::fromStdString(run.text);
        // The text goes out in reading order, one glyph run to each change of weight.
        Face& face = faces[run.bold ? 1 : 0];
        if (pending && pending != &face) pending->draw(painter);
        pending = &face;
        face.add(painter, QPointF(x, baseline), text);
        x += charWidth * text.size();  // fixed pitch: columns line up whatever the weight
      }
    }
    if (pending) pending->draw(painter);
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
