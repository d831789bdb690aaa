// Competition status reversal, backups and snapshots on whole leagues.
#include <benchmark/benchmark.h>

#include "data/backup.h"
#include "league_fixture.h"
#include "players/competition_status.h"

namespace teebrook::bench {
namespace {

// The league for this size is made on first use and shared with every other benchmark in the
// process that asks for the same size.
void BM_reverseCompetitionStatus(benchmark::State& st) {
  League& l = league(static_cast<int>(st.range(0)));
  std::vector<int> records;
  // The records are 1, 11, 21, and so on up to the size. At 100 that is ten records, from 1 to 91.
  // At 32,767 it is 3,277 records, ending at 32,761.
  for (int n = 1; n <= st.range(0); n += 10) records.push_back(n);  // one player in ten
  std::string error;
  // The same list and error string serve every round, and the state is not restored in between, so
  // each round starts from what the round before it left.
  for (auto _ : st) benchmark::DoNotOptimize(reverseCompetitionStatus(*l.state, records, error));
}
BENCHMARK(BM_reverseCompetitionStatus)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_backupFiles(benchmark::State& st) {
  League& l = league(static_cast<int>(st.range(0)));
  const std::filesystem::path target = l.folder / "backup";
  // The folder is created once, before timing starts. It lies inside the league's folder, so it is
  // removed along with the league.
  std::filesystem::create_directories(target);
  // Each round backs up only the tournament file, into the same folder.
  for (auto _ : st) benchmark::DoNotOptimize(backupFiles(*l.state, target, {l.state->tournamentPath}));
}
BENCHMARK(BM_backupFiles)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A snapshot, with the oldest removed once twenty are kept.
void BM_takeSnapshot(benchmark::State& st) {
  League& l = league(static_cast<int>(st.range(0)));
  // Every round takes a snapshot with the same name from the same tournament file.
  for (auto _ : st) benchmark::DoNotOptimize(takeSnapshot(*l.state, "reset", l.state->tournamentPath));
}
BENCHMARK(BM_takeSnapshot)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace teebrook::bench
