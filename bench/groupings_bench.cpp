// Playing groups on whole leagues: the six methods, the slot lists and the group list.
#include <benchmark/benchmark.h>

#include "league_fixture.h"
#include "players/group_list.h"
#include "players/groupings.h"

namespace teebrook::bench {
namespace {

// Each round starts from a league without groups, so every method writes all it makes.
template <class Method>
void run(benchmark::State& st, Method method) {
  League& l = league(static_cast<int>(st.range(0)));
  State& s = *l.state;
  // Indexes are built once, outside the timed loop, and are not rebuilt between rounds.
  bldidx(s);
  for (auto _ : st) {
    // Clearing is paused out of the timing. Without it, every round after the first would start
    // from the groups the previous round made.
    st.PauseTiming();
    clearAllGroups(s);
    st.ResumeTiming();
    // Reading the result's done member keeps the call from being optimised away.
    benchmark::DoNotOptimize(method(s).done);
  }
  // The label reads, for example, "1000 players".
  st.SetLabel(std::to_string(st.range(0)) + " players");
}

void BM_hcapsort(benchmark::State& st) {
  run(st, [](State& s) { return hcapsort(s, 4, GroupMode::Standard); });
}
void BM_hcapsortManLady(benchmark::State& st) {
  run(st, [](State& s) { return hcapsort(s, 4, GroupMode::ManLady); });
}
void BM_randsort(benchmark::State& st) {
  run(st, [](State& s) { return randsort(s, 4, GroupMode::Standard); });
}
void BM_robsort(benchmark::State& st) {
  // The count is rounded down to an even number: 32,767 becomes 32,766, while 1,000 and 100 pass
  // unchanged.
  run(st, [](State& s) { return robsort(s, s.playerCount - s.playerCount % 2, 3); });
}
void BM_scorsortA(benchmark::State& st) {
  run(st, [](State& s) { return scorsort(s, 'A', 4, GroupMode::Standard); });
}
void BM_scorsortD(benchmark::State& st) {
  // This differs from the 'A' variant both in the letter and in the group size, 3 instead of 4.
  run(st, [](State& s) { return scorsort(s, 'D', 3, GroupMode::Standard); });
}
// The demo league plays in three flights.
void BM_rflight(benchmark::State& st) {
  run(st, [](State& s) { return rflight(s, 3); });
}
BENCHMARK(BM_hcapsort)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
// This one, and both scorsort variants, run only at 1,000 and 32,767 players, not at 100.
BENCHMARK(BM_hcapsortManLady)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_randsort)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_robsort)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_scorsortA)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_scorsortD)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rflight)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A league grouped by handicap.
State& grouped(int players) {
  // This is the same shared league that run() clears each round, so the groups made here go into
  // that shared State.
  State& s = *league(players).state;
  bldidx(s);
  // Grouping runs untimed, each time a benchmark that uses grouped() starts.
  hcapsort(s, 4, GroupMode::Standard);
  return s;
}

void BM_udfsome(benchmark::State& st) {
  State& s = grouped(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    // The slot list is filled again from the same grouped state on every round.
    udfsome(s);
    benchmark::DoNotOptimize(s.slotList.data());
  }
}
BENCHMARK(BM_udfsome)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void groupList(benchmark::State& st, char channel) {
  State& s = grouped(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    // A fresh channel each round means pages counts only this round's output.
    DiscardChannel ch;
    // The slot lists are refilled inside the timed loop, so their cost is included with the group
    // list.
    udfsome(s);
    prngrp(s, ch, channel);
    benchmark::DoNotOptimize(ch.pages);
  }
}
void BM_grouplistPrinter(benchmark::State& st) {
  groupList(st, 'P');
}
void BM_grouplistDisplay(benchmark::State& st) {
  groupList(st, 'D');
}
BENCHMARK(BM_grouplistPrinter)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grouplistDisplay)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace teebrook::bench
