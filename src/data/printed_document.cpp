#include "data/printed_document.h"

namespace teebrook {

std::string PrintedLine::text() const {
  std::string s;
  for (const Run& r : runs) s += r.text;
  return s;
}

std::string PrinterDocument::text() const {
  std::string out;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) out += "\f\n";
    for (const PrintedLine& l : pages[p].lines) out += l.text() + "\n";
  }
  return out;
}

}  // namespace teebrook
