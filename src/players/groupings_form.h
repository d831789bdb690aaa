#pragma once
// The groupings window without its widgets: the list of ungrouped players, the four positions of
// the group shown, its tee-off time, the automatic selection and the group list.
#include <array>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/utilities.h"
#include "players/groupings.h"
#include "results/report_output.h"

namespace teebrook {

class GroupingsForm {
 public:
  static constexpr std::array<const char*, 6> kMethods = {"By Handicap",    "Random Sort",    "Round Robin",
                                                          "Multi-Round[A]", "Multi-Round[D]", "Mixed Flight"};
  static constexpr std::array<const char*, 2> kModes = {"Standard", "Man/Lady"};

  explicit GroupingsForm(State& state) : s_(state) {}

  std::vector<std::string> list;       // List1: the players not grouped, sorted
  std::array<std::string, 4> rows;     // grid1: the entries in positions 1 to 4 of the group shown
  int shownGroup = 1;                  // SSPanel2
  int groupSize = 4;                   // Panel3D1
  int method = 0;                      // Combo1
  int mode = 0;                        // Combo2
  std::string robinTotal, robinRound;  // Text1, Text2
  bool robinVisible = false;           // Text1, Text2 and their labels
  bool countsVisible = false;          // pan4, pan5 and their labels
  std::string teeTime;                 // SSPanel3(0)
  std::string interval;                // SSPanel3(1)
  bool changed = false;                // set by a click in List1

  std::string shownGroupText() const { return numtext(static_cast<long long>(shownGroup)); }
  std::string groupSizeText() const { return std::to_string(groupSize); }
  std::string menText() const { return std::to_string(s_.settings.menCount); }
  std::string ladiesText() const { return std::to_string(s_.settings.ladiesCount); }

  // Opening the window: the start time and interval defaults, the players not grouped, and the
  // last group when some are grouped.
  void load();
  // SpinButton1: the next (+1) or the previous (-1) group.
  void spin(int direction);
  // SpinButton2: the group size, 2 to 4 round and round.
  void sizeStep(int direction);
  void methodChosen(int index);
  void modeChosen(int index);
  void robinTotalLeft();
  void robinRoundLeft();

  // A click in List1 on the entry, which is now selected or not. True when the player was placed.
  bool listClicked(const std::string& entry, bool selected);
  // A click in row 1 to 4 of the grid: the player goes back to the list.
  void rowClicked(int row);
  // "&Clear All", "&Sort": true when they changed the groups.
  bool clearAll();
  bool sort();
  // "&Display" and "&Print": the group list; the display sets the main window's tag to "GRP".
  bool groupList(ReportChannel& channel, bool printer, std::string& mainTag);
  // "E&xit".
  void exit();

 private:
  void showGroup(int group);
  void fillList();
  State& s_;
};

}  // namespace teebrook
