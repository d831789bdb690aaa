// What the report commands share: their choices and the writing of their output.
#include "app/cli_support.h"
#include "data/data_files.h"
#include "ui/toolkit/page_renderer.h"

namespace teebrook::cli {
namespace {

// Standard output gets the text as it is made; a file gets it whole, as it is written all at once.
template <class Source>
void writeText(Context& c, const std::optional<std::string>& out, const Source& source) {
  if (!out) {
    source.writeText(c.out);
    return;
  }
  std::string error;
  if (!writeOutputFile(c.state.dataFolder, *out, source.text(), error)) throw Refusal(error);
}

// PDF needs fonts, which need a (screenless) GUI application.
void writePdfFile(Context& c, const std::string& path, const PrinterDocument& doc) {
  const ScreenlessGui gui;
  std::string error;
  std::vector<std::uint8_t> bytes;
  if (!pdfBytes(doc, bytes, error) || !writeOutputFile(c.state.dataFolder, path, bytes, error))
    throw Refusal(error);
}

}  // namespace

int choice(const std::string& flag, const std::string& value, const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == value) return static_cast<int>(i) + 1;
  }
  std::string list;
  for (const auto& w : words) list += (list.empty() ? "" : "|") + w;
  throw UsageError(flag + " takes " + list);
}

bool displayChannel(const Options& o) {
  return choice("--channel", o.value("--channel").value_or("printer"), {"printer", "display"}) == 2;
}

void writeReport(Context& c, const CliChannel& channel, const std::optional<std::string>& out) {
  if (const PrinterDocument* doc = channel.document()) {
    if (out && endsWith(*out, ".pdf")) {
      writePdfFile(c, *out, *doc);
    } else {
      writeText(c, out, *doc);
    }
  } else if (const GridModel* grid = channel.grid()) {
    if (out && endsWith(*out, ".csv")) {
      std::string error;
      if (!writeOutputFile(c.state.dataFolder, *out, grid->csv(), error)) throw Refusal(error);
    } else {
      writeText(c, out, *grid);
    }
  }
}

}  // namespace teebrook::cli
