/*
 * Drives GroupingsForm over a tournament opened by the test::Started fixture and checks the text,
 * lists and rows it exposes after each call. The Form helper opens the players, builds the index
 * and then calls load(), so every test starts from a form that has already read the records and
 * settings. Calls such as spin, listClicked, rowClicked, sort and clearAll change both the form's
 * fields and the stored records, which the tests read back through run.players() and run.state.
 * Questions and beeps go to the fixture's fakes, and their queued answers decide whether sort and
 * clearAll go ahead.
 */
#include "players/groupings_form.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using test::makePlayer;

// Record i gets the one-letter name 'Z' + 1 - i and i as its third makePlayer argument, so the
// names run against record order: with n = 3, records 1, 2 and 3 are "Z", "Y" and "X". The sort
// test below finds record 9 heading the third group of fours, so that third value puts record 1
// first.
std::vector<PlayerRecord> field(int n) {
  std::vector<PlayerRecord> ps;
  for (int i = 1; i <= n; ++i)
    ps.push_back(makePlayer(std::string(1, static_cast<char>('Z' + 1 - i)), "X", i));
  return ps;
}

// Members are built in declaration order, so run exists before form is given run.state. The
// constructor body then opens the tournament and builds the index before load() reads them.
struct Form {
  explicit Form(const std::vector<PlayerRecord>& ps) {
    run.openTournament(ps);
    bldidx(run.state);
    form.load();
  }
  test::Started run;
  GroupingsForm form{run.state};
};

TEST(GroupingsForm, OpensWithTheDefaultsAndTheUngroupedPlayers) {
  Form f(field(3));
  // 360 minutes after midnight is the 06:00 AM shown as the first tee time.
  EXPECT_EQ(f.run.state.settings.startTime, 360);
  EXPECT_EQ(f.form.teeTime, "06:00 AM");
  EXPECT_EQ(f.form.interval, " 7.5");
  EXPECT_EQ(f.form.shownGroupText(), " 1");
  EXPECT_EQ(f.form.groupSizeText(), "4");
  ASSERT_EQ(f.form.list.size(), 3u);
  EXPECT_EQ(entryRecord(f.form.list[0]), 3);  // "X", "Y", "Z": sorted by name
  // No record has a group yet, so all four rows of the shown group are empty.
  EXPECT_EQ(f.form.rows, (std::array<std::string, 4>{}));
  EXPECT_FALSE(f.form.robinVisible);
  EXPECT_FALSE(f.form.countsVisible);
}

TEST(GroupingsForm, OpensOnTheLastGroupWithTheSizeAndMethodOfTheGroups) {
  // Pairs of a round robin: slots 1, 2, 5, 6.
  auto ps = field(5);
  // Five records get slots 1, 2, 5 and 6, and the last gets none. groupNumber follows (slot - 1) /
  // 4 + 1, so the first two records are in group 1 and the next two in group 2.
  const int slots[] = {1, 2, 5, 6, 0};
  for (std::size_t i = 0; i < ps.size(); ++i) {
    ps[i].groupSlot = static_cast<Int>(slots[i]);
    ps[i].groupNumber = static_cast<Int>(slots[i] ? (slots[i] - 1) / 4 + 1 : 0);
    ps[i].robinSize = 4;
    ps[i].robinRound = 2;
  }
  // Record 3 (slot 5) and record 4 (slot 6) fill positions 1 and 2 of group 2, where the form
  // opens. Record 5, which has no slot, is the one left in the list.
  Form f(ps);
  EXPECT_EQ(f.form.groupSize, 2);
  EXPECT_EQ(f.form.method, 2);
  EXPECT_TRUE(f.form.robinVisible);
  EXPECT_EQ(f.form.robinTotal, "4");
  EXPECT_EQ(f.form.robinRound, "2");
  EXPECT_EQ(f.form.shownGroup, 2);  // groupCount 2
  EXPECT_EQ(entryRecord(f.form.rows[0]), 3);
  EXPECT_EQ(entryRecord(f.form.rows[1]), 4);
  EXPECT_TRUE(f.form.rows[2].empty());
  EXPECT_EQ(f.form.list.size(), 1u);
}

