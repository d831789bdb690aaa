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
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/file_io.h"
#include "ui/toolkit/pdf_writer.h"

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
int columnsOf(std::string_view utf8) {
  return static_cast<int>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

QString qString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int widestLine(const PrinterDocument& document) {
  int widest = 0;
  for (const PrintedPage& page : document.pages) {
    for (const PrintedLine line : page.lines()) widest = std::max(widest, columnsOf(line.text()));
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
    ascii_.fill(kUnknown);
    run_.setRawFont(raw_);
  }

  // UTF-8 text whose baseline starts at the point, each character pitch from the one before: every
  // character at its own column, so no rounding adds up along the line. Returns the columns taken.
  qsizetype add(QPainter& painter, QPointF at, std::string_view utf8, double pitch) {
    // Reports are almost all ASCII: its glyphs come from a table filled once per face, with no
    // conversion of the text and no lookup per run.
    const std::size_t mark = glyphs_.size();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto c = static_cast<unsigned char>(utf8[i]);
      if (c >= 0x80) {
        takeBack(mark);
        return add(painter, at, qString(utf8), pitch);
      }
      if (c == ' ') continue;
      const quint32 glyph = asciiGlyph(c);
      if (glyph == 0) {
        takeBack(mark);
        drawText(painter, at, qString(utf8), pitch);
        return static_cast<qsizetype>(utf8.size());
      }
      put(glyph, at, static_cast<qsizetype>(i), pitch);
    }
    return static_cast<qsizetype>(utf8.size());
  }

  // Draws what was added since the last time.
  void draw(QPainter& painter) {
    if (glyphs_.empty()) return;
    // The run reads the lists in place, without copies.
    run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
    painter.drawGlyphRun(QPointF(), run_);
    glyphs_.clear();
    positions_.clear();
  }

 private:
  static constexpr quint32 kUnknown = ~quint32{0};

  // The face's glyph for an ASCII character; 0 where it has none or cannot be used.
  quint32 asciiGlyph(unsigned char c) {
    quint32& glyph = ascii_[c];
    if (glyph == kUnknown) {
      const QChar ch(static_cast<char16_t>(c));
      glyph = 0;
      int count = 1;
      if (usable_ && !raw_.glyphIndexesForChars(&ch, 1, &glyph, &count)) glyph = 0;
    }
    return glyph;
  }

  // Text other than ASCII, a character at a time from the face, or through drawText where the face
  // lacks one.
  qsizetype add(QPainter& painter, QPointF at, const QString& text, double pitch) {
    const QList<quint32> glyphs = usable_ ? raw_.glyphIndexesForString(text) : QList<quint32>();
    if (glyphs.size() != text.size() || glyphs.contains(0u)) {
      drawText(painter, at, text, pitch);
      return text.size();
    }
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      if (text[i] != QLatin1Char(' ')) put(glyphs[i], at, i, pitch);
    }
    return text.size();
  }

  // The glyph of the text's i-th column, on whole device pixels (a 1/1200 inch in a PDF): the page
  // description of each glyph is shorter, and so quicker to write and to pack, and nobody sees the
  // difference.
  void put(quint32 glyph, QPointF at, qsizetype i, double pitch) {
    glyphs_.push_back(glyph);
    positions_.push_back(QPointF(std::round(at.x() + static_cast<double>(i) * pitch), at.y()));
  }

  // Drops the glyphs added after the mark: their text goes another way.
  void takeBack(std::size_t mark) {
    glyphs_.resize(mark);
    positions_.resize(mark);
  }

  // Text through the painter's own font matching, a word at a time so that each starts at its column.
  void drawText(QPainter& painter, QPointF at, const QString& text, double pitch) {
    draw(painter);  // what came before it first
    painter.setFont(font_);
    for (qsizetype from = 0; from < text.size();) {
      if (text[from] == QLatin1Char(' ')) {
        ++from;
        continue;
      }
      qsizetype end = from;
      while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
      painter.drawText(at + QPointF(static_cast<double>(from) * pitch, 0), text.mid(from, end - from));
      from = end;
    }
  }

  QFont font_;
  QRawFont raw_;
  bool usable_ = false;
  std::array<quint32, 128> ascii_{};
  std::vector<quint32> glyphs_;
  std::vector<QPointF> positions_;
  QGlyphRun run_;
};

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

