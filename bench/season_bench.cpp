// The round robin and the seasonal reports on whole leagues, to the printer's document and to the grid.
#include <benchmark/benchmark.h>

#include <map>

#include "league_fixture.h"
#include "results/round_robin.h"
#include "results/season_reports.h"

namespace teebrook::bench {
namespace {

// The demo league (a season of 20 rounds and this week's round) with every player in a round robin
// of pairs: records 1 and 2 as group 1, 3 and 4 as group 2, and so on.
League& robinLeague(int players) {
  League& l = league(players);
  static std::map<int, bool> done;
  if (!done[players]) {
    done[players] = true;
    State& s = *l.state;
    std::vector<PlayerRecord> ps = readPlayers(s);
    const int n = players - players % 2;
    for (int i = 0; i < static_cast<int>(ps.size()); ++i) {
      PlayerRecord& p = ps[static_cast<std::size_t>(i)];
      const int pair = i / 2 + 1;
      p.robinSize = static_cast<Int>(n);
      p.robinRound = 1;
      p.robinTotal = static_cast<Single>(i % 7) / 2;
      p.groupNumber = static_cast<Int>(i < n ? pair : 0);
      p.groupPosition = static_cast<Int>(i < n ? i % 2 + 1 : 0);
      p.groupSlot = static_cast<Int>(i < n ? (pair - 1) * 4 + i % 2 + 1 : 0);
    }
    writeChangedRecords(s.tournamentFile, ps, std::vector<bool>(ps.size(), true));
    s.settings.seasonBestN = 8;
    loadIndexes(s);
  }
  return l;
}

template <class Run>
void run(benchmark::State& st, int competition, int sort, const char* flight, char channel, Run report) {
  League& l = robinLeague(static_cast<int>(st.range(0)));
  ReportRequest r;
  r.competition = competition;
  r.sort = sort;
  r.flightText = flight;
  r.channel = channel;
  for (auto _ : st) {
    DiscardChannel ch;
    report(*l.state, ch, r);
    benchmark::DoNotOptimize(ch.pages);
  }
}

void BM_robinMatchPrinter(benchmark::State& st) {
  run(st, 7, 1, "Total Field", 'P',
      [](State& s, ReportChannel& ch, const ReportRequest& r) { rrobin(s, ch, r, RobinMode::Match); });
}
void BM_robinMatchDisplay(benchmark::State& st) {
  run(st, 7, 2, "Total Field", 'D',
      [](State& s, ReportChannel& ch, const ReportRequest& r) { rrobin(s, ch, r, RobinMode::Match); });
}
void BM_robinStandingsPrinter(benchmark::State& st) {
  run(st, 7, 1, "Total Field", 'P',
      [](State& s, ReportChannel& ch, const ReportRequest& r) { rrobin(s, ch, r, RobinMode::Standings); });
}
void BM_robinStandingsDisplay(benchmark::State& st) {
  run(st, 7, 1, "Total Field", 'D',
      [](State& s, ReportChannel& ch, const ReportRequest& r) { rrobin(s, ch, r, RobinMode::Standings); });
}
void BM_seasonStandardPrinter(benchmark::State& st) {
  run(st, 1, 1, "Total Field", 'P', mrrpt);
}
void BM_seasonStandardAllFlightsDisplay(benchmark::State& st) {
  run(st, 1, 2, "All Flights", 'D', mrrpt);
}
void BM_seasonCallawayAllFlightsPrinter(benchmark::State& st) {
  run(st, 2, 2, "All Flights", 'P', mrrpt);
}
void BM_seasonQuotaDisplay(benchmark::State& st) {
  run(st, 4, 2, "Total Field", 'D', mrrpt);
}
void BM_seasonHiddenPrinter(benchmark::State& st) {
  run(st, 5, 2, "Total Field", 'P', mrhhrpt);
}
void BM_seasonHiddenDisplay(benchmark::State& st) {
  run(st, 5, 2, " 2", 'D', mrhhrpt);
}
void BM_seasonGrossNetPrinter(benchmark::State& st) {
  run(st, 1, 3, "Total Field", 'P', mrgnrpt);
}
void BM_seasonGrossNetAllFlightsDisplay(benchmark::State& st) {
  run(st, 2, 3, "All Flights", 'D', mrgnrpt);
}

#define SEASON_BENCHMARK(b) BENCHMARK(b)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)
SEASON_BENCHMARK(BM_robinMatchPrinter);
SEASON_BENCHMARK(BM_robinMatchDisplay);
SEASON_BENCHMARK(BM_robinStandingsPrinter);
SEASON_BENCHMARK(BM_robinStandingsDisplay);
SEASON_BENCHMARK(BM_seasonStandardPrinter);
SEASON_BENCHMARK(BM_seasonStandardAllFlightsDisplay);
SEASON_BENCHMARK(BM_seasonCallawayAllFlightsPrinter);
SEASON_BENCHMARK(BM_seasonQuotaDisplay);
SEASON_BENCHMARK(BM_seasonHiddenPrinter);
SEASON_BENCHMARK(BM_seasonHiddenDisplay);
SEASON_BENCHMARK(BM_seasonGrossNetPrinter);
SEASON_BENCHMARK(BM_seasonGrossNetAllFlightsDisplay);

}  // namespace
}  // namespace teebrook::bench