TEST(GroupingsForm, SpinStaysWithinTheGroupsThereCanBe) {
  // highestShownGroup gives 4 for eight players and 6 for ten, so ten forward steps reach the cap
  // in both cases.
  for (const auto& [players, highest] : {std::pair{8, 4}, std::pair{10, 6}}) {
    Form f(field(players));
    for (int i = 0; i < 10; ++i) f.form.spin(1);
    EXPECT_EQ(f.form.shownGroup, highest);
    EXPECT_EQ(f.run.state.settings.groupCount, highest);
    SettingsRecord stored;
    // The raised group count is written to record 1 of the settings file as well as held in
    // memory.
    ASSERT_TRUE(readRecord(f.run.state.settingsFile, 1, stored));
    EXPECT_EQ(stored.groupCount, highest);
    // The tee time follows the shown group, here the highest one, with the default 7.5 interval
    // and 360 start.
    EXPECT_EQ(f.form.teeTime, ampmtime(teeOffTime(highest, 7.5, 360)));
    for (int i = 0; i < 10; ++i) f.form.spin(-1);
    EXPECT_EQ(f.form.shownGroup, 1);
    EXPECT_EQ(f.run.state.settings.groupCount, highest);  // going down never lowers it
  }
}

TEST(GroupingsForm, PlacingAndRemovingByHand) {
  Form f(field(6));
  // Group 2 holds slots 5 to 8, so positions 1 to 3 become slots 5, 6 and 7: slot = (group - 1) *
  // 4 + position.
  f.form.spin(1);  // group 2
  // Each click takes the new list[0], because the player just placed leaves the list.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.form.listClicked(f.form.list[0], true));
  const std::string third = f.form.list[0];
  ASSERT_TRUE(f.form.listClicked(third, true));
  EXPECT_EQ(f.form.rows[2], third);
  const PlayerRecord p = f.run.players()[static_cast<std::size_t>(entryRecord(third) - 1)];
  EXPECT_EQ(p.groupSlot, 7);
  EXPECT_EQ(p.groupNumber, 2);
  EXPECT_EQ(p.groupPosition, 3);
  EXPECT_EQ(f.form.list.size(), 3u);
  EXPECT_TRUE(f.form.changed);
  EXPECT_EQ(f.run.state.slotList, (std::vector<int>{5, 6, 7}));

  // A fifth player into a full group: nothing happens; a click that unselects places nobody.
  EXPECT_TRUE(f.form.listClicked(f.form.list[0], true));
  // The fourth click above filled position 4, so the fifth name finds no free position and stays
  // in the list.
  EXPECT_FALSE(f.form.listClicked(f.form.list[0], true));
  EXPECT_FALSE(f.form.listClicked(f.form.list[0], false));
  EXPECT_EQ(f.form.list.size(), 2u);

  // Back to the list, in its sorted place.
  f.form.rowClicked(3);
  // Removing position 3 clears only row 3. The name goes back into the list in name order, and its
  // record loses its slot, group and position.
  EXPECT_TRUE(f.form.rows[2].empty());
  EXPECT_TRUE(std::is_sorted(f.form.list.begin(), f.form.list.end()));
  EXPECT_NE(std::find(f.form.list.begin(), f.form.list.end(), third), f.form.list.end());
  const PlayerRecord back = f.run.players()[static_cast<std::size_t>(entryRecord(third) - 1)];
  EXPECT_EQ(back.groupSlot + back.groupNumber + back.groupPosition, 0);
  EXPECT_EQ(f.run.fakes.feedback.beeps, 0);
  f.form.rowClicked(3);  // an empty row
  EXPECT_EQ(f.run.fakes.feedback.beeps, 1);
}

TEST(GroupingsForm, RoundRobinBoxes) {
  Form f(field(9));
  // Mode 1 is set directly so the test can see methodChosen(2) put it back to 0.
  f.form.mode = 1;
  f.form.methodChosen(2);
  EXPECT_EQ(f.form.mode, 0);
  EXPECT_EQ(f.form.groupSize, 2);
  EXPECT_EQ(f.form.robinTotal, "8");  // nine records, rounded down to even
  EXPECT_EQ(f.form.robinRound, "1");
  struct Case {
    const char *total, *round, *totalLeft, *roundLeft;
  };
  // Each case sets both boxes and then leaves them, total first. "7" falls to the even "6", and
  // "40" is held to the 8 that nine records allow. The round is then kept below the new total, so
  // "9" becomes "7" against 8, "6" becomes "5" against 6, and "3" stays.
  for (const Case& c : {Case{"7", "3", "6", "3"}, Case{"40", "9", "8", "7"}, Case{"6", "6", "6", "5"}}) {
    f.form.robinTotal = c.total;
    f.form.robinRound = c.round;
    f.form.robinTotalLeft();
    f.form.robinRoundLeft();
    EXPECT_EQ(f.form.robinTotal, c.totalLeft) << c.total;
    EXPECT_EQ(f.form.robinRound, c.roundLeft) << c.round;
  }
  f.form.modeChosen(1);  // not for a round robin
  EXPECT_EQ(f.form.mode, 0);
  f.form.methodChosen(0);
  EXPECT_FALSE(f.form.robinVisible);
  f.form.modeChosen(1);
  EXPECT_TRUE(f.form.countsVisible);
  // None of the nine records is made a lady, so the men's count is all of them.
  EXPECT_EQ(f.form.menText(), "9");
  f.form.methodChosen(5);  // mixed flights, too, are made in Standard mode
  EXPECT_EQ(f.form.mode, 0);
  EXPECT_FALSE(f.form.countsVisible);

  // With only three records, choosing the round robin beeps once and fills in no total.
  Form small(field(3));
  small.form.methodChosen(2);
  EXPECT_EQ(small.run.fakes.feedback.beeps, 1);
  EXPECT_EQ(small.form.robinTotal, "");
}

