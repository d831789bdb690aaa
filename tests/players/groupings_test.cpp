/*
 * Exercises the grouping functions directly on a tournament opened by test::Started. The tests
 * cover tee-time arithmetic, the highest group offered, the sorts by handicap, random draw, season
 * total, round robin and flight, and the manual place, remove and clear calls. The sorts store
 * groupSlot, groupNumber and groupPosition in the player records and rebuild state.slotList and
 * state.slotRecords (the slots in order and the record holding each), along with
 * settings.groupCount. Slots run four to a group, so slot s is group (s - 1) / 4 + 1 and position
 * (s - 1) % 4 + 1. Most tests call bldidx after opening the players and before sorting, and they
 * check failures through the fixture's beeps and messages.
 */
#include "players/groupings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/system_services.h"
#include "data/utilities.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::makePlayer;
using test::Started;

// The group (number, position) of each record, and the slot each holds.
struct Placed {
  // slot is a record's groupSlot, while group and position are its groupNumber and groupPosition.
  // The defaulted == lets whole vectors be compared in one expectation.
  int slot, group, position;
  bool operator==(const Placed&) const = default;
};
// One Placed per record, in record order, so index i is record i + 1.
std::vector<Placed> placed(const std::vector<PlayerRecord>& ps) {
  std::vector<Placed> out;
  for (const auto& p : ps) out.push_back({p.groupSlot, p.groupNumber, p.groupPosition});
  return out;
}
// Lets gtest print a Placed when a comparison fails. It sits in the same namespace as Placed, so
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Placed& p) {
  return o << "{" << p.slot << "," << p.group << "," << p.position << "}";
}

// Ten players whose handicaps put record 10 first, record 1 last.
std::vector<PlayerRecord> tenByHandicap() {
  // Record i gets 30 - 2 * i, running from 28 for record 1 down to 10 for record 10.
  std::vector<PlayerRecord> ps;
  for (int i = 1; i <= 10; ++i) ps.push_back(makePlayer("P" + std::to_string(i), "X", 30 - 2 * i));
  return ps;
}

TEST(TeeOffTime, HalfMinutesGoUp) {
  struct Case {
    int group;
    double interval;
    int start;
    int minutes;
    const char* shown;
  };
  // The tee time is start + (group - 1) * interval, with a half minute rounded up. Group 2 is 360
  // + 7.5 = 367.5, shown as 06:08. Group 4 is 382.5, shown as 06:23. Group 31 at 10 minutes from
  // 450 is 750, which is 12:30 PM.
  for (const Case& c : {Case{1, 7.5, 360, 360, "06:00 AM"}, Case{2, 7.5, 360, 368, "06:08 AM"},
                        Case{3, 7.5, 360, 375, "06:15 AM"}, Case{4, 7.5, 360, 383, "06:23 AM"},
                        Case{10, 8, 480, 552, "09:12 AM"}, Case{31, 10, 450, 750, "12:30 PM"}}) {
    EXPECT_EQ(teeOffTime(c.group, c.interval, c.start), c.minutes) << c.group;
    EXPECT_EQ(ampmtime(teeOffTime(c.group, c.interval, c.start)), c.shown);
  }
}

TEST(HighestShownGroup, HalfOfThePlayersRounded) {
  // The pairs pin the mapping from player count to highest group, up to 32767 players.
  const std::map<int, int> cases = {{1, 1}, {2, 2}, {3, 2}, {8, 4}, {10, 6}, {40, 20}, {32767, 16384}};
  for (const auto& [players, group] : cases) EXPECT_EQ(highestShownGroup(players), group) << players;
}

