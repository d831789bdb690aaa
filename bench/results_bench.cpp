// The individual reports on whole leagues, to the printer's document and to the grid.
#include <benchmark/benchmark.h>

#include "app/demo_league.h"
#include "league_fixture.h"
#include "results/group_totals.h"
#include "results/individual_report.h"
#include "results/quota_report.h"
#include "results/skins_report.h"
#include "scoring/score_entry.h"

namespace teebrook::bench {
namespace {

// A league with a round of scores for everybody.
League& scored(int players) {
  League& l = league(players);
  // The map is static and keyed by player count, so each league size has its scores written only
  // on first use and later benchmarks of that size reuse them; these writes fall outside any
  // timing loop.
  static std::map<int, bool> done;
  if (!done[players]) {
    done[players] = true;
    State& s = *l.state;
    readCourse(s, s.currentCourse);
    std::vector<PlayerRecord> ps = readPlayers(s);
    for (std::size_t i = 0; i < ps.size(); ++i) {
      PlayerRecord& p = ps[i];
      // Gross hole scores cycle through 3 to 7: player 0 gets 3, 6, 4 on the first three holes,
      // since (0 + 3) % 5 is 3 and (0 + 6) % 5 is 1.
      for (std::size_t h = 0; h < 18; ++h) p.holeScores[h] = static_cast<Int>(3 + (i * 7 + h * 3) % 5);
      // Net hole scores run from 2 to 6 on a separate pattern, not derived from the gross ones.
      for (std::size_t h = 0; h < 18; ++h) p.netHoleScores[h] = static_cast<Int>(2 + (i * 5 + h * 7) % 5);
      int g = 0;
      for (Int v : p.holeScores) g += v;
      // The added fraction, at most 96 × 0.0001 = 0.0096, makes equal whole-stroke totals differ
      // between players whose indexes differ modulo 97 (modulo 89 for the net total).
      p.grossTotal = g + (i % 97) * 0.0001;
      p.netTotal = g - p.handicap + (i % 89) * 0.0001;
      // Record numbers start at 1, so player index i is written as record i + 1.
      writeRecord(s.tournamentFile, static_cast<int>(i) + 1, p);
    }
    // bldidx is called once, after every record has been written.
    bldidx(s);
  }
  return l;
}

using ReportFunction = void (*)(State&, ReportChannel&, const ReportRequest&);

// Fills only the four fields the reports here vary; every other field keeps its default.
ReportRequest request(int competition, int sort, const char* flight, char channel) {
  ReportRequest r;
  r.competition = competition;
  r.sort = sort;
  r.flightText = flight;
  r.channel = channel;
  return r;
}
// Runs the report on the league of range(0) players, to a channel that keeps only the page count.
void runRequest(benchmark::State& st, ReportFunction report, const ReportRequest& r) {
  // The league is fetched and scored before the loop, so only the report itself is timed.
  League& l = scored(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    // A new channel each iteration, so the page count does not carry over from the previous run.
    DiscardChannel ch;
    report(*l.state, ch, r);
    // DoNotOptimize on the page count keeps the report's output from being discarded as unused.
    benchmark::DoNotOptimize(ch.pages);
  }
}
void run(benchmark::State& st, int competition, int sort, bool grossNet, char channel) {
  // The gross-and-net report replaces the standard one when grossNet is set; the flight text is
  // always Total Field.
  runRequest(st, grossNet ? gnrpt : stdrpt, request(competition, sort, "Total Field", channel));
}

void BM_standardNetPrinter(benchmark::State& st) {
  run(st, 1, 2, false, 'P');
}
void BM_standardNetDisplay(benchmark::State& st) {
  run(st, 1, 2, false, 'D');
}
void BM_callawayPrinter(benchmark::State& st) {
  run(st, 2, 2, false, 'P');
}
void BM_callawayDisplay(benchmark::State& st) {
  run(st, 2, 2, false, 'D');
}
void BM_grossNetPrinter(benchmark::State& st) {
  run(st, 1, 3, true, 'P');
}
void BM_grossNetDisplay(benchmark::State& st) {
  run(st, 1, 3, true, 'D');
}
// Skins and Quota Points: the reports that read every player once and those that walk the groups.
void runReport(benchmark::State& st, ReportFunction report, int sort, const char* flight, char channel) {
  runRequest(st, report, request(1, sort, flight, channel));
}
void BM_skinsPrinter(benchmark::State& st) {
  runReport(st, skinrpt, 1, "All Flights", 'P');
}
void BM_skinsDisplay(benchmark::State& st) {
  runReport(st, skinrpt, 2, "Total Field", 'D');
}
void BM_quotaPrinter(benchmark::State& st) {
  runReport(st, qptrpt, 1, "All Flights", 'P');
}
void BM_quotaDisplay(benchmark::State& st) {
  runReport(st, qptrpt, 2, "Total Field", 'D');
}
void BM_quotaGroupsPrinter(benchmark::State& st) {
  runReport(st, qgrprpt, 1, "Total Field", 'P');
}
void BM_quotaGroupsDisplay(benchmark::State& st) {
  runReport(st, qgrprpt, 2, "Total Field", 'D');
}

// Each benchmark runs at 100, 1,000 and 32,767 players and reports milliseconds.
BENCHMARK(BM_standardNetPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_standardNetDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_callawayPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_callawayDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grossNetPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grossNetDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_skinsPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_skinsDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_quotaPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_quotaDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_quotaGroupsPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_quotaGroupsDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The group reports: the demo league stands in foursomes by handicap (about 7,800 of them at
// 32,767 players, those in competition).
const bool kGroupReports = [] {
  // Each row names a benchmark, its report function and its request fields; one function serves
  // several rows with different competitions and channels.
  const struct {
    const char* name;
    ReportFunction report;
    int competition, sort;
    char channel;
  } reports[] = {
      {"BM_groupTotalsPrinter", grptot, 1, 1, 'P'},     {"BM_groupTotalsDisplay", grptot, 1, 2, 'D'},
      {"BM_bestBallPrinter", grptot, 6, 2, 'P'},        {"BM_bestBallDisplay", grptot, 6, 1, 'D'},
      {"BM_callawayGroupsPrinter", cgrprpt, 2, 2, 'P'}, {"BM_hiddenGroupsDisplay", cgrprpt, 5, 2, 'D'},
  };
  for (const auto& r : reports) {
    // The request is built once per row and captured by value, because the table and loop variable
    // end with this initializer while the benchmarks run later.
    const ReportRequest choices = request(r.competition, r.sort, "Total Field", r.channel);
    // RegisterBenchmark registers at run time instead of through the BENCHMARK macro; here it runs
    // while kGroupReports is initialized.
    atTableSizes(benchmark::RegisterBenchmark(
        r.name, [report = r.report, choices](benchmark::State& st) { runRequest(st, report, choices); }));
  }
  // The flag's value is never read; evaluating the initializer is what registers the benchmarks.
  return true;
}();

}  // namespace
}  // namespace teebrook::bench
