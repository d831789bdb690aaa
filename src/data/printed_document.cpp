#include "data/printed_document.h"

#include <ostream>
#include <sstream>

namespace teebrook {

std::string PrintedLine::text() const {
  std::string s;
  for (const Run& r : runs) s += r.text;
  return s;
}

std::string PrinterDocument::text() const {
  std::ostringstream out;
  writeText(out);
  return std::move(out).str();
}

void PrinterDocument::writeText(std::ostream& out) const {
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) out << "\f\n";
    for (const PrintedLine& l : pages[p].lines) {
      for (const Run& r : l.runs) out << r.text;
      out << '\n';
    }
  }
}

}  // namespace teebrook
