#pragma once
// The multiple-round (seasonal) results: the players ranked on the seasonal totals that the reset
// for the next round adds up, with each player's round-by-round figures.
#include "data/state.h"
#include "results/individual_report.h"
#include "results/report_output.h"

namespace teebrook {

// `mrrpt`: Standard, Callaway (net) or Quota Points on the seasonal gross or net total, for the
// field, one flight, or every flight in turn with flight totals.
void mrrpt(State& s, ReportChannel& channel, const ReportRequest& r);

// `mrhhrpt`: Hidden Hole on the best seasonBestN rounds. Every in-competition player with a current
// round first gets seasonHidden recounted from his best rounds (written in one go); the gross of those
// rounds is shown beside it. Beeps and shows nothing when seasonBestN is 0.
void mrhhrpt(State& s, ReportChannel& channel, const ReportRequest& r);

// `mrgnrpt`: gross and net places in turn on the seasonal totals of Standard, Callaway or Hidden Hole.
void mrgnrpt(State& s, ReportChannel& channel, const ReportRequest& r);

struct HiddenRecount {
  int hidden = 0;            // the sum of the counted hidden-hole rounds
  int gross = 0;             // the gross of the same rounds
  std::vector<int> counted;  // the counted hidden-hole values, lowest first
};
// The best n hidden-hole rounds of a player: the rounds of 1 or more, lowest first, at most n.
HiddenRecount bestHiddenRounds(const PlayerRecord& p, int n);

}  // namespace teebrook
