#pragma once
// The graph of a player's history: one of five series as 20 points, oldest first, with the scale
// of its value axis. Drawn by the graph window and written as an image by teebrook-cli alike.
#include <array>
#include <string>

#include "data/line_graph.h"
#include "data/records.h"

namespace teebrook {

inline constexpr int kSeriesCount = 5;

// The caption of a series (1 to 5) as the panel above the graph shows it.
std::string seriesCaption(int series);
// The next series after stepping up (+1) or down (-1); after 5 comes 1.
int stepSeries(int series, int direction);

// The series of a player: 1 differentials (rounded to whole strokes), 2 fairways hit, 3 sand
// saves, 4 greens in regulation, 5 putts. Empty slots plot as 0.
GraphPlot graphPlot(const PlayerRecord& p, int series);

}  // namespace teebrook
