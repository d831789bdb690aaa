// The main() of every benchmark program. Besides Google Benchmark's own report it measures the floor
// (one read and decode of the league's tournament file) in the same run and ends with a table of
// each benchmark's time as a multiple of the floor of its league size, with the growth from 1,000 to
// 32,767 players. Repeated runs (--benchmark_repetitions) count with their fastest time, the one
// least disturbed by other work on the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "app/demo_league.h"
#include "league_fixture.h"

namespace teebrook::bench {
namespace {

void BM_floor(benchmark::State& st) {
  const std::filesystem::path file = league(static_cast<int>(st.range(0))).folder / kDemoTournament;
  for (auto _ : st) benchmark::DoNotOptimize(readAndDecode(file).data());
}
BENCHMARK(BM_floor)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

struct Best {
  double cpu = std::numeric_limits<double>::infinity();
  double wall = std::numeric_limits<double>::infinity();
  double peak = 0;  // peak memory of the command as a program of its own, MB
  double file = 0;  // the tournament file, MB
};

// Google Benchmark's console report, plus the fastest time of every benchmark and size.
class TableReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      Best& b = best_[{r.run_name.function_name, r.run_name.args}];
      const double toMs = 1000.0 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      b.cpu = std::min(b.cpu, r.GetAdjustedCPUTime() * toMs);
      b.wall = std::min(b.wall, r.GetAdjustedRealTime() * toMs);
      if (auto it = r.counters.find("peak_MB"); it != r.counters.end()) b.peak = it->second;
      if (auto it = r.counters.find("file_MB"); it != r.counters.end()) b.file = it->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // One row per benchmark: its time at each size, the multiple of the floor and the growth.
  std::string table() const {
    std::ostringstream out;
    char line[512];
    for (const auto& [key, b] : best_) {
      const auto& [name, size] = key;
      if (size != "1000" && size != "32767") continue;
      const auto floorIt = best_.find({"BM_floor", size});
      const std::string shown = name.rfind("BM_", 0) == 0 ? name.substr(3) : name;
      std::string ratio = "-", wallRatio = "-", growth = "-", target = "", memory = "-";
      char buf[64];
      if (floorIt != best_.end()) {
        std::snprintf(buf, sizeof buf, "%.2f", b.cpu / floorIt->second.cpu);
        ratio = buf;
        std::snprintf(buf, sizeof buf, "%.2f", b.wall / floorIt->second.wall);
        wallRatio = buf;
      }
      if (size == "32767") {
        const auto small = best_.find({name, "1000"});
        const auto floorSmall = best_.find({"BM_floor", "1000"});
        if (small != best_.end()) {
          const double g = b.cpu / small->second.cpu;
          // Reading the file itself grows faster than the number of players (a file of 46 MB does not
          // stay in the processor's caches), so growth is judged against the floor's own.
          const bool linear = floorIt == best_.end() || floorSmall == best_.end() ||
                              g <= floorIt->second.cpu / floorSmall->second.cpu * 1.1;
          std::snprintf(buf, sizeof buf, "%.1f%s", g, linear ? "" : " !");
          growth = buf;
        }
        if (auto t = targets().find(shown); t != targets().end() && floorIt != best_.end()) {
          std::snprintf(buf, sizeof buf, "%s %.0f", b.cpu / floorIt->second.cpu <= t->second ? "ok" : "OVER",
                        t->second);
          target = buf;
        }
      }
      if (b.peak > 0 && b.file > 0 && size == "32767") {
        std::snprintf(buf, sizeof buf, "%.0f MB = %.2f", b.peak, b.peak / b.file);
        memory = buf;
      }
      std::snprintf(line, sizeof line, "| %-28s | %6s | %9.1f | %6s | %9.1f | %6s | %6s | %-7s | %-14s |\n",
                    shown.c_str(), size.c_str(), b.cpu, ratio.c_str(), b.wall, wallRatio.c_str(),
                    growth.c_str(), target.c_str(), memory.c_str());
      out << line;
    }
    return out.str();
  }

 private:
  std::map<std::pair<std::string, std::string>, Best> best_;
};

}  // namespace
}  // namespace teebrook::bench

int main(int argc, char** argv) {
  using namespace teebrook::bench;
  if (argc > 2 && std::string(argv[1]) == "--peak-memory-of") return reportPeakMemory(argc, argv);
  if (argc == 2 && std::string(argv[1]) == "--print-table-header") {
    std::cout << kTableHeader;
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const std::string rows = reporter.table();
  if (rows.empty()) return 0;
  // scripts/bench gathers the tables of every program into one file.
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  if (const char* path = std::getenv("TEEBROOK_BENCH_TABLE")) {
    std::ofstream table(path, std::ios::app);
    table << "| **" << program << "** | | | | | | | | |\n" << rows;
  } else {
    std::cout << '\n' << kTableHeader << rows;
  }
  return 0;
}
