/*
 * Gathers players into groups by groupNumber. One pass files record numbers by group, then the
 * groups are read out in ascending order, which lets groupMembers find a number by binary search.
 */
#include "data/playing_groups.h"

#include <algorithm>

namespace teebrook {

std::vector<PlayingGroup> playingGroups(const std::vector<PlayerRecord>& players) {
  int highest = 0;
  for (const PlayerRecord& p : players) highest = std::max<int>(highest, p.groupNumber);
  std::vector<std::vector<int>> byNumber(static_cast<std::size_t>(highest) + 1);
  for (std::size_t i = 0; i < players.size(); ++i) {
    const int g = players[i].groupNumber;
    // Record numbers count from 1, so the player at index 0 is record 1. A groupNumber of 0 or
    // below puts the player in no group.
    if (g > 0) byNumber[static_cast<std::size_t>(g)].push_back(static_cast<int>(i) + 1);
  }
  std::vector<PlayingGroup> groups;
  for (int g = 1; g <= highest; ++g) {
    auto& members = byNumber[static_cast<std::size_t>(g)];
    if (!members.empty()) groups.push_back({g, std::move(members)});
  }
  return groups;
}

const std::vector<int>& groupMembers(const std::vector<PlayingGroup>& groups, int number) {
  static const std::vector<int> none;
  const auto it = std::lower_bound(groups.begin(), groups.end(), number,
                                   [](const PlayingGroup& g, int n) { return g.number < n; });
  return it != groups.end() && it->number == number ? it->members : none;
}

}  // namespace teebrook
