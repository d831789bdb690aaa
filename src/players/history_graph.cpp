/*
 * Turns a player's stored history into plot data: one of five series as `kHistory` points plus a
 * value axis scale. Stored slot k lands at point kHistory − 1 − k, reversing the stored order. The
 * axis runs from a multiple of the step at or below the lowest value to one at or above the
 * highest, always taking in 0. `stepSeries` cycles the series number through 1 to 5 in both
 * directions.
 */
#include "players/history_graph.h"

#include <algorithm>
#include <cmath>

#include "data/utilities.h"

namespace teebrook {
namespace {

// A round step of 1, 2 or 5 times a power of ten that splits the span into at most ten ticks.
double niceStep(double span) {
  double unit = 1;
  while (span / unit > 10) {
    // Steps through 1, 2, 5, 10, 20, 50 and so on: a span of 37 tries 2 (18.5 ticks) and then 5
    // (7.4 ticks), and returns 5.
    for (double m : {2.0, 2.5, 2.0}) {  // 1 → 2 → 5 → 10
      unit *= m;
      if (span / unit <= 10) return unit;
    }
  }
  return unit;
}

}  // namespace

std::string seriesCaption(int series) {
  switch (series) {
    case 1:
      return " Differentials ";
    case 2:
      return " Fairways Hit ";
    case 3:
      return " Sand Saves ";
    case 4:
      return " Greens In Regulation ";
    case 5:
      return " Number of Putts ";
    default:
      return {};
  }
}

int stepSeries(int series, int direction) {
  // The modulo can come out negative, so it is lifted by `kSeriesCount`: series 1 stepped down
  // gives −1, and (−1 + 5) % 5 + 1 = 5. Series 5 stepped up gives 0 + 1 = 1.
  const int next = (series - 1 + (direction > 0 ? 1 : -1)) % kSeriesCount;
  return (next + kSeriesCount) % kSeriesCount + 1;
}

GraphPlot graphPlot(const PlayerRecord& p, int series) {
  GraphPlot g;
  g.caption = trim(seriesCaption(series));
  for (std::size_t k = 0; k < kHistory; ++k) {
    double v = 0;
    switch (series) {
      case 1:
        // A differential that is not finite plots as 0 before it is rounded.
        v = roundHalfEven(std::isfinite(p.postedDiffs[k]) ? p.postedDiffs[k] : 0);
        break;
      case 2:
        v = p.fairwaysHistory[k];
        break;
      case 3:
        v = p.sandSavesHistory[k];
        break;
      case 4:
        v = p.greensHistory[k];
        break;
      case 5:
        v = p.puttsHistory[k];
        break;
      default:
        break;
    }
    g.points[kHistory - 1 - k] = v;
  }
  // The axis always shows 0, where empty slots lie, and every point.
  const auto [lo, hi] = std::minmax_element(g.points.begin(), g.points.end());
  const double low = std::min(0.0, *lo), high = std::max(0.0, *hi);
  // A span of at least 1 keeps the step at 1 or more even when every point is 0.
  g.step = niceStep(std::max(high - low, 1.0));
  g.low = std::floor(low / g.step) * g.step;
  // The axis spans at least one step: all zeros give 0 to 1. Points from −3 to 12 give step 2 and
  // an axis from −4 to 12.
  g.high = std::max(std::ceil(high / g.step) * g.step, g.low + g.step);
  return g;
}

}  // namespace teebrook
