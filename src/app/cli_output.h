#pragma once
// Where a report of teebrook-cli goes: the printer's pages as text or PDF, the grid as text or CSV.
#include <memory>
#include <optional>
#include <string>

#include "app/cli_support.h"
#include "results/report_output.h"

namespace teebrook::cli {

// Keeps the grid and the printed document for the command to write out.
class CliChannel final : public ReportChannel {
 public:
  void gridopen(std::shared_ptr<GridModel> grid) override { grid_ = std::move(grid); }
  void gridcell(int, int) override {}
  bool print(const PrinterDocument& document) override {
    document_ = document;
    printed_ = true;
    return true;
  }
  const GridModel* grid() const { return grid_.get(); }
  const PrinterDocument* document() const { return printed_ ? &document_ : nullptr; }

 private:
  std::shared_ptr<GridModel> grid_;
  PrinterDocument document_;
  bool printed_ = false;
};

// Writes what the report put on its channel to stdout or to the --out path: the display grid as text
// (CSV for a .csv path), the printed document as text (a PDF for a .pdf path).
void writeReport(Context& c, const CliChannel& channel, bool display, const std::optional<std::string>& out);

}  // namespace teebrook::cli
