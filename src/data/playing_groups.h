#pragma once
// The playing groups of a tournament as the group reports need them, gathered in one pass.
#include <vector>

#include "data/records.h"

namespace teebrook {

struct PlayingGroup {
  int number = 0;            // groupNumber
  std::vector<int> members;  // record numbers of every player with that groupNumber, in record order
};

// Every group number above 0 that some player carries, ascending, with its members. A file of any
// size is gathered in one pass over the records; there is no limit on the number of groups.
std::vector<PlayingGroup> playingGroups(const std::vector<PlayerRecord>& players);

// The members of one group from the list above (empty when no player carries that number).
const std::vector<int>& groupMembers(const std::vector<PlayingGroup>& groups, int number);

}  // namespace teebrook