TEST(Hcapsort, FillsGroupsInHandicapOrder) {
  struct Case {
    int size;
    std::vector<int> slotsByHandicap;  // the slots of records 10, 9, ..., 1
    int groupCount;
  };
  // With size 3, position 4 of each group stays empty, so the ten players take slots 1-3, 5-7,
  // 9-11 and 13. With size 2, positions 3 and 4 stay empty, and the last player's slot 18 falls in
  // group 5.
  for (const Case& c :
       {Case{4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3}, Case{3, {1, 2, 3, 5, 6, 7, 9, 10, 11, 13}, 4},
        Case{2, {1, 2, 5, 6, 9, 10, 13, 14, 17, 18}, 6}}) {
    Started run;
    run.openTournament(tenByHandicap());
    bldidx(run.state);
    const GroupOutcome out = hcapsort(run.state, c.size, GroupMode::Standard);
    ASSERT_TRUE(out.done);
    const auto ps = run.players();
    for (int k = 0; k < 10; ++k) {
      // The k-th player by handicap is record 10 - k, held at index 9 - k.
      const PlayerRecord& p = ps[static_cast<std::size_t>(9 - k)];
      const int slot = c.slotsByHandicap[static_cast<std::size_t>(k)];
      EXPECT_EQ(p.groupSlot, slot) << "size " << c.size << " place " << k;
      EXPECT_EQ(p.groupNumber, (slot - 1) / 4 + 1);
      EXPECT_EQ(p.groupPosition, (slot - 1) % 4 + 1);
    }
    // In every case the outcome's lastGroup is one below the stored group count.
    EXPECT_EQ(out.lastGroup, c.groupCount - 1);
    EXPECT_EQ(run.state.settings.groupCount, c.groupCount);
    EXPECT_EQ(run.state.slotList, c.slotsByHandicap);
    // The record list follows handicap order whatever the group size.
    EXPECT_EQ(run.state.slotRecords, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  }
}

TEST(Hcapsort, PlayerOutOfCompetitionTakesNoSlotAndOldGroupsGo) {
  auto ps = tenByHandicap();
  ps[7].inCompetition = "N";  // record 8, third by handicap
  // Record 1 and record 8 start with old groups, which the sort must replace.
  ps[0].groupSlot = 12, ps[0].groupNumber = 3, ps[0].groupPosition = 4;
  ps[7].groupSlot = 2, ps[7].groupNumber = 1, ps[7].groupPosition = 2;
  Started run;
  run.openTournament(ps);
  bldidx(run.state);
  ASSERT_TRUE(hcapsort(run.state, 4, GroupMode::Standard).done);
  const auto after = run.players();
  EXPECT_EQ(after[7].groupSlot, 0);
  EXPECT_EQ(after[7].groupNumber, 0);
  EXPECT_EQ(after[7].groupPosition, 2);  // the clearing pass leaves the position
  EXPECT_EQ(after[6].groupSlot, 3);      // the next competing player fills the position
  // Nine competing players fill slots 1 to 9, so record 1, last by handicap, takes slot 9 instead
  // of its old 12.
  EXPECT_EQ(after[0].groupSlot, 9);
  // The player out of competition still has an entry in both lists: a 0 at his third place.
  EXPECT_EQ(run.state.slotList, (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{10, 9, 0, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(run.state.settings.groupCount, 3);
}

TEST(Hcapsort, ManLadyGroupsAreStoredInTheRecords) {
  // By handicap: M1 L1 M2 M3 L2(out of competition) L3 M4.
  Started run;
  // A fourth argument of 1 makes a lady, as the ladiesCount checks below show. Handicaps 1 to 7
  // give the order in the comment above.
  run.openTournament({makePlayer("M1", "A", 1), makePlayer("L1", "B", 2, 1), makePlayer("M2", "C", 3),
                      makePlayer("M3", "D", 4), makePlayer("L2", "E", 5, 1), makePlayer("L3", "F", 6, 1),
                      makePlayer("M4", "G", 7)});
  auto ps = run.players();
  ps[4].inCompetition = "N";
  // The out-of-competition flag is set on a copy of the records and written back to TEST.TNT
  // before bldidx and the sort run.
  test::writeTournament(run.folder / "TEST.TNT", ps);
  bldidx(run.state);
  ASSERT_TRUE(hcapsort(run.state, 4, GroupMode::ManLady).done);
  // Man, lady, man, lady: M1 L1 M2 L3 in group 1, then M3, and no lady is left for him.
  const std::vector<Placed> expected = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {5, 2, 1},
                                        {0, 0, 0}, {4, 1, 4}, {0, 0, 0}};
  // L3 takes slot 4 (group 1, position 4), while M3 opens group 2 at slot 5. L2 and M4 get
  // nothing.
  EXPECT_EQ(placed(run.players()), expected);
  // What the window shows is what the slot lists hold after they are rebuilt from the records.
  const auto lists = std::make_pair(run.state.slotList, run.state.slotRecords);
  udfsome(run.state);
  EXPECT_EQ(std::make_pair(run.state.slotList, run.state.slotRecords), lists);
  // Sorted by slot, slot 4 holds record 6 and slot 5 holds record 4.
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{1, 2, 3, 6, 4}));
  // A group size of 3 becomes 4 in Man/Lady mode.
  GroupRequest r;
  r.size = 3;
  r.mode = GroupMode::ManLady;
  // This request reaches the same groups as the direct size 4 call above, so the requested 3 was
  // raised to 4.
  ASSERT_TRUE(runGroupMethod(run.state, r).done);
  EXPECT_EQ(placed(run.players()), expected);
}

TEST(GroupMethods, FewerThanTwoPlayersBeepAndChangeNothing) {
  auto one = makePlayer("ONLY");
  one.groupSlot = 1, one.groupNumber = 1, one.groupPosition = 1;
  // Every method, with the round robin given a size of 2, refuses a single player. The result is
  // one beep, and the record is left identical, group fields included.
  for (GroupMethod m : {GroupMethod::Handicap, GroupMethod::Random, GroupMethod::RoundRobin,
                        GroupMethod::MultiAscending, GroupMethod::MixedFlight}) {
    Started run;
    run.openTournament({one});
    bldidx(run.state);
    GroupRequest r;
    r.method = m;
    r.robinSize = 2;
    EXPECT_FALSE(runGroupMethod(run.state, r).done);
    EXPECT_EQ(run.fakes.feedback.beeps, 1);
    EXPECT_EQ(run.players()[0], one);
  }
}

TEST(GroupMethods, AFailedWriteIsToldAndLeavesTheGroupsAsTheyWere) {
  Started run;
  run.openTournament(tenByHandicap());
  bldidx(run.state);
  const auto lists = std::make_pair(run.state.slotList, run.state.slotRecords);
  const int groupCount = run.state.settings.groupCount;
  // Reopening the tournament read-only makes the sort's write fail.
  ASSERT_TRUE(openTournamentFile(run.state, "TEST.TNT", RecordFile::Mode::ReadOnly).ok);
  EXPECT_FALSE(hcapsort(run.state, 4, GroupMode::Standard).done);
  ASSERT_EQ(run.fakes.feedback.messages.size(), 1u);
  // rfind from position 0 checks that the message starts with this text.
  EXPECT_EQ(run.fakes.feedback.messages[0].text.rfind("The groups could not be saved: ", 0), 0u);
  // The slot lists and group count in memory stay as they were before the failed write. Record 10,
  // first by handicap, has no slot in the file.
  EXPECT_EQ(std::make_pair(run.state.slotList, run.state.slotRecords), lists);
  EXPECT_EQ(run.state.settings.groupCount, groupCount);
  EXPECT_EQ(run.players()[9].groupSlot, 0);
}

TEST(Shuffle, UniformRepeatableAndWhole) {
  // Every one of the six orders of three records comes out about equally often.
  SeededRandom random(42);
  std::map<std::vector<int>, int> seen;
  // 6000 draws over the 3! = 6 orders expect about 1000 of each, and the margin of 120 allows for
  // chance spread.
  for (int i = 0; i < 6000; ++i) ++seen[shuffledRecords(random, 3)];
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 120);
  // Two records come out either way (not always 1, 2).
  std::set<std::vector<int>> pairs;
  // Fifty draws of two records are enough for both orders to appear.
  for (int i = 0; i < 50; ++i) pairs.insert(shuffledRecords(random, 2));
  EXPECT_EQ(pairs.size(), 2u);
  // The same seed gives the same order, and every record once.
  SeededRandom a(7), b(7);
  const auto order = shuffledRecords(a, 500);
  EXPECT_EQ(order, shuffledRecords(b, 500));
  // 500 distinct values from 1 to 500 mean that each record appears exactly once.
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 500u);
  EXPECT_EQ(*std::min_element(order.begin(), order.end()), 1);
  EXPECT_EQ(*std::max_element(order.begin(), order.end()), 500);
}

