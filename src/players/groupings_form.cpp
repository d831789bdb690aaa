/*
 * Holds the groupings window's state without any widgets and drives the grouping functions from
 * it. `load` rebuilds everything from the settings and the slot lists. Each user action then calls
 * one grouping function and patches the list of ungrouped players and the four rows to match, so
 * the window never has to reload. `showGroup` turns the slot lists into the rows of one group. The
 * list stays sorted, because adding back uses `lower_bound` on it.
 */
#include "players/groupings_form.h"

#include <algorithm>

#include "data/utilities.h"
#include "players/group_list.h"

namespace teebrook {

namespace {
// Indices into `kMethods` and `kModes`: "Round Robin", "Mixed Flight" and "Man/Lady".
constexpr int kRoundRobin = 2, kMixedFlight = 5, kManLady = 1;

// Truncates toward zero whatever number `val` reads from the box text.
int whole(const std::string& box) {
  return static_cast<int>(val(box));
}
}  // namespace

void GroupingsForm::load() {
  countPlayers(s_);
  SettingsRecord& st = s_.settings;
  teeTimeDefaults(st);
  teeTime = ampmtime(st.startTime);
  interval = (st.teeInterval >= 0 ? " " : "") + singleText(st.teeInterval);
  mode = 0;
  countsVisible = false;
  changed = false;
  rows = {};
  shownGroup = 1;
  fillList();

  // The group size from the slot pattern: slot 5 third means pairs, fourth means threesomes.
  const auto& slots = s_.slotList;
  // Group 1 fills slots 1 to size, then group 2 starts at slot 5. Pairs therefore list slots 1, 2,
  // 5, 6 and threesomes list 1, 2, 3, 5. Any other pattern, an empty list included, gives 4.
  groupSize = slots.size() > 2 && slots[2] == 5 ? 2 : slots.size() > 3 && slots[3] == 5 ? 3 : 4;
  // Only the first slotted entry is read; its robinSize decides whether the round robin method is
  // preselected.
  const auto slotted = std::find_if(slots.begin(), slots.end(), [](int slot) { return slot > 0; });
  bool robin = false;
  if (slotted != slots.end()) {
    const auto k = static_cast<std::size_t>(slotted - slots.begin());
    robin = k < s_.slotRecords.size() && readPlayer(s_, s_.slotRecords[k]) && s_.player.robinSize > 0;
  }
  // Index 0 selects "By Handicap" and hides the round robin boxes.
  methodChosen(robin ? kRoundRobin : 0);

  const bool grouped = std::any_of(s_.slotRecords.begin(), s_.slotRecords.end(), [](int r) { return r > 0; });
  if (grouped) {
    // Starting one group below groupCount and spinning forward shows group groupCount, capped at
    // the highest shown group, and fills its rows and tee time.
    shownGroup = s_.settings.groupCount - 1;
    spin(1);
  } else {
    showGroup(1);
  }
}

void GroupingsForm::showGroup(int group) {
  // Group 0 and below show as group 1, so stepping back from group 1 stays there.
  shownGroup = std::max(group, 1);
  teeTime = ampmtime(teeOffTime(shownGroup, s_.settings.teeInterval, s_.settings.startTime));
  // Only entries present in both lists are searched, so lists of unequal length cannot index past
  // either one.
  const std::size_t n = std::min(s_.slotList.size(), s_.slotRecords.size());
  for (int p = 1; p <= 4; ++p) {
    std::string& row = rows[static_cast<std::size_t>(p - 1)];
    row.clear();
    const auto at = std::find(s_.slotList.begin(), s_.slotList.begin() + static_cast<std::ptrdiff_t>(n),
                              groupSlotOf(shownGroup, p));
    // A slot with no entry, or a record that cannot be read, leaves its row empty because the row
    // was cleared above.
    if (at == s_.slotList.begin() + static_cast<std::ptrdiff_t>(n)) continue;
    const int record = s_.slotRecords[static_cast<std::size_t>(at - s_.slotList.begin())];
    if (record > 0 && readPlayer(s_, record))
      row = playerEntry(s_.player.lastName.trimmed(), s_.player.firstName.str(), record);
  }
}

void GroupingsForm::spin(int direction) {
  if (direction > 0) {
    // Forward stops at (players + 1) / 2, rounded: 9 players cap it at group 5.
    showGroup(std::min(shownGroup + 1, highestShownGroup(countPlayers(s_))));
    // Stepping past the counted groups raises groupCount and saves it, so the new, empty group
    // counts from then on.
    if (shownGroup > s_.settings.groupCount) {
      s_.settings.groupCount = toInteger(shownGroup);
      saveSettings(s_);
    }
  } else {
    showGroup(shownGroup - 1);
  }
}

void GroupingsForm::sizeStep(int direction) {
  if (direction > 0) {
    // Wraps round: 4 goes to 2 going up, and 2 goes to 4 going down.
    groupSize = groupSize >= 4 ? 2 : groupSize + 1;
  } else {
    groupSize = groupSize <= 2 ? 4 : groupSize - 1;
  }
}

void GroupingsForm::methodChosen(int index) {
  method = index;
  robinVisible = index == kRoundRobin;
  // Round robin pairs and mixed flights are made in Standard mode only.
  if (index == kMixedFlight) modeChosen(0);
  if (!robinVisible) return;
  modeChosen(0);
  groupSize = 2;
  PlayerRecord first;
  // The round robin fields are taken from record 1; a missing or zero robinRound gives round 1.
  const bool read = readRecord(s_.tournamentFile, 1, first);
  robinRound = std::to_string(read && first.robinRound > 0 ? first.robinRound : 1);
  const int n = countPlayers(s_);
  // With fewer than 4 players the window beeps and robinTotal keeps its old text, although the
  // boxes still show.
  if (n < 4) {
    s_.platform.feedback.beep();
    return;
  }
  // Without a stored size the total is the player count rounded down to even: 9 players give 8.
  robinTotal = std::to_string(read && first.robinSize > 0 ? first.robinSize : n - n % 2);
}

void GroupingsForm::modeChosen(int index) {
  // Round robin and mixed flight keep Standard mode whatever was picked.
  mode = method == kRoundRobin || method == kMixedFlight ? 0 : index;
  countsVisible = mode == kManLady;
}

void GroupingsForm::robinTotalLeft() {
  // Capped at the player count, then made even: typing 9 with 7 players gives 6.
  int v = std::min(whole(robinTotal), countPlayers(s_));
  v -= v % 2;
  robinTotal = std::to_string(v);
}

void GroupingsForm::robinRoundLeft() {
  // Clamped to 0 through total − 1: a total of 8 and a typed 12 give 7.
  robinRound = std::to_string(std::max(0, std::min(whole(robinRound), whole(robinTotal) - 1)));
}

bool GroupingsForm::listClicked(const std::string& entry, bool selected) {
  // Set on deselecting too, so `exit` rebuilds the slot lists after any click in the list.
  changed = true;
  if (!selected) return false;
  // The player goes into the first empty row; the group size is not checked here. A full group
  // takes no one.
  const auto empty = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.empty(); });
  if (empty == rows.end()) return false;
  const int row = static_cast<int>(empty - rows.begin()) + 1;
  // The record number is parsed from the entry itself. On failure, the list and the rows stay as
  // they were.
  if (!placePlayer(s_, entryRecord(entry), shownGroup, row)) return false;
  *empty = entry;
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
  return true;
}

