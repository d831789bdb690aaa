/*
 * Builds the grid rows, summary panels and JSON of a player's 20-slot posted-score history, and
 * applies one-slot edits to it. HistoryForm holds the history window's state. open fills the
 * player list, and choose reads a record into player, from which show derives rows and summary.
 * clickRow loads one row into the boxes. edit re-reads the record, changes or removes one slot,
 * works out the index again and writes the record. Each row carries the slot it shows, so an edit
 * reaches the right slot whether the grid is in the slot order of historyRows or the differential
 * order of sortedHistoryRows.
 */
#include "players/score_history.h"

#include <algorithm>
#include <utility>

#include "data/record_json.h"
#include "data/utilities.h"
#include "scoring/handicap.h"
#include "scoring/posting.h"

namespace teebrook {
namespace {

// Zero becomes an empty cell, so a round without putts shows blank rather than "0".
std::string whole(long long v) {
  return v == 0 ? std::string() : std::to_string(v);
}

// The slot index goes into the row so that edit can find the slot again after sortedHistoryRows
// has reordered the rows.
HistoryRow rowOf(const PlayerRecord& p, std::size_t k) {
  return {p.postedDates[k].trimmed(), fmtdec(p.postedDiffs[k], 0), whole(p.postedScores[k]),
          whole(p.puttsHistory[k]), static_cast<int>(k)};
}

// The rounded mean of the values, empty when there are none.
std::string average(long long sum, int count) {
  // No values gives an empty panel instead of a division by zero.
  if (count == 0) return {};
  // Rounded half to even: a sum of 171 over 2 rounds gives 85.5, which becomes 86, while 169 over
  // 2 gives 84.5, which becomes 84.
  return std::to_string(static_cast<long long>(roundHalfEven(static_cast<double>(sum) / count)));
}

// Moves every element after k down one place and resets the last. Calling it with the same k on
// each parallel history array keeps their slots aligned. k must be below N.
template <class T, std::size_t N>
void removeSlot(std::array<T, N>& a, std::size_t k) {
  std::move(a.begin() + static_cast<std::ptrdiff_t>(k) + 1, a.end(),
            a.begin() + static_cast<std::ptrdiff_t>(k));
  a.back() = T{};
}

// Always reads element 2 of the slope arrays, the same element changeHistorySlot takes from the
// ratings. Sex 0 picks the men's arrays, and any other value picks the ladies'.
int slopeOf(const CourseRecord& c, int sex) {
  return sex == 0 ? c.menSlopes[2] : c.ladiesSlopes[2];
}

}  // namespace

// Rows start with slot -1 and empty texts, so a slot scored 0 or below leaves a gap at its own
// position.
HistoryRows historyRows(const PlayerRecord& p) {
  HistoryRows rows;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (p.postedScores[k] > 0) rows[k] = rowOf(p, k);
  }
  return rows;
}

// Selects by a non-zero differential, not by a posted score. The stable sort keeps slot order for
// ties: differentials 12, 9, 12 in slots 0, 1, 2 give rows for slots 1, 0, 2. Filled rows are
// packed at the top, and the rest stay empty.
HistoryRows sortedHistoryRows(const PlayerRecord& p) {
  std::vector<std::size_t> slots;
  for (std::size_t k = 0; k < kHistory; ++k) {
    if (p.postedDiffs[k] != 0) slots.push_back(k);
  }
  std::stable_sort(slots.begin(), slots.end(),
                   [&](std::size_t a, std::size_t b) { return p.postedDiffs[a] < p.postedDiffs[b]; });
  HistoryRows rows;
  for (std::size_t i = 0; i < slots.size(); ++i) rows[i] = rowOf(p, slots[i]);
  return rows;
}

// Putts are averaged only over scored rounds that have putts above 0. "Games" comes from
// scoresPosted rather than from counting rows, and an ESC limit of 0 is shown as 10.
HistorySummary historySummary(const PlayerRecord& p) {
  long long scores = 0, putts = 0;
  int scored = 0, putted = 0;
  for (std::size_t k = 0; k < kHistory; ++k) {
    if (p.postedScores[k] <= 0) continue;
    scores += p.postedScores[k];
    ++scored;
    if (p.puttsHistory[k] > 0) {
      putts += p.puttsHistory[k];
      ++putted;
    }
  }
  return {average(scores, scored), average(putts, putted), std::to_string(p.scoresPosted),
          std::to_string(p.escLimit == 0 ? 10 : p.escLimit)};
}