TEST(Randsort, PlacesEveryCompetingPlayerOnceInFullGroups) {
  auto ps = tenByHandicap();
  ps.push_back(makePlayer("OUT"));
  ps.back().inCompetition = "N";
  Started run;
  run.openTournament(ps);
  bldidx(run.state);
  // Ten fixed values feed the draw so the run repeats. The test checks only the shape of the
  // groups, not which record lands where.
  run.fakes.random.values = {0.91, 0.13, 0.57, 0.02, 0.66, 0.38, 0.99, 0.45, 0.71, 0.27};
  ASSERT_TRUE(randsort(run.state, 3, GroupMode::Standard).done);
  const auto after = run.players();
  std::map<int, int> members;
  std::set<int> slots;
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_GT(after[i].groupSlot, 0);
    ++members[after[i].groupNumber];
    slots.insert(after[i].groupSlot);
  }
  EXPECT_EQ(after[10].groupSlot, 0);
  EXPECT_EQ(slots.size(), 10u);
  // Ten players in threes make three full groups and one player alone in group 4.
  EXPECT_EQ(members, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 1}}));
  EXPECT_EQ(run.state.settings.groupCount, 4);
}

TEST(Scorsort, SeasonTotalsInEitherDirection) {
  struct Case {
    char order;
    std::vector<int> records;  // by slot
  };
  // 'D' puts the highest total first and 'A' the lowest, and ties keep record order.
  for (const Case& c : {Case{'D', {2, 1, 3}}, Case{'A', {1, 3, 2}}}) {
    Started run;
    std::vector<PlayerRecord> ps = {makePlayer("A"), makePlayer("B"), makePlayer("C"), makePlayer("D")};
    ps[0].seasonGross = 240;
    ps[1].seasonGross = 250.6;  // counts as 251
    ps[2].seasonGross = 240.4;  // counts as 240, after record 1
    run.openTournament(ps);
    bldidx(run.state);
    // Record 2 counts as 251 and records 1 and 3 as 240, so 'D' gives 2, 1, 3 and 'A' gives 1, 3,
    // 2.
    ASSERT_TRUE(scorsort(run.state, c.order, 4, GroupMode::Standard).done);
    EXPECT_EQ(run.state.slotRecords, c.records) << c.order;
    EXPECT_EQ(run.state.slotList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(run.players()[3].groupSlot, 0);  // no multiple-round total
  }
}

TEST(GroupMethods, RefusalsLeaveTheGroupsAsTheyWere) {
  std::vector<PlayerRecord> ps = {makePlayer("A"), makePlayer("B"), makePlayer("C")};
  ps[0].seasonGross = 240;
  ps[1].flight = 2;
  // Record 3 starts in slot 2, so the final check shows that a refusal also keeps an existing
  // group.
  ps[2].groupSlot = 2, ps[2].groupNumber = 1, ps[2].groupPosition = 2;
  struct Case {
    GroupMethod method;
    const char* message;
  };
  for (const Case& c :
       {Case{GroupMethod::MultiDescending, "No Multiple Round Scores Saved"},
        Case{GroupMethod::MixedFlight, "Number of flights does not agree with number in group"}}) {
    Started run;
    run.openTournament(ps);
    bldidx(run.state);
    GroupRequest r;
    r.method = c.method;
    r.size = 3;
    // Each refused method returns not done, shows one warning and writes nothing.
    EXPECT_FALSE(runGroupMethod(run.state, r).done);
    ASSERT_EQ(run.fakes.feedback.messages.size(), 1u);
    EXPECT_EQ(run.fakes.feedback.messages[0].text, c.message);
    EXPECT_EQ(run.fakes.feedback.messages[0].icon, Icon::Warning);
    EXPECT_EQ(run.players(), ps);
  }
}

TEST(RobinPairs, EveryRecordMeetsEveryOtherOnce) {
  // In round 1, record i is paired with n + 1 - i. Round 2 pairs record 1 with 2 and pairs the
  // rest differently.
  EXPECT_EQ(robinPairs(8, 1), (std::vector<std::pair<int, int>>{{1, 8}, {2, 7}, {3, 6}, {4, 5}}));
  EXPECT_EQ(robinPairs(8, 2), (std::vector<std::pair<int, int>>{{1, 2}, {3, 7}, {4, 6}, {5, 8}}));
  EXPECT_EQ(robinPairs(9, 1), robinPairs(8, 1));  // an odd size counts as the even one below
  EXPECT_TRUE(robinPairs(1, 1).empty());
  // For each even size, n - 1 rounds of n / 2 pairs give n(n - 1) / 2 pairs, so a set of exactly
  // that size means no pair repeats. For n = 8, 7 times 4 is 28 pairs, all different.
  for (int n = 2; n <= 16; n += 2) {
    std::set<std::pair<int, int>> met;
    for (int round = 1; round < n; ++round) {
      const auto pairs = robinPairs(n, round);
      EXPECT_EQ(pairs.size(), static_cast<std::size_t>(n / 2));
      met.insert(pairs.begin(), pairs.end());
    }
    EXPECT_EQ(met.size(), static_cast<std::size_t>(n * (n - 1) / 2)) << n;
    EXPECT_EQ(robinPairs(n, n), robinPairs(n, 1));  // the rounds go round again
  }
}

TEST(Robsort, PairsOfTheRoundTheHigherRecordFirst) {
  std::vector<PlayerRecord> ps;
  for (int i = 1; i <= 8; ++i) ps.push_back(makePlayer("R" + std::to_string(i)));
  Started run;
  run.openTournament(ps);
  bldidx(run.state);
  // This is round 2 of an eight-player round robin over eight records.
  const GroupOutcome out = robsort(run.state, 8, 2);
  ASSERT_TRUE(out.done);
  // (1, 2), (3, 7), (4, 6), (5, 8) as groups 1 to 4.
  EXPECT_EQ(run.state.slotList, (std::vector<int>{1, 2, 5, 6, 9, 10, 13, 14}));
  // Within each pair the higher record takes position 1, so (1, 2) becomes 2, 1 and (3, 7) becomes
  // 7, 3.
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{2, 1, 7, 3, 6, 4, 8, 5}));
  const auto after = run.players();
  // Record 7 therefore heads group 2.
  EXPECT_EQ(after[6].groupNumber, 2);
  EXPECT_EQ(after[6].groupPosition, 1);
  // Every record carries the round robin's size and round, not only the placed ones.
  for (const auto& p : after) {
    EXPECT_EQ(p.robinSize, 8);
    EXPECT_EQ(p.robinRound, 2);
  }
  EXPECT_EQ(out.lastGroup, 4);
  EXPECT_EQ(run.state.settings.groupCount, 5);
}

