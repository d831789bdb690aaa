#pragma once
// A printed document: what a report's printer channel produces and the platform puts on paper or
// into a PDF. Pages of lines of runs of text, each run plain or bold.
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
// A printed document: 60 units to the page, one unit a line, the first line at 3.
struct PrinterDocument {
  static constexpr int kUnits = 60;     // the height of a page
  static constexpr int kFirstLine = 3;  // the position of a page's first line
  std::vector<PrintedPage> pages;
  int fontPoints = 12;
  // Each line as its characters; a page after the first begins with a line holding a form feed.
  std::string text() const;
};

}  // namespace teebrook
