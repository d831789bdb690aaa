#pragma once
// Puts a printed document on paper or into a PDF. The 60-unit page of the page model is laid inside
// the printable area of the paper, within margins; the font is "Courier New" where installed, else
// the system's fixed-pitch font, at the document's size, made smaller only when the widest line does
// not fit across the page. A document for label stock is laid on its sheet instead, so that its
// rows of labels print on the stock's rows.
#include <QFont>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/printed_document.h"

namespace teebrook {

// How the page model is mapped onto a sheet.
struct PageSetup {
  // The least margins around the page model, in millimetres (left, top, right, bottom); where the
  // printer cannot print as close to the edge, its own margins are used.
  QMarginsF margins{6, 10, 6, 10};
  bool centre = true;       // the block of columns in the middle of the printable width
  bool numberPages = true;  // "Page 2 of 5" under the 60 units of each page
  int columns = 80;         // the width that must fit, in characters (wider lines widen it)
  // Label stock: the page model on the sheet as the layout places it, measured from the paper's
  // corner; the margins, centring and page numbers above do not apply.
  std::optional<SheetLayout> sheet;
};

// The set-up a document asks for: its label sheet, or the set-up above.
PageSetup pageSetupFor(const PrinterDocument& document);

// Where the page model lies on the pages of a device (device pixels, within the margins).
struct PageGeometry {
  QRectF text;      // the 60 units, as wide as the columns
  double unit = 0;  // one unit of the 60: one line
  double pointSize = 0;
  QRectF pageNumber;      // the strip under the 60 units that holds the page number
  double pitch = 0;       // from one character column to the next; 0: the font's own advance
  int linesPerSheet = 0;  // lines of a page that fill one sheet, for continuous stock (0: all)
};

// Sets the device's margins for the setup and works out where the page model goes.
PageGeometry layOutPages(QPagedPaintDevice& device, const PrinterDocument& document, const PageSetup& setup);

// The fonts a document laid out on a device is drawn in.
struct PageFonts {
  QFont plain, bold;  // spaced to the pitch where a label stock asks for it
  QFont number;       // "Page 2 of 5"
  double pitch = 0;   // from one character column to the next, in device pixels
  int ascent = 0;     // from the top of a line to its baseline
};
PageFonts pageFonts(const QPaintDevice& device, const PageGeometry& geometry);

// Whether the i-th line of a page starts a further fan-fold of continuous stock.
bool startsSheet(const PageGeometry& geometry, std::size_t i);
// The baseline of the i-th line of a page, in device pixels below the top of the printable area.
double lineBaseline(const PrinterDocument& document, const PageGeometry& geometry, std::size_t i, int ascent);
QString pageNumberText(int page, int pages);

void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document, const PageSetup& setup);
// With the set-up the document asks for.
void renderDocument(QPagedPaintDevice& device, const PrinterDocument& document);
// The document as the bytes of a PDF file (a label sheet on its stock's paper); false with the
// reason when it cannot be made. The pages are written straight from the document where it can be
// (see pdf_writer.h), else drawn with renderDocument.
bool pdfBytes(const PrinterDocument& document, std::vector<std::uint8_t>& out, std::string& error,
              QPageSize::PageSizeId paper = QPageSize::Letter);
// Writes the document as a PDF, whole or not at all; false with the reason when the file cannot be written.
bool writePdf(const std::string& path, const PrinterDocument& document, std::string& error,
              QPageSize::PageSizeId paper = QPageSize::Letter);

}  // namespace teebrook