TEST(Robsort, ARoundRobinLargerThanTheFileNeverGrowsIt) {
  std::vector<PlayerRecord> ps;
  for (int i = 1; i <= 8; ++i) ps.push_back(makePlayer("R" + std::to_string(i)));
  Started run;
  run.openTournament(ps);  // a round robin of 10 after two players were deleted
  bldidx(run.state);
  // Pairs that name a record above 8 are skipped rather than adding records.
  ASSERT_TRUE(robsort(run.state, 10, 1).done);
  // Round 1 of ten: (1, 10), (2, 9), (3, 8), (4, 7), (5, 6); records 1 and 2 sit out.
  EXPECT_EQ(run.players().size(), 8u);
  // The file stays at eight records of kPlayerLength bytes.
  EXPECT_EQ(std::filesystem::file_size(run.folder / "TEST.TNT"), 8 * kPlayerLength);
  // The three pairs that fall within eight records fill the slots, with the higher record first.
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{8, 3, 7, 4, 6, 5}));
  EXPECT_EQ(run.players()[0].groupSlot, 0);
  // Record 1 sits out yet still carries the round robin size of 10.
  EXPECT_EQ(run.players()[0].robinSize, 10);
}

TEST(Rflight, TakesTheFlightsInTurn) {
  // Flights of 3, 2, 3 and 1 players, and one out of competition in flight 1.
  const int flights[] = {1, 2, 3, 4, 1, 2, 3, 1, 3, 1};
  std::vector<PlayerRecord> ps;
  for (int f : flights) {
    ps.push_back(makePlayer("F" + std::to_string(f)));
    ps.back().flight = static_cast<Int>(f);
  }
  ps[9].inCompetition = "N";
  Started run;
  run.openTournament(ps);
  bldidx(run.state);
  // Fixed draws make the choice within each flight repeatable; only the flight in each slot is
  // checked.
  run.fakes.random.values = {0.3, 0.8, 0.1, 0.6, 0.95, 0.45, 0.2, 0.7, 0.05};
  const GroupOutcome out = rflight(run.state, 4);
  ASSERT_TRUE(out.done);
  const auto after = run.players();
  std::vector<int> flightBySlot;
  // Each slot's record is looked up to read its flight, and an empty slot counts as flight 0.
  for (std::size_t k = 0; k < run.state.slotRecords.size(); ++k) {
    const int record = run.state.slotRecords[k];
    flightBySlot.push_back(record > 0 ? after[static_cast<std::size_t>(record - 1)].flight : 0);
  }
  // Flights 1 to 4 take slots in turn. As flights 4 and then 2 run out, the others keep
  // alternating, and slot 10 is left empty.
  EXPECT_EQ(flightBySlot, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 1, 3, 0}));
  EXPECT_EQ(run.state.slotList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(after[9].groupSlot, 0);
  EXPECT_EQ(out.lastGroup, 2);  // ten places, the last one empty
  EXPECT_EQ(run.state.settings.groupCount, 3);
}

