#pragma once
// A printed document: what a report's printer channel produces and the platform puts on paper or
// into a PDF. Pages of lines of runs of text, each run plain or bold.
//
// A page keeps all its text in one buffer and its runs and lines as small records of offsets into
// it, so a page of any length costs a handful of allocations, and a document copies and moves as
// plain values. Lines and runs are read in place, as views of the page's text.
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teebrook {

// A run of text on a printed line, as a caller gives it or reads it back whole.
struct Run {
  std::string text;
  bool bold = false;
  bool operator==(const Run&) const = default;
};

// A run as its page holds it: a view of the page's text.
struct RunView {
  std::string_view text;
  bool bold = false;
};

class PrintedPage;
class PrintedLine;

// Iterates what a page hands out by position: its lines, or the runs of one line.
template <typename Item, Item (PrintedPage::*At)(std::size_t) const>
class PageIterator {
 public:
  using value_type = Item;
  using difference_type = std::ptrdiff_t;
  PageIterator() = default;
  PageIterator(const PrintedPage* page, std::size_t i) : page_(page), i_(i) {}
  Item operator*() const { return (page_->*At)(i_); }
  PageIterator& operator++() {
    ++i_;
    return *this;
  }
  PageIterator operator++(int) {
    PageIterator was = *this;
    ++i_;
    return was;
  }
  bool operator==(const PageIterator& o) const { return i_ == o.i_; }

 private:
  const PrintedPage* page_ = nullptr;
  std::size_t i_ = 0;
};

class PrintedPage {
 public:
  // Starts a new line, empty until runs are added to it.
  void addLine() { lineStarts_.push_back(static_cast<std::uint32_t>(runs_.size())); }
  // A line of these runs.
  void addLine(std::initializer_list<Run> runs);
  // Adds text to the last line (a first line where there is none). Text of the same weight as the
  // line's last run extends that run; empty text adds nothing.
  void addRun(std::string_view text, bool bold);
  // Takes the last line off the page.
  void removeLastLine();
  // Room for as many characters, runs and lines as the other page holds: the next page of a report
  // is much like the one before.
  void reserveLike(const PrintedPage& other);

  std::size_t lineCount() const { return lineStarts_.size(); }
  PrintedLine line(std::size_t i) const;
  // Run i of the page, counted over all its lines.
  RunView run(std::size_t i) const {
    const Span& r = runs_[i];
    return {std::string_view(text_.data() + r.offset, r.length), r.bold};
  }
  using LineIterator = PageIterator<PrintedLine, &PrintedPage::line>;
  // The lines in order, read in place.
  struct Lines {
    const PrintedPage* page;
    LineIterator begin() const { return {page, 0}; }
    LineIterator end() const { return {page, size()}; }
    std::size_t size() const { return page->lineCount(); }
    bool empty() const { return size() == 0; }
    PrintedLine operator[](std::size_t i) const;
    PrintedLine back() const;
  };
  Lines lines() const { return {this}; }

 private:
  friend class PrintedLine;
  // The text of runs first to last (not included), which lie one after the other.
  std::string_view text(std::size_t first, std::size_t last) const {
    if (first == last) return {};
    const std::size_t end = runs_[last - 1].offset + runs_[last - 1].length;
    return std::string_view(text_.data() + runs_[first].offset, end - runs_[first].offset);
  }

  // Where a run's text lies in the page's buffer.
  struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool bold = false;
  };
  std::string text_;
  std::vector<Span> runs_;
  std::vector<std::uint32_t> lineStarts_;  // the first run of each line
};

// A line of a page, read in place; valid while its page is neither changed nor gone.
class PrintedLine {
 public:
  using RunIterator = PageIterator<RunView, &PrintedPage::run>;
  PrintedLine(const PrintedPage& page, std::size_t first, std::size_t last)
      : page_(&page), first_(first), last_(last) {}
  // The runs, each a view of the page's text.
  RunIterator begin() const { return {page_, first_}; }
  RunIterator end() const { return {page_, last_}; }
  // The line's characters.
  std::string_view text() const { return page_->text(first_, last_); }
  // The runs as copies, to keep or to compare.
  std::vector<Run> runs() const;

 private:
  const PrintedPage* page_;
  std::size_t first_, last_;
};

inline PrintedLine PrintedPage::line(std::size_t i) const {
  return PrintedLine(*this, lineStarts_[i], i + 1 < lineStarts_.size() ? lineStarts_[i + 1] : runs_.size());
}
inline PrintedLine PrintedPage::Lines::operator[](std::size_t i) const {
  return page->line(i);
}
inline PrintedLine PrintedPage::Lines::back() const {
  return page->line(size() - 1);
}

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
  // A new last page, with room for as much as the page before it held.
  PrintedPage& addPage();
  // Each line as its characters; a page after the first begins with a line holding a form feed.
  std::string text() const;
  // The same text written straight to a stream.
  void writeText(std::ostream& out) const;
};

}  // namespace teebrook
