// The round robin and the seasonal reports on whole leagues, to the printer's document and to the grid.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>

#include "league_fixture.h"
#include "players/groupings.h"
#include "results/round_robin.h"
#include "results/season_reports.h"

namespace teebrook::bench {
namespace {

// The demo league (a season of 20 rounds and this week's round, the whole league in a round robin)
// paired for round 1 by the Round Robin grouping.
League& robinLeague(int players) {
  League& l = league(players);
  static std::map<int, bool> done;
  if (!done[players]) {
    done[players] = true;
    State& s = *l.state;
    robsort(s, players - players % 2, 1);
    s.settings.seasonBestN = 8;
    loadIndexes(s);
  }
  return l;
}

using ReportFunction = std::function<void(State&, ReportChannel&, const ReportRequest&)>;

void run(benchmark::State& st, int competition, int sort, const char* flight, char channel,
         const ReportFunction& report) {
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

ReportFunction robin(RobinMode mode) {
  return [mode](State& s, ReportChannel& ch, const ReportRequest& r) { rrobin(s, ch, r, mode); };
}

#define SEASON_BENCHMARK(name, ...) \
  BENCHMARK_CAPTURE(run, name, __VA_ARGS__)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)
SEASON_BENCHMARK(robinMatchPrinter, 7, 1, "Total Field", 'P', robin(RobinMode::Match));
SEASON_BENCHMARK(robinMatchDisplay, 7, 2, "Total Field", 'D', robin(RobinMode::Match));
SEASON_BENCHMARK(robinStandingsPrinter, 7, 1, "Total Field", 'P', robin(RobinMode::Standings));
SEASON_BENCHMARK(robinStandingsDisplay, 7, 1, "Total Field", 'D', robin(RobinMode::Standings));
SEASON_BENCHMARK(standardPrinter, 1, 1, "Total Field", 'P', mrrpt);
SEASON_BENCHMARK(standardAllFlightsDisplay, 1, 2, "All Flights", 'D', mrrpt);
SEASON_BENCHMARK(callawayAllFlightsPrinter, 2, 2, "All Flights", 'P', mrrpt);
SEASON_BENCHMARK(quotaDisplay, 4, 2, "Total Field", 'D', mrrpt);
SEASON_BENCHMARK(hiddenPrinter, 5, 2, "Total Field", 'P', mrhhrpt);
SEASON_BENCHMARK(hiddenOneFlightDisplay, 5, 2, " 2", 'D', mrhhrpt);
SEASON_BENCHMARK(grossNetPrinter, 1, 3, "Total Field", 'P', mrgnrpt);
SEASON_BENCHMARK(grossNetAllFlightsDisplay, 2, 3, "All Flights", 'D', mrgnrpt);

}  // namespace
}  // namespace teebrook::bench