TEST(ManualGroups, PlaceRemoveAndClearAll) {
  // Record 2 is a lady, which ladiesCount shows once she is placed.
  std::vector<PlayerRecord> ps = {makePlayer("A"), makePlayer("B", "X", 0, 1), makePlayer("C")};
  // Record 3 carries a round robin of 8 in round 3, for the clear to act on.
  ps[2].robinSize = 8, ps[2].robinRound = 3;
  Started run;
  run.openTournament(ps);
  bldidx(run.state);
  // firstFreePosition gives the lowest empty position of a group, which is 1 for an empty group.
  EXPECT_EQ(firstFreePosition(run.state, 2), 1);
  // Putting record 2 in group 2, position 3, takes slot (2 - 1) * 4 + 3 = 7 and raises the group
  // count to 2.
  ASSERT_TRUE(placePlayer(run.state, 2, 2, 3));
  EXPECT_EQ(placed(run.players())[1], (Placed{7, 2, 3}));
  EXPECT_EQ(run.state.slotList, (std::vector<int>{7}));
  EXPECT_EQ(run.state.settings.groupCount, 2);
  EXPECT_EQ(run.state.settings.ladiesCount, 1);
  // Filling only position 3 leaves position 1 as the first free one.
  EXPECT_EQ(firstFreePosition(run.state, 2), 1);
  ASSERT_TRUE(placePlayer(run.state, 1, 2, 1));
  EXPECT_EQ(firstFreePosition(run.state, 2), 2);

  ASSERT_TRUE(removePlayer(run.state, 2));
  EXPECT_EQ(placed(run.players())[1], (Placed{0, 0, 0}));
  // Record 1 at slot 5 stays first, and the removed record's entry becomes 0 instead of being
  // dropped.
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{1, 0}));

  ASSERT_TRUE(placePlayer(run.state, 3, 1, 1));
  ASSERT_TRUE(clearAllGroups(run.state));
  for (const auto& p : run.players()) {
    EXPECT_EQ(p.groupSlot + p.groupNumber + p.groupPosition + p.robinSize, 0);
  }
  EXPECT_EQ(run.players()[2].robinRound, 3);  // the round robin is forgotten, its round kept
  EXPECT_TRUE(run.state.slotList.empty());
}

