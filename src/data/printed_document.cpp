/*
 * Builds printed pages run by run into one text buffer per page, and writes a document out as
 * plain text with pages parted by a form-feed line.
 */
#include "data/printed_document.h"

#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace teebrook {

std::vector<Run> PrintedLine::runs() const {
  std::vector<Run> out;
  for (const RunView r : *this) out.push_back({std::string(r.text), r.bold});
  return out;
}

void PrintedPage::addLine(std::initializer_list<Run> runs) {
  addLine();
  for (const Run& r : runs) addRun(r.text, r.bold);
}

void PrintedPage::addRun(std::string_view text, bool bold) {
  if (text.empty()) return;
  if (lineStarts_.empty()) addLine();
  if (text.size() > std::numeric_limits<std::uint32_t>::max() - text_.size())
    throw std::length_error("a printed page holds at most 4 GiB of text");
  // Text joins the last run only when that run belongs to the current line (it lies at or after
  // the line's start) and has the same weight. For example, "ab" then "cd", both plain, give one
  // run of length 4.
  if (runs_.size() > lineStarts_.back() && runs_.back().bold == bold) {
    runs_.back().length += static_cast<std::uint32_t>(text.size());
  } else {
    runs_.push_back(
        {static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size()), bold});
  }
  text_ += text;
}

void PrintedPage::removeLastLine() {
  const std::uint32_t first = lineStarts_.back();
  // A line with no runs added nothing to the buffer. Otherwise the buffer is cut back to where the
  // line's first run begins, since the last line's runs are the buffer's tail.
  if (first < runs_.size()) text_.resize(runs_[first].offset);
  runs_.resize(first);
  lineStarts_.pop_back();
}

void PrintedPage::reserveLike(const PrintedPage& other) {
  text_.reserve(other.text_.size());
  runs_.reserve(other.runs_.size());
  lineStarts_.reserve(other.lineStarts_.size());
}

PrintedPage& PrinterDocument::addPage() {
  PrintedPage& page = pages.emplace_back();
  if (pages.size() > 1) page.reserveLike(pages[pages.size() - 2]);
  return page;
}

std::string PrinterDocument::text() const {
  std::ostringstream out;
  writeText(out);
  return std::move(out).str();
}

void PrinterDocument::writeText(std::ostream& out) const {
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) out << "\f\n";
    for (const PrintedLine l : pages[p].lines()) {
      const std::string_view t = l.text();
      out.write(t.data(), static_cast<std::streamsize>(t.size()));
      out.put('\n');
    }
  }
}

}  // namespace teebrook
