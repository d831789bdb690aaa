#pragma once
// A player's 20-round score history as the history window shows and edits it: the grid rows, the
// averages, the removal or change of one posted score, and the rows sorted by differential.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/state.h"

namespace teebrook {

// One grid row: the texts of "Date", "Differ", "Score" and "Putts", and the history slot it shows
// (-1 for an empty row, whose texts are empty).
struct HistoryRow {
  std::string date, differential, score, putts;
  int slot = -1;
  bool operator==(const HistoryRow&) const = default;
};
using HistoryRows = std::array<HistoryRow, kHistory>;

// Row k + 1 shows slot k; slots without a posted score leave their row empty.
HistoryRows historyRows(const PlayerRecord& p);
// "&Sort": the slots with a differential, lowest differential first; equal differentials keep their
// slot order. Cells whose value is 0 stay empty.
HistoryRows sortedHistoryRows(const PlayerRecord& p);

// The four panels: the average posted score, the average putts of the shown rows, "Games" and "ESC".
struct HistorySummary {
  std::string averageScore, averagePutts, games, esc;
};
HistorySummary historySummary(const PlayerRecord& p);

// Removes the score of a slot: the later slots of the seven histories move up one, the last slot
// becomes empty and scoresPosted drops by one.
void removeHistorySlot(PlayerRecord& p, int slot);
// Corrects the score and putts of a slot; the differential is worked out again against the rating
// and slope of the player's tees. The date stays.
void changeHistorySlot(PlayerRecord& p, int slot, Int score, Int putts, const CourseRecord& c);

// The history window `hcpp` without its widgets.
class HistoryForm {
 public:
  explicit HistoryForm(State& state) : s_(state) {}

  std::vector<std::string> players;  // Combo1, sorted
  int record = 0;                    // the chosen player, 0 for none
  PlayerRecord player;               // his record as last read or written
  HistoryRows rows;                  // grid1 rows 1 to 20
  HistorySummary summary;            // SSPanel3(0..3)
  int clickedRow = 0;                // the grid's tag: the row last clicked, 0 for none
  std::string scoreBox, puttsBox;    // Text1(0), Text1(1)

  // Opening: every player in the list.
  void open();
  // Choosing a player: reads his record and shows his rows. False when it cannot be read (the user
  // is told and nobody is shown).
  bool choose(int player);
  // Clicking a grid row (1 to 20): it becomes the row to edit and its score and putts go into the boxes.
  void clickRow(int row);

  enum class EditResult { Changed, Removed, Beep, Refused };
  // "&Edit": a blank score box removes the score of the clicked row, any other score changes it; the
  // index and handicap are worked out again when five scores remain, and the record is written once.
  // The row edits the slot it shows, in slot order or sorted. A refused edit writes nothing (the
  // user is told); Beep means no row was clicked.
  EditResult edit();
  // "&Sort": reads the record again and shows the rows by differential. Nothing is written.
  void sort();

 private:
  void clear();
  void forgetRow();
  void show();
  bool writeChosen(const PlayerRecord& p);
  State& s_;
};

// The status-line tips of the history window.
std::optional<std::string> historyTip(int n);

// The history of one player as JSON: his name, the four panels and the 20 rows of the grid.
std::string historyJson(const PlayerRecord& p, int record);

}  // namespace teebrook
