#pragma once
// The handicap and statistics report: per player a summary line, the posted scores of the handicap
// history and the round statistics, as chosen; always printed.
#include "data/state.h"
#include "listings/player_selection.h"
#include "results/report_output.h"

namespace teebrook {

enum class HandicapContent { Summary, SummaryStats, SummaryScores, ScoresStats, StatsOnly };

struct HandicapRequest {
  HandicapContent content = HandicapContent::Summary;
  PlayerSelection select;  // "Sort by Flight", "Sort All" or "Single Player"
};

// Players are taken in record order; those who have posted no score are left out.
void handicapReport(State& s, ReportChannel& channel, const HandicapRequest& r);

}  // namespace teebrook
