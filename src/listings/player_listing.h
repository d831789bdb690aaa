#pragma once
// Player listings, alphabetical or by handicap, on the display grid or printed.
#include "data/state.h"
#include "listings/player_selection.h"
#include "results/report_output.h"

namespace teebrook {

enum class ListingOrder { Alphabetical, ByHandicap };

struct ListingRequest {
  ListingOrder order = ListingOrder::Alphabetical;
  PlayerSelection select;
  char channel = 'P';
  bool doubleSpace = false;  // a blank line after every listed player
};

// Lists the selected players in nameOrder or handicapOrder and closes with their count.
void playerListing(State& s, ReportChannel& channel, const ListingRequest& r);

}  // namespace teebrook
