/*
 * Checks that playingGroups collects players into groups ordered by group number, each listing its
 * members' 1-based record numbers, and that groupMembers looks up one group.
 */
#include "data/playing_groups.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace teebrook {
namespace {

TEST(PlayingGroups, GathersMembersInRecordOrderAndSkipsUngrouped) {
  std::vector<PlayerRecord> players(6, test::makePlayer("A"));
  // Records 1 to 6 carry 2, 0, 1, 2, 7 and -3. Zero and negatives mean no group, so three groups
  // remain; for example, group 2 holds records 1 and 4.
  const int numbers[] = {2, 0, 1, 2, 7, -3};
  for (std::size_t i = 0; i < players.size(); ++i) players[i].groupNumber = static_cast<Int>(numbers[i]);

  const auto groups = playingGroups(players);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].number, 1);
  EXPECT_EQ(groups[0].members, (std::vector<int>{3}));
  EXPECT_EQ(groups[1].number, 2);
  EXPECT_EQ(groups[1].members, (std::vector<int>{1, 4}));
  EXPECT_EQ(groupMembers(groups, 7), (std::vector<int>{5}));
  EXPECT_TRUE(groupMembers(groups, 3).empty());
  EXPECT_TRUE(playingGroups({}).empty());
}

}  // namespace
}  // namespace teebrook
