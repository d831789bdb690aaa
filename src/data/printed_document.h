#pragma once
// A printed document: what a report's printer channel produces and the platform puts on paper or
// into a PDF. Pages of lines of runs of text, each run plain or bold.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace teebrook {

// A run of text on a printed line.
struct Run {
  std::string text;
  bool bold = false;
  bool operator==(const Run&) const = default;
};
struct PrintedLine {
  std::vector<Run> runs;
  std::string text() const;
};
struct PrintedPage {
  std::vector<PrintedLine> lines;
};
// Where the pages of a document lie on paper when they must line up with printed stock (label
// sheets), in inches from the sheet's top-left corner: position p of a page at top + p × linePitch,
// character column c at left + (c − 1) × charPitch. A page of more than linesPerSheet lines
// (continuous stock; 0 for none) goes on over further sheets.
struct SheetLayout {
  double width = 8.5, height = 11;
  double top = 0, linePitch = 1.0 / 6;
  double left = 0, charPitch = 0.1;
  int linesPerSheet = 0;
  bool operator==(const SheetLayout&) const = default;
};

// A printed document: 60 units to the page, one unit a line, the first line at 3.
struct PrinterDocument {
  static constexpr int kUnits = 60;     // the height of a page
  static constexpr int kFirstLine = 3;  // the position of a page's first line
  std::vector<PrintedPage> pages;
  int fontPoints = 12;
  int firstLine = kFirstLine;  // where each page's first line lies; label sheets start higher
  // Set for a document printed on label stock, which must sit on the sheet where the stock's labels
  // are; other documents are laid inside the printable area.
  std::optional<SheetLayout> sheet;
  // Each line as its characters; a page after the first begins with a line holding a form feed.
  std::string text() const;
  // The same text written straight to a stream.
  void writeText(std::ostream& out) const;
};

}  // namespace teebrook
