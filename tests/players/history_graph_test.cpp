/*
 * Checks graphPlot, which turns one record's history into twenty points plus axis bounds and a
 * step, along with the series captions and the wrapping series spinner.
 */
#include "players/history_graph.h"

#include <gtest/gtest.h>

namespace teebrook {
namespace {

TEST(HistoryGraph, PointsRunFromTheOldestSlotToTheNewest) {
  PlayerRecord p;
  const float diffs[] = {17.5f, 16.5f, -2.4f, 9.0f, 12.3f};  // slot 0 is the newest
  for (std::size_t k = 0; k < 5; ++k) {
    p.postedScores[k] = 90;
    p.postedDiffs[k] = diffs[k];
  }
  const GraphPlot g = graphPlot(p, 1);
  EXPECT_EQ(g.caption, "Differentials");
  // Only five posted scores exist, so the 15 older points stay at 0.
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(g.points[i], 0) << i;
  // Whole strokes, halves to even, newest last.
  EXPECT_EQ((std::vector<double>(g.points.begin() + 15, g.points.end())),
            (std::vector<double>{12, 9, -2, 16, 18}));
  // Rounded, -2.4 and 17.5 give the axis bounds -2 and 18.
  EXPECT_EQ(g.low, -2);
  EXPECT_EQ(g.high, 18);
  EXPECT_EQ(g.step, 2);
}

TEST(HistoryGraph, EachSeriesPlotsItsHistory) {
  PlayerRecord p;
  p.fairwaysHistory[0] = 9;
  p.sandSavesHistory[0] = 2;
  p.greensHistory[0] = 7;
  p.puttsHistory[0] = 31;
  p.puttsHistory[19] = 38;
  struct Case {
    int series;
    const char* caption;
    double newest;
    double high;
  };
  for (const Case c : {Case{2, " Fairways Hit ", 9, 9}, Case{3, " Sand Saves ", 2, 2},
                       Case{4, " Greens In Regulation ", 7, 7}, Case{5, " Number of Putts ", 31, 40}}) {
    SCOPED_TRACE(c.series);
    const GraphPlot g = graphPlot(p, c.series);
    EXPECT_EQ(seriesCaption(c.series), c.caption);
    EXPECT_EQ(g.points[19], c.newest);
    EXPECT_EQ(g.low, 0);
    EXPECT_EQ(g.high, c.high);
  }
  // The oldest putts entry, history slot 19, is plotted first.
  EXPECT_EQ(graphPlot(p, 5).points[0], 38);
  // Putts use a step of 5, and their axis high of 40 sits above the 38 plotted.
  EXPECT_EQ(graphPlot(p, 5).step, 5);
  // An empty history still has an axis.
  const GraphPlot empty = graphPlot(PlayerRecord{}, 1);
  EXPECT_LT(empty.low, empty.high);
}

TEST(HistoryGraph, TheSpinnerGoesRound) {
  // Series run from 1 to 5 and wrap at both ends.
  EXPECT_EQ(stepSeries(1, 1), 2);
  EXPECT_EQ(stepSeries(5, 1), 1);
  EXPECT_EQ(stepSeries(1, -1), 5);
  EXPECT_EQ(stepSeries(3, -1), 2);
}

}  // namespace
}  // namespace teebrook
