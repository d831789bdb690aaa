#include "app/cli_output.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <fstream>

#include "ui/toolkit/page_renderer.h"

namespace teebrook::cli {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  std::string end = s.substr(s.size() - tail.size());
  for (char& ch : end) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return end == tail;
}

void writeText(Context& c, const std::optional<std::string>& out, const std::string& text) {
  if (!out) {
    c.out << text;
    return;
  }
  std::ofstream f(*out, std::ios::binary | std::ios::trunc);
  if (!f.write(text.data(), static_cast<std::streamsize>(text.size()))) throw Refusal("cannot write " + *out);
}

// PDF needs fonts, which need a (screenless) GUI application.
void writePdfFile(const std::string& path, const PrinterDocument& doc) {
  std::unique_ptr<QGuiApplication> app;
  if (!QGuiApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "teebrook-cli";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
  }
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
