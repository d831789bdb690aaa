#pragma once
// The statistics window without its widgets: the four totals of a round (fairways hit, greens in
// regulation, sand saves, putts) for the player selected in score entry.
#include <array>
#include <optional>
#include <string>

#include "data/state.h"

namespace teebrook {

class StatisticsForm {
 public:
  explicit StatisticsForm(State& state) : s_(state) {}

  // text1(0..3): fairways hit, greens in regulation, sand saves, putts.
  std::array<std::string, 4> boxes;
  int record = 0;  // the player the window was opened for

  // Opening for a player: each box shows its field when it is above 0. False when the record cannot
  // be read (the user is told and the window is not shown).
  bool open(int player);
  // Sa&ve: reads the record again, sets the four fields from the boxes (rounded; an empty box is 0)
  // and writes it back, leaving it as the working player. False when nothing was written (the user
  // is told).
  bool save();

 private:
  State& s_;
};

// The status-line tips of the window: 1 to 4 for the rows of the boxes, 0 for the background.
std::optional<std::string> statisticsTip(int n);

}  // namespace teebrook
