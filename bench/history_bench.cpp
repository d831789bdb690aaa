// The statistics window's Save and the history window's list, edit and sort on whole leagues.
#include <benchmark/benchmark.h>

#include "league_fixture.h"
#include "players/history_graph.h"
#include "players/score_history.h"
#include "scoring/round_statistics.h"

namespace teebrook::bench {
namespace {

State& started(int players) {
  State& s = *league(players).state;
  readCourse(s, s.currentCourse);
  loadIndexes(s);
  return s;
}

void BM_statisticsSave(benchmark::State& st) {
  State& s = started(static_cast<int>(st.range(0)));
  StatisticsForm form(s);
  for (auto _ : st) {
    form.open(s.playerCount);
    form.boxes = {"8", "6", "1", "31"};
    form.save();
  }
}
BENCHMARK(BM_statisticsSave)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_historyOpen(benchmark::State& st) {
  State& s = started(static_cast<int>(st.range(0)));
  HistoryForm form(s);
  for (auto _ : st) {
    form.open();
    benchmark::DoNotOptimize(form.players.data());
  }
}
BENCHMARK(BM_historyOpen)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Choosing a player, changing his newest score, sorting, and drawing up his graph.
void BM_historyEdit(benchmark::State& st) {
  State& s = started(static_cast<int>(st.range(0)));
  HistoryForm form(s);
  int score = 80;
  for (auto _ : st) {
    form.choose(s.playerCount);
    form.clickRow(1);
    form.scoreBox = std::to_string(score);
    score = score == 99 ? 80 : score + 1;
    form.edit();
    form.sort();
    benchmark::DoNotOptimize(graphPlot(form.player, 1));
  }
}
BENCHMARK(BM_historyEdit)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace teebrook::bench
