#pragma once
// The group list with tee times (`prngrp`), on the display grid or the printer.
#include "data/state.h"
#include "results/report_output.h"

namespace teebrook {

// Lists the grouped players group by group, each group under its tee-off time. The slot lists must
// be in slot order (`udfsome`). channelCode is 'P' for the printer, 'D' for the display grid.
void prngrp(State& s, ReportChannel& channel, char channelCode);

}  // namespace teebrook