// slot must be 0 to kHistory - 1. scoresPosted is held at 0 or more.
void removeHistorySlot(PlayerRecord& p, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  removeSlot(p.postedScores, k);
  removeSlot(p.postedDiffs, k);
  removeSlot(p.postedDates, k);
  removeSlot(p.puttsHistory, k);
  removeSlot(p.greensHistory, k);
  removeSlot(p.fairwaysHistory, k);
  removeSlot(p.sandSavesHistory, k);
  p.scoresPosted = static_cast<Int>(std::max(p.scoresPosted - 1, 0));
}

// Dates and the greens, fairways and sand-save histories of the slot are left as they were.
void changeHistorySlot(PlayerRecord& p, int slot, Int score, Int putts, const CourseRecord& c) {
  const auto k = static_cast<std::size_t>(slot);
  p.postedScores[k] = score;
  p.puttsHistory[k] = putts;
  // Element 2 of the ratings pairs with element 2 of the slopes read by slopeOf.
  const double rating = p.sex == 0 ? c.menRatings[2] : c.ladiesRatings[2];
  p.postedDiffs[k] = differential(score, rating, slopeOf(c, p.sex));
}

void HistoryForm::open() {
  players = fillist(s_, "XX", 0);
  std::stable_sort(players.begin(), players.end());
  // The list is sorted as plain strings, and clear leaves no player chosen.
  clear();
}

void HistoryForm::clear() {
  record = 0;
  player = PlayerRecord{};
  rows = HistoryRows{};
  summary = HistorySummary{};
  forgetRow();
}

void HistoryForm::forgetRow() {
  clickedRow = 0;
  scoreBox.clear();
  puttsBox.clear();
}

bool HistoryForm::choose(int chosen) {
  // Clearing first means a failed read leaves record at 0 and nothing shown.
  clear();
  PlayerRecord p;
  if (!readPlayerRecord(s_, chosen, p)) return false;
  record = chosen;
  player = p;
  show();
  return true;
}

void HistoryForm::show() {
  rows = historyRows(player);
  summary = historySummary(player);
}

void HistoryForm::clickRow(int row) {
  // An out-of-range row is ignored, and the earlier click stays.
  if (row < 1 || row > kHistory) return;
  clickedRow = row;
  // Grid row n is rows[n - 1]. An empty row puts empty texts in both boxes.
  scoreBox = rows[static_cast<std::size_t>(row - 1)].score;
  puttsBox = rows[static_cast<std::size_t>(row - 1)].putts;
}

HistoryForm::EditResult HistoryForm::edit() {
  Feedback& fb = s_.platform.feedback;
  // Covers both "no player chosen" and "no row clicked".
  if (record < 1 || clickedRow < 1 || clickedRow > kHistory) {
    fb.beep();
    return EditResult::Beep;
  }
  const auto refuse = [&](const std::string& why) {
    fb.message(why, "Attention", Icon::Warning);
    return EditResult::Refused;
  };
  // The row may show the sorted order: it edits the slot it shows.
  const int slot = rows[static_cast<std::size_t>(clickedRow - 1)].slot;
  // Slot -1 marks an empty row in either order.
  if (slot < 0 || player.postedScores[static_cast<std::size_t>(slot)] <= 0)
    return refuse("No score is posted in row " + std::to_string(clickedRow) + ".");
  // Read again, so that a round saved meanwhile is not written over; a history that changed
  // meanwhile (a round posted) is shown afresh rather than edited blind.
  PlayerRecord p;
  // The fresh copy p is the one edited and written, so changes saved meanwhile to fields other
  // than scores and dates are kept.
  if (!readPlayerRecord(s_, record, p)) return EditResult::Refused;
  if (p.postedScores != player.postedScores || p.postedDates != player.postedDates) {
    player = p;
    show();
    forgetRow();
    return refuse("The history of this player has changed. Click the row again.");
  }
  // A blank score removes the slot, and the putts box is then ignored.
  const bool remove = trim(scoreBox).empty();
  if (remove) {
    removeHistorySlot(p, slot);
  } else {
    // Checked in order: score at least 1, putts at least 0, putts not above the score. A score of
    // 4 with 5 putts is refused.
    const double score = val(scoreBox), putts = val(puttsBox);
    if (toInteger(score) < 1) return refuse("A score must be above 0.");
    if (toInteger(putts) < 0) return refuse("Putts cannot be below 0.");
    if (toInteger(putts) > toInteger(score)) return refuse("The putts cannot be more than the score.");
    // Checked before anything changes, so a refusal leaves the record unwritten.
    if (slopeOf(s_.course, p.sex) == 0)
      return refuse("The course setting has no slope for these tees: the differential cannot be worked out.");
    changeHistorySlot(p, slot, toInteger(score), toInteger(putts), s_.course);
  }
  // Worked out on p before the write, so the new index is saved with the edit.
  recomputeIndex(p, s_.course);
  // On failure, player and rows keep showing the previous record.
  if (!writeChosen(p)) return refuse("The history could not be saved: " + s_.tournamentFile.error());
  // Only when the handicap changed are this player's keys in handicapOrder updated and the order
  // rebuilt.
  if (p.handicap != player.handicap) {
    for (auto& e : s_.handicapOrder) {
      if (e.record == record) e.key = p.handicap;
    }
    srtidx(s_, 21);
  }
  player = p;
  show();
  if (remove) {
    // The rows below moved up: the clicked row now holds another score.
    forgetRow();
    return EditResult::Removed;
  }
  // The grid is back in slot order, where the changed score is the row of its slot.
  clickRow(slot + 1);
  return EditResult::Changed;
}