TEST(GroupingsForm, SortAsksBeforeResettingShownGroups) {
  Form f(field(10));
  // Here the size spinner moves between 4 and 2: forward from 4 gives 2, and back gives 4 again.
  f.form.sizeStep(1);
  EXPECT_EQ(f.form.groupSize, 2);
  f.form.sizeStep(-1);
  EXPECT_EQ(f.form.groupSize, 4);
  // No record has a slot yet, so sort goes ahead without asking.
  ASSERT_TRUE(f.form.sort());
  EXPECT_TRUE(f.run.fakes.feedback.questions.empty());
  EXPECT_EQ(f.form.shownGroup, 3);  // ten players by handicap in fours: the third group is shown
  // Records 1 to 8 fill groups 1 and 2, so record 9 heads group 3.
  EXPECT_EQ(entryRecord(f.form.rows[0]), 9);
  EXPECT_TRUE(f.form.list.empty());

  f.form.spin(-1);
  f.form.spin(-1);
  // Mode 1 with a size of 3 is set by hand. Sort raises the size to 4 even though the No answer
  // then stops it.
  f.form.mode = 1;
  f.form.groupSize = 3;
  f.run.fakes.feedback.answers = {Answer::No};
  EXPECT_FALSE(f.form.sort());
  EXPECT_EQ(f.form.groupSize, 4);  // Man/Lady groups are pairs or fours
  ASSERT_EQ(f.run.fakes.feedback.questions.size(), 1u);
  EXPECT_EQ(f.run.fakes.feedback.questions[0].text, "Reset all Groups?");
  EXPECT_EQ(f.run.fakes.feedback.questions[0].icon, Icon::Question);
  // After the refusal, record 1 keeps the slot 1 it got from the first sort.
  EXPECT_EQ(f.run.players()[0].groupSlot, 1);
}

TEST(GroupingsForm, ClearAllAsksFirst) {
  Form f(field(4));
  // The sort gives record 1 slot 1, so the refused clear below has groups to keep.
  ASSERT_TRUE(f.form.sort());
  f.run.fakes.feedback.answers = {Answer::No};
  EXPECT_FALSE(f.form.clearAll());
  EXPECT_EQ(f.run.players()[0].groupSlot, 1);
  // The first call used up the single queued No, so this call clears. Its question is the second
  // one recorded, every record returns to the list, and the shown group and tee time go back to
  // group 1.
  EXPECT_TRUE(f.form.clearAll());
  EXPECT_EQ(f.run.fakes.feedback.questions[1].text, "This Resets All Groups. Continue?");
  EXPECT_EQ(f.run.fakes.feedback.questions[1].icon, Icon::Critical);
  EXPECT_EQ(f.form.list.size(), 4u);
  EXPECT_EQ(f.form.shownGroup, 1);
  EXPECT_EQ(f.form.teeTime, "06:00 AM");
  for (const auto& p : f.run.players()) EXPECT_EQ(p.groupSlot, 0);
}

TEST(GroupingsForm, GroupListOnTheGridMarksTheMainWindowsTag) {
  Form f(field(4));
  f.form.sort();
  std::string tag = "7";
  test::KeptChannel channel;
  // Sent to the grid (printed is false), the list sets the caller's tag to "GRP" and fills
  // channel.grid. The four sorted players make one group.
  ASSERT_TRUE(f.form.groupList(channel, false, tag));
  EXPECT_EQ(tag, "GRP");
  ASSERT_TRUE(channel.grid);
  EXPECT_EQ(channel.grid->rows[0][0], "");
  EXPECT_EQ(f.run.state.settings.groupCount, 1);  // udfsome: the highest group in use

  tag = "7";
  // Printing leaves the tag as it was and marks the channel as printed.
  ASSERT_TRUE(f.form.groupList(channel, true, tag));
  EXPECT_EQ(tag, "7");
  EXPECT_TRUE(channel.printed);

  // A form with no players has no list to give, so it returns false and beeps.
  Form empty({});
  EXPECT_FALSE(empty.form.groupList(channel, true, tag));
  EXPECT_EQ(empty.run.fakes.feedback.beeps, 1);
}

}  // namespace
}  // namespace teebrook
