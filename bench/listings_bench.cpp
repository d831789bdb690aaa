// Listings, label runs and the handicap report on whole leagues, each reading the file once.
#include <benchmark/benchmark.h>

#include "league_fixture.h"
#include "listings/handicap_report.h"
#include "listings/labels.h"
#include "listings/player_listing.h"

namespace teebrook::bench {
namespace {

// Indexes are loaded once per size and process. The static map remembers which sizes are done,
// because the shared league keeps its loaded indexes.
State& indexed(int players) {
  League& l = league(players);
  static std::map<int, bool> done;
  if (!done[players]) {
    done[players] = true;
    loadIndexes(*l.state);
  }
  return *l.state;
}

template <class Run>
void measure(benchmark::State& st, Run run) {
  // Setup runs before the timed loop, so only the first benchmark at a size pays for the loading.
  State& s = indexed(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    // A fresh channel each round means pages holds only this round's page count.
    DiscardChannel ch;
    run(s, ch);
    benchmark::DoNotOptimize(ch.pages);
  }
}

void BM_listingAlphabeticalPrinter(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    // The options are the order, the selection, the channel letter ('P' here) and a flag. The
    // display variant below differs only in its letter, 'D'.
    playerListing(s, ch, {ListingOrder::Alphabetical, {Which::All, 0, 0}, 'P', false});
  });
}
void BM_listingAllFlightsByHandicapPrinter(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    // Compared with the alphabetical printer listing, this one changes the order, the selection
    // and the final flag.
    playerListing(s, ch, {ListingOrder::ByHandicap, {Which::AllFlights, 0, 0}, 'P', true});
  });
}
void BM_listingAlphabeticalDisplay(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    playerListing(s, ch, {ListingOrder::Alphabetical, {Which::All, 0, 0}, 'D', false});
  });
}
void BM_mailingLabelsAllFlights(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    // Mailing labels over all flights, with 0 as the second field.
    printLabels(s, ch, {LabelKind::Mailing, 0, {Which::AllFlights, 0, 0}});
  });
}
void BM_handicapLabelsThreeAcross(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    // The three-across and continuous handicap label runs differ only in the second field, 3
    // against 6.
    printLabels(s, ch, {LabelKind::Handicap, 3, {Which::All, 0, 0}});
  });
}
void BM_handicapLabelsContinuous(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    printLabels(s, ch, {LabelKind::Handicap, 6, {Which::All, 0, 0}});
  });
}
void BM_handicapReportScoresAndStats(benchmark::State& st) {
  measure(st, [](State& s, ReportChannel& ch) {
    // The handicap report covers every player, with scores and statistics as its content.
    handicapReport(s, ch, {HandicapContent::ScoresStats, {Which::All, 0, 0}});
  });
}

// Every benchmark in this file runs at 100, 1,000 and 32,767 players.
BENCHMARK(BM_listingAlphabeticalPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_listingAllFlightsByHandicapPrinter)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_listingAlphabeticalDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_mailingLabelsAllFlights)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_handicapLabelsThreeAcross)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_handicapLabelsContinuous)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_handicapReportScoresAndStats)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace teebrook::bench
