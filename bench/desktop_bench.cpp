// The desktop program opening a whole league: the tournament file read, the indexes built and the
// main window's player list filled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/demo_league.h"
#include "league_fixture.h"
#include "ui/main_window.h"

namespace teebrook::bench {
namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "desktop_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  return app;
}

void BM_desktopOpen(benchmark::State& st) {
  application();
  State& s = *league(static_cast<int>(st.range(0))).state;
  Resizer resizer;
  MainWindow w(s, resizer);
  for (auto _ : st) {
    // Opened afresh each time, so the file is read again as the program reads it.
    openTournamentFile(s, kDemoTournament);
    useStoredCourse(s);
    loadIndexes(s);
    s.tntLoaded = true;
    w.activateForm();
  }
}
BENCHMARK(BM_desktopOpen)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

const bool kTarget = [] {
  targets()["desktopOpen"] = 2;
  return true;
}();

}  // namespace
}  // namespace teebrook::bench
