#pragma once
// Generated leagues of a given size in temporary data folders, made once per size and process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/system_services.h"
#include "results/report_output.h"

namespace teebrook::bench {

class SilentFeedback final : public Feedback {
 public:
  void message(const std::string&, const std::string&, Icon) override {}
  Answer ask(const std::string&, const std::string&, Buttons, Icon) override { return Answer::Yes; }
  void beep() override {}
  void busy(bool) override {}
  void tip(const std::string&) override {}
};

// A report channel that keeps only what a benchmark looks at.
class DiscardChannel final : public ReportChannel {
 public:
  void gridopen(std::shared_ptr<GridModel> g) override { grid = std::move(g); }
  void gridcell(int, int) override {}
  bool print(const PrinterDocument& d) override {
    pages = d.pages.size();
    return true;
  }
  std::shared_ptr<GridModel> grid;
  std::size_t pages = 0;
};

// A started program with the demo league of n players open as its tournament.
struct League {
  explicit League(int players);
  ~League();
  SilentFeedback feedback;
  FixedClock clock{Date{2026, 6, 13}};
  SeededRandom random{7};
  NoHelp help;
  std::filesystem::path folder;
  std::unique_ptr<State> state;
};

League& league(int players);

// A benchmark at the two sizes of the table, 1,000 and 32,767 players, in milliseconds.
inline benchmark::internal::Benchmark* atTableSizes(benchmark::internal::Benchmark* b) {
  return b->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}

// The floor of every ratio: one read of a tournament file and the decoding of every record.
std::vector<PlayerRecord> readAndDecode(const std::filesystem::path& file);

// The peak memory (MB) of a program run with these arguments (the program first).
double peakMegabytes(const std::vector<std::string>& command);
// The benchmark program's side of it: runs the command given after --peak-memory-of and prints its
// peak memory in KB.
int reportPeakMemory(int argc, char** argv);

// The most an operation may take at 32,767 players, as a multiple of the floor; the table of the
// benchmark programs marks each operation with a target "ok" or "OVER".
std::map<std::string, double>& targets();

inline constexpr const char* kTableHeader =
    "| operation                    | size   | CPU ms    | xfloor | wall ms   | xfloor | growth | target  | "
    "peak memory    "
    "|\n"
    "|------------------------------|--------|-----------|--------|-----------|--------|--------|---------|--"
    "--------------"
    "|\n";

}  // namespace teebrook::bench