bool HistoryForm::writeChosen(const PlayerRecord& p) {
  // Score entry keeps its own player in the working record: it is put back after the write.
  PlayerRecord working = std::exchange(s_.player, p);
  const bool ok = writePlayer(s_, record);
  s_.player = std::move(working);
  return ok;
}

void HistoryForm::sort() {
  // With no player chosen, or when the read fails, the shown rows stay as they are.
  if (record < 1) return;
  PlayerRecord p;
  if (!readPlayerRecord(s_, record, p)) return;
  player = p;
  rows = sortedHistoryRows(p);
  summary = historySummary(p);
  // The rows have moved, so the previous click no longer points at the same slot.
  forgetRow();
}

// Tips exist for 1 to 5, and every other number gives none.
std::optional<std::string> historyTip(int n) {
  switch (n) {
    case 1:
      return "  Player differentials, etc. Click on row to edit";
    case 2:
      return "  Displays score and putts for editing. Clears if score is 0 ";
    case 3:
      return "  Saves changes entered in the above text boxes ";
    case 4:
      return "  Sorts differentials from low to high  ";
    case 5:
      return "  Number of games played";
    default:
      return std::nullopt;
  }
}

// Rows are always in slot order here, whatever the window shows. Empty averages and unposted rows
// become JSON null. escLimit is always a number, because historySummary turns 0 into 10.
std::string historyJson(const PlayerRecord& p, int record) {
  const HistorySummary sum = historySummary(p);
  const auto orNull = [](const std::string& v) { return v.empty() ? std::string("null") : v; };
  std::string out = "{\n";
  out += "  \"record\": " + std::to_string(record) + ",\n";
  out += "  \"lastName\": " + jsonString(p.lastName.rightTrimmed()) + ",\n";
  out += "  \"firstName\": " + jsonString(p.firstName.rightTrimmed()) + ",\n";
  out += "  \"handicapIndex\": " + jsonNumber(p.handicapIndex) + ",\n";
  out += "  \"handicap\": " + std::to_string(p.handicap) + ",\n";
  out += "  \"scoresPosted\": " + std::to_string(p.scoresPosted) + ",\n";
  out += "  \"escLimit\": " + sum.esc + ",\n";
  out += "  \"averageScore\": " + orNull(sum.averageScore) + ",\n";
  out += "  \"averagePutts\": " + orNull(sum.averagePutts) + ",\n";
  out += "  \"rows\": [\n";
  for (std::size_t k = 0; k < kHistory; ++k) {
    out += "    {\"row\": " + std::to_string(k + 1);
    if (p.postedScores[k] > 0) {
      out += ", \"date\": " + jsonString(p.postedDates[k].trimmed());
      out += ", \"differential\": " + jsonNumber(p.postedDiffs[k]);
      out += ", \"score\": " + std::to_string(p.postedScores[k]);
      out += ", \"putts\": " + std::to_string(p.puttsHistory[k]);
    } else {
      out += ", \"date\": null, \"differential\": null, \"score\": null, \"putts\": null";
    }
    // The last row gets no trailing comma, as JSON requires.
    out += k + 1 < kHistory ? "},\n" : "}\n";
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace teebrook
