#include "app/cli_output.h"

#include <fstream>

#include "ui/toolkit/page_renderer.h"

namespace teebrook::cli {
namespace {

void writeText(Context& c, const std::optional<std::string>& out, const std::string& text) {
  if (!out) {
    c.out << text;
    return;
  }
  std::ofstream f(*out, std::ios::binary | std::ios::trunc);
  if (!f.write(text.data(), static_cast<std::streamsize>(text.size()))) throw Refusal("cannot write " + *out);
}

void writePdfFile(const std::string& path, const PrinterDocument& doc) {
  const ScreenlessGui gui;
  std::string error;
  if (!writePdf(path, doc, error)) throw Refusal(error);
}

}  // namespace

void writeReport(Context& c, const CliChannel& channel, bool display, const std::optional<std::string>& out) {
  if (display) {
    if (const GridModel* grid = channel.grid())
      writeText(c, out, out && endsWith(*out, ".csv") ? grid->csv() : grid->text());
  } else if (const PrinterDocument* doc = channel.document()) {
    if (out && endsWith(*out, ".pdf")) {
      writePdfFile(*out, *doc);
    } else {
      writeText(c, out, doc->text());
    }
  }
}

}  // namespace teebrook::cli