TEST(Udfsome, SlotOrderWithEqualSlotsInRecordOrder) {
  std::vector<PlayerRecord> ps = {makePlayer("A"), makePlayer("B", "X", 0, 1), makePlayer("C"),
                                  makePlayer("D")};
  // Records 2 and 3 share slot 2, and record 4 has no slot.
  const int slots[] = {6, 2, 2, 0};
  for (std::size_t i = 0; i < ps.size(); ++i) {
    ps[i].groupSlot = static_cast<Int>(slots[i]);
    ps[i].groupNumber = static_cast<Int>(slots[i] > 0 ? (slots[i] - 1) / 4 + 1 : 0);
  }
  Started run;
  run.openTournament(ps);
  udfsome(run.state);
  // Slots sort upward, and the tie at slot 2 keeps record order, so records 2 and 3 come before
  // record 1 at slot 6.
  EXPECT_EQ(run.state.slotList, (std::vector<int>{2, 2, 6}));
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{2, 3, 1}));
  // Slot 6 lies in group 2, the highest group in use.
  EXPECT_EQ(run.state.settings.groupCount, 2);
  // Record 4 is counted even though it is unplaced, giving three men and the one lady.
  EXPECT_EQ(run.state.settings.menCount, 3);
  EXPECT_EQ(run.state.settings.ladiesCount, 1);
  SettingsRecord stored;
  // udfsome also writes the group count to the settings file.
  ASSERT_TRUE(readRecord(run.state.settingsFile, 1, stored));
  EXPECT_EQ(stored.groupCount, 2);
}

}  // namespace
}  // namespace teebrook