void GroupingsForm::rowClicked(int row) {
  if (row < 1 || row > 4) return;
  std::string& entry = rows[static_cast<std::size_t>(row - 1)];
  const int record = entry.empty() ? 0 : entryRecord(entry);
  if (record == 0) {
    s_.platform.feedback.beep();
    return;
  }
  if (!removePlayer(s_, record)) return;
  // Inserts at its sorted place, keeping the order that `fillList` sorted.
  list.insert(std::lower_bound(list.begin(), list.end(), entry), entry);
  entry.clear();
}

bool GroupingsForm::clearAll() {
  if (s_.platform.feedback.ask("This Resets All Groups. Continue?", "Attention", Buttons::YesNo,
                               Icon::Critical) != Answer::Yes) {
    return false;
  }
  if (!clearAllGroups(s_)) return false;
  list.clear();
  // Repaints all four rows empty as well.
  showGroup(1);  // the tee time follows the group shown
  fillList();
  return true;
}

bool GroupingsForm::sort() {
  // Mirrors `runGroupMethod`, so the window also shows 4.
  if (mode == kManLady && groupSize == 3) groupSize = 4;
  // Confirmation is asked only when the group shown has a player in its first row.
  if (!rows[0].empty() && s_.platform.feedback.ask("Reset all Groups?", "Attention", Buttons::YesNo,
                                                   Icon::Question) != Answer::Yes) {
    return false;
  }
  GroupRequest r;
  // The method combo's order matches GroupMethod's enumerators, so the index casts directly.
  r.method = static_cast<GroupMethod>(method);
  r.size = groupSize;
  r.mode = mode == kManLady ? GroupMode::ManLady : GroupMode::Standard;
  r.robinSize = whole(robinTotal);
  r.robinRound = whole(robinRound);
  const GroupOutcome done = runGroupMethod(s_, r);
  if (!done.done) return false;
  list.clear();
  // The window shows the group after lastGroup: `spin` steps forward from it.
  shownGroup = done.lastGroup;
  spin(1);
  fillList();
  return true;
}

bool GroupingsForm::groupList(ReportChannel& channel, bool printer, std::string& mainTag) {
  if (countPlayers(s_) == 0) {
    s_.platform.feedback.beep();
    return false;
  }
  // The slot lists are rebuilt before the group list is produced from them.
  udfsome(s_);
  if (!printer) mainTag = "GRP";
  prngrp(s_, channel, printer ? 'P' : 'D');
  return true;
}

void GroupingsForm::exit() {
  // Only a click in the list marks the slot lists for rebuilding on leaving.
  if (changed) udfsome(s_);
}

void GroupingsForm::fillList() {
  list = fillist(s_, "XX", 1);
  // Sorted, because `rowClicked` inserts with `lower_bound`.
  std::sort(list.begin(), list.end());
}

}  // namespace teebrook
