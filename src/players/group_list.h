#pragma once
// The group list with tee times (`prngrp`), on the display grid or the printer.
#include "data/state.h"
#include "results/report_output.h"

namespace teebrook {

// Lists the grouped players group by group, each group under its tee-off time. The slot lists must
// be in slot order (`udfsome`). channelCode is 'P' for the printer, 'D' for the display grid.
void prngrp(State& s, ReportChannel& channel, char channelCode);

// A player's printed line of the group list and the player listing, left open: four blanks and
// the name, the flight at column 32, the handicap at 37, the index and the competition letter at
// 41. A name that runs past column 32 puts the figures on the next line at their columns.
void rosterLine(Report& out, const std::string& name, const PlayerRecord& p);

}  // namespace teebrook
