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
#include <ranges>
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

// Where a run's text lies in its page's buffer.
struct RunSpan {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  bool bold = false;
};

// A line of a page, read in place; valid while its page is neither changed nor gone.
class PrintedLine {
 public:
  class iterator {
   public:
    using value_type = RunView;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(const RunSpan* span, const char* text) : span_(span), text_(text) {}
    RunView operator*() const {
      return {std::string_view(text_ + span_->offset, span_->length), span_->bold};
    }
    iterator& operator++() {
      ++span_;
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++span_;
      return was;
    }
    bool operator==(const iterator& o) const { return span_ == o.span_; }

   private:
    const RunSpan* span_ = nullptr;
    const char* text_ = nullptr;
  };

  PrintedLine(const RunSpan* first, const RunSpan* last, const char* text)
      : first_(first), last_(last), text_(text) {}
  // The runs, each a view of the page's text.
  iterator begin() const { return {first_, text_}; }
  iterator end() const { return {last_, text_}; }
  // The line's characters; the runs of a line lie one after the other in the page's text.
  std::string_view text() const {
    if (first_ == last_) return {};
    return std::string_view(text_ + first_->offset, last_[-1].offset + last_[-1].length - first_->offset);
  }
  // The runs as copies, to keep or to compare.
  std::vector<Run> runs() const;

 private:
  const RunSpan* first_;
  const RunSpan* last_;
  const char* text_;
};

class PrintedPage {
 public:
  // Starts a new line, empty until runs are added to it.
  void addLine() { lineStarts_.push_back(static_cast<std::uint32_t>(runs_.size())); }
  // A line of these runs.
  void addLine(std::initializer_list<Run> runs);
  // Adds text to the last line (a first line where there is none). Text of the same weight as the line's last
  // run extends that run; empty text adds nothing.
  void addRun(std::string_view text, bool bold);
  // Takes the last line off the page.
  void removeLastLine();
  // Room for this many characters, runs and lines, as another page of the same report needs.
  void reserveLike(const PrintedPage& other);

  std::size_t lineCount() const { return lineStarts_.size(); }
  PrintedLine line(std::size_t i) const {
    const std::size_t last = i + 1 < lineStarts_.size() ? lineStarts_[i + 1] : runs_.size();
    return PrintedLine(runs_.data() + lineStarts_[i], runs_.data() + last, text_.data());
  }
  // The lines in order; indexable, with size() and back().
  auto lines() const {
    return std::views::iota(std::size_t{0}, lineCount()) |
           std::views::transform([this](std::size_t i) { return line(i); });
  }

 private:
  std::string text_;
  std::vector<RunSpan> runs_;
  std::vector<std::uint32_t> lineStarts_;  // the first run of each line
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
  // A new last page, with room for as much as the page before it held.
  PrintedPage& addPage();
  // Each line as its characters; a page after the first begins with a line holding a form feed.
  std::string text() const;
  // The same text written straight to a stream.
  void writeText(std::ostream& out) const;
};

}  // namespace teebrook