PageFonts pageFonts(const QPaintDevice& device, const PageGeometry& geometry) {
  PageFonts f;
  f.plain = reportFont(geometry.pointSize);
  const QFontMetrics metrics(f.plain, &device);
  const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
  f.pitch = geometry.pitch > 0 ? geometry.pitch : advance;
  // Label stock spaces the characters to its columns.
  if (std::abs(f.pitch - advance) > 0.01 * advance)
    f.plain.setLetterSpacing(QFont::PercentageSpacing, 100 * f.pitch / advance);
  f.bold = f.plain;
  f.bold.setBold(true);
  f.number = numberFont(f.plain);
  f.ascent = metrics.ascent();
  return f;
}

bool startsSheet(const PageGeometry& geometry, std::size_t i) {
  const auto perSheet = static_cast<std::size_t>(std::max(geometry.linesPerSheet, 0));
  return perSheet > 0 && i > 0 && i % perSheet == 0;
}

double lineBaseline(const PrinterDocument& document, const PageGeometry& geometry, std::size_t i,
                    int ascent) {
  const auto perSheet = static_cast<std::size_t>(std::max(geometry.linesPerSheet, 0));
  const double position = document.firstLine + static_cast<double>(perSheet > 0 ? i % perSheet : i);
  // On a whole device pixel, as the columns are: a shorter page description, and a line moved by
  // half a pixel at most (a 2400th of an inch in a PDF).
  return std::round(geometry.text.top() + position * geometry.unit + ascent);
}

QString pageNumberText(int page, int pages) {
  return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document, const PageSetup& setup) {
  const PageGeometry g = layOutPages(device, document, setup);
  const PageFonts fonts = pageFonts(device, g);
  QPainter painter(&device);
  Face faces[] = {Face(fonts.plain, device), Face(fonts.bold, device)};
  Face* pending = nullptr;
  const int pages = static_cast<int>(document.pages.size());
  for (int p = 0; p < pages; ++p) {
    if (p > 0) device.newPage();
    const PrintedPage& page = document.pages[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < page.lineCount(); ++i) {
      if (startsSheet(g, i)) {
        if (pending) pending->draw(painter);
        device.newPage();  // the next fan-fold
      }
      const double baseline = lineBaseline(document, g, i, fonts.ascent);
      // Each character at its own column: fixed pitch keeps the columns whatever the weight, and no
      // rounding of a label stock's spacing adds up along the line.
      qsizetype column = 0;
      for (const RunView run : page.line(i)) {
        // The text goes out in reading order, one glyph run to each change of weight.
        Face& face = faces[run.bold ? 1 : 0];
        if (pending && pending != &face) pending->draw(painter);
        pending = &face;
        column +=
            face.add(painter, QPointF(g.text.left() + static_cast<double>(column) * fonts.pitch, baseline),
                     run.text, fonts.pitch);
      }
    }
    if (pending) pending->draw(painter);
    if (setup.numberPages) {
      painter.setFont(fonts.number);
      painter.drawText(g.pageNumber, Qt::AlignHCenter | Qt::AlignBottom, pageNumberText(p + 1, pages));
    }
  }
}

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document) {
  renderDocument(device, document, pageSetupFor(document));
}

bool pdfBytes(const PrinterDocument& document, std::vector<std::uint8_t>& out, std::string& error,
              QPageSize::PageSizeId paper) {
  std::string written;
  if (writeTextPdf(document, paper, written)) {
    out.assign(written.begin(), written.end());
    return true;
  }
  // What the writer cannot show goes through Qt's engine, which draws anything the fonts can.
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
