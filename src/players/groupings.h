#pragma once
// Playing groups and tee times: the group fields of the player records, placing players by hand,
// the slot lists (`udfsome`), "&Clear All" and the six ways of making every group at once.
//
// The player in position p (1 to 4) of group g holds groupSlot (g - 1) * 4 + p, so every group owns
// four slots whatever its size. After `udfsome` the slot lists hold the grouped players in slot
// order; after a method they hold its entries in the method's order (slot and record 0 for a
// player it passed over), which is slot order too.
#include <string>
#include <utility>
#include <vector>

#include "data/state.h"

namespace teebrook {

constexpr int groupSlotOf(int group, int position) {
  return (group - 1) * 4 + position;
}

// Tee-off time of a group in minutes after midnight: the start plus one interval per group before
// it, rounded (halves to even); the 0.01 lifts every half minute upwards.
int teeOffTime(int group, double interval, int startTime);

// The groupings window's start time and interval when the settings have none: 06:00 AM and 7.5
// minutes. They reach the settings file with its next write.
void teeTimeDefaults(SettingsRecord& settings);

// The highest group the groupings window shows for a number of players: (players + 1) / 2, rounded.
int highestShownGroup(int playerCount);

// Rebuilds the slot lists from the records and stores menCount, ladiesCount and groupCount in the
// settings record.
void udfsome(State& s);

// Puts a player into a position of a group, writes his record and runs `udfsome`. False, with
// the reason told, when the record could not be read or written.
bool placePlayer(State& s, int record, int group, int position);
// Takes a player out of his group: his group fields become 0 and are written, and his entry in the
// slot lists is emptied.
bool removePlayer(State& s, int record);
// The first free position (1 to 4) of a group by the slot lists, 0 when all four are taken.
int firstFreePosition(const State& s, int group);

// "&Clear All" after its question: every player loses his group and his round robin (robinSize 0;
// robinRound stays), in one write; the slot lists are emptied.
bool clearAllGroups(State& s);

enum class GroupMethod { Handicap, Random, RoundRobin, MultiAscending, MultiDescending, MixedFlight };
enum class GroupMode { Standard, ManLady };

struct GroupRequest {
  GroupMethod method = GroupMethod::Handicap;
  int size = 4;  // players to a group, 2 to 4
  GroupMode mode = GroupMode::Standard;
  int robinSize = 0;   // Round Robin: players in the round robin
  int robinRound = 1;  // and the round to pair
};

// What a method leaves for the window: done is false when it refused or failed (it said why, and
// nothing was changed); lastGroup is the group before the one the window shows next.
struct GroupOutcome {
  bool done = false;
  int lastGroup = 0;
};

// Each method reads the players once, works out every record's group fields in memory and writes
// the records that change in one go; then it fills the slot lists and stores groupCount.
GroupOutcome hcapsort(State& s, int size, GroupMode mode);
GroupOutcome randsort(State& s, int size, GroupMode mode);
// order 'A' ascending or 'D' descending season totals.
GroupOutcome scorsort(State& s, char order, int size, GroupMode mode);
GroupOutcome robsort(State& s, int robinSize, int robinRound);
GroupOutcome rflight(State& s, int size);
// The method of the request; in Man/Lady mode a size of 3 becomes 4.
GroupOutcome runGroupMethod(State& s, const GroupRequest& request);

// The pairs of one round of a round robin among the records 1 to size (an odd size counts as the
// even number below it), each as (lower, higher) record, ascending by the lower one. Over the
// rounds 1 to size - 1 every record meets every other once.
std::vector<std::pair<int, int>> robinPairs(int size, int round);

// The records 1 to n in an order drawn uniformly from all n! orders (Fisher-Yates).
std::vector<int> shuffledRecords(Random& random, int n);

}  // namespace teebrook
