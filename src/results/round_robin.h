#pragma once
// The Round Robin competition (`rrobin`): the pairs made by the Round Robin grouping play head to
// head on the round's totals; the points of the round are stored in every paired player's record and,
// when asked, added to his running total. The standings list the players by that running total.
#include "data/state.h"
#include "results/individual_report.h"
#include "results/report_output.h"

namespace teebrook {

enum class RobinMode {
  Match,      // grouping Group Totals: score the pairs of this round
  Standings,  // grouping Multiple Rounds: the running totals
};

// Asked when "Add to Totals?" is ticked and record 1 says the round was added already.
inline constexpr const char* kTotalsAlreadyUpdated = "Totals Already Updated. Exit?";

struct MatchPoints {
  float first = 0, second = 0;
};
// One match on the pair's totals, rounded to whole strokes: the lower total takes 1 point and the
// other 0, equal totals 0.5 each. A player without a round loses to one who played; two players
// without a round get 0 each.
MatchPoints matchPoints(double firstTotal, bool firstPlayed, double secondTotal, bool secondPlayed);

// Runs the report on the results window's sort (r.sort: 1 Gross, 2 Net), "Add to Totals?"
// (r.addToTotals) and channel. Match mode writes robinPoints (and with "Add to Totals?" robinTotal and
// robinAdded) of the paired players in one write; standings mode writes nothing.
void rrobin(State& s, ReportChannel& channel, const ReportRequest& r, RobinMode mode);

}  // namespace teebrook
