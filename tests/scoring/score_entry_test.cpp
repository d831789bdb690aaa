/*
 * Drives ScoreEntry, the model behind the score entry window, without any widgets. Each test feeds
 * box edits and focus losses, then checks the Action returned, the labels and totals shown, and
 * the player records written. The fixture sets the R tie break and handicap calculation and saves
 * those settings. It then installs a course with ladies' values, opens a three-player tournament
 * and builds the index. Replies to questions are queued beforehand in run.fakes.feedback.answers
 * and used in order.
 */
#include "scoring/score_entry.h"

#include <gtest/gtest.h>

#include "scoring/net_scores.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using Focus = ScoreEntry::Focus;
using Action = ScoreEntry::Action;

struct EntryTest : ::testing::Test {
  EntryTest() {
    // The R tie break adds a fraction to the saved gross, which is why a round of eighteen fives
    // is later expected just above 90.
    run.state.settings.tieBreakMethod = "R";
    run.state.settings.calcHandicaps = "Y";
    writeSettings(run.state);
    run.useCourse(test::makeCourse(true));
    run.openTournament({test::makePlayer("SMITH", "JOHN", 18), test::makePlayer("JONES", "AL", 5),
                        test::makePlayer("BROWN", "BO", 12)});
    bldidx(run.state);
  }
  // Types a round hole by hole as the window does: each box changes, then loses the focus.
  void type(const std::array<int, 18>& scores) {
    for (int h = 0; h < 18; ++h) {
      const int v = scores[static_cast<std::size_t>(h)];
      // An empty string stands for an unplayed hole, so zeros in the array leave the box blank.
      // holeLeft then runs the check and the total update that a real focus loss would.
      entry.holeChanged(h, v ? std::to_string(v) : "");
      entry.holeLeft(h);
    }
  }
  test::Started run;
  ScoreEntry entry{run.state};
};

TEST_F(EntryTest, SelectingAPlayerShowsTheRecord) {
  ASSERT_TRUE(entry.selectPlayer(1));
  EXPECT_EQ(entry.entryRec, 1);
  EXPECT_EQ(entry.playerName, "SMITH JOHN        ");
  EXPECT_EQ(entry.playerFlight, "1");
  EXPECT_EQ(entry.playerHandicap, "18");
  // With pars shown, labels 0 to 17 hold the hole pars and label 18 their total. togglePars swaps
  // in stroke indexes, which have no total.
  EXPECT_EQ(entry.labels[0], "4");
  EXPECT_EQ(entry.labels[18], "72");
  entry.togglePars();
  EXPECT_EQ(entry.labels[3], "1");  // stroke index of hole 4
  EXPECT_EQ(entry.labels[18], "");
  EXPECT_FALSE(entry.scoreDirty);
  EXPECT_FALSE(entry.selectPlayer(9));  // no such record: nothing shown
  EXPECT_FALSE(entry.playerShown());
  EXPECT_EQ(run.fakes.feedback.messages.back().text, "Player 9 could not be read from TEST.TNT.");
}

// A lady on a course without ladies' pars: the user is told, and the row shows none of the pars of
// the man shown before her.
TEST_F(EntryTest, LadyOnACourseWithoutLadiesPars) {
  run.state.course.ladiesPars.fill(0);
  run.state.course.ladiesHandicapHoles.fill(0);
  PlayerRecord lady = test::makePlayer("LADY", "ANN", 20, 1);
  ASSERT_TRUE(writeRecord(run.state.tournamentFile, 3, lady));
  entry.selectPlayer(1);
  EXPECT_EQ(entry.labels[0], "4");
  EXPECT_TRUE(run.fakes.feedback.messages.empty());
  entry.selectPlayer(3);
  ASSERT_EQ(run.fakes.feedback.messages.size(), 1u);
  EXPECT_EQ(run.fakes.feedback.messages[0].text, "No Ladies' Pars on this Course");
  for (const std::string& label : entry.labels) EXPECT_EQ(label, "");
  entry.togglePars();
  for (const std::string& label : entry.labels) EXPECT_EQ(label, "");
}

TEST_F(EntryTest, TypingAdvancesAndRefusesTwenty) {
  entry.selectPlayer(1);
  // A single digit other than 1 completes the hole, so the focus moves on to the next hole box.
  EXPECT_EQ(entry.holeChanged(0, "4"), (Action{Focus::Hole, 1, false}));
  EXPECT_EQ(entry.holeChanged(1, "1"), Action{});  // may become 10 to 19
  EXPECT_EQ(entry.holeChanged(1, "12"), (Action{Focus::Hole, 2, false}));
  // Completing hole 18 sends the focus to Save rather than past the last box.
  EXPECT_EQ(entry.holeChanged(17, "3"), (Action{Focus::Save, -1, true}));
  EXPECT_TRUE(entry.scoreDirty);
  entry.holeChanged(2, "25");
  // A score of 25 is refused when the box is left: the box is emptied, its net is zeroed and the
  // focus stays on it.
  EXPECT_EQ(entry.holeLeft(2), (Action{Focus::Hole, 2, true}));
  EXPECT_EQ(entry.holes[2], "");
  EXPECT_EQ(entry.holeNets[2], 0);
  // A hole in one: 1 and Tab.
  entry.holeChanged(3, "1");
  // A lone 1 is held while typing, since it may grow to 10 to 19. Only leaving the box accepts it,
  // and Tab gets an empty Action back.
  EXPECT_EQ(entry.holeLeft(3), Action{});
  EXPECT_EQ(entry.holeNets[3], 0);  // index 1, handicap 18: one stroke off
}

TEST_F(EntryTest, RunningTotals) {
  entry.selectPlayer(1);
  entry.holeChanged(0, "5");
  entry.holeLeft(0);
  entry.holeChanged(1, "6");
  entry.holeLeft(1);
  // 5 + 6 = 11 gross. With handicap 18 every hole gets one stroke, so the net is 4 + 5 = 9.
  EXPECT_EQ(entry.total, "11");
  EXPECT_EQ(entry.netTotal, "9");
}

TEST_F(EntryTest, SaveWritesTheRoundWithItsTieBreakAndTheOrders) {
  entry.selectPlayer(1);
  std::array<int, 18> round;
  round.fill(5);
  type(round);
  // Eighteen fives give 90 gross, and 90 - 18 = 72 net.
  EXPECT_EQ(entry.total, "90");
  EXPECT_EQ(entry.netTotal, "72");
  EXPECT_EQ(entry.save(), (Action{Focus::List, -1, false}));
  const PlayerRecord p = run.players()[0];
  EXPECT_EQ(p.holeScores[0], 5);
  EXPECT_EQ(p.netHoleScores[0], 4);
  EXPECT_EQ(p.lastName.trimmed(), "SMITH");  // the rest of the record is kept
  // The R tie break stores the gross as 90 plus a fraction below one half, so equal totals can
  // still be ordered.
  EXPECT_GT(p.grossTotal, 90);
  EXPECT_LT(p.grossTotal, 90.5);
  EXPECT_GT(p.netTotal, 72);
  EXPECT_EQ(p.scoreDate.raw(), "06-13-26");
  // The saved player goes last in grossOrder, keyed by the stored fractional gross.
  EXPECT_EQ(run.state.grossOrder.back().record, 1);
  EXPECT_EQ(run.state.grossOrder.back().key, p.grossTotal);
  EXPECT_FALSE(entry.playerShown());
  EXPECT_EQ(entry.total, "");
  // Save marks the program busy and then clears it, once each.
  EXPECT_EQ(run.fakes.feedback.busyCalls, (std::vector<bool>{true, false}));
}

TEST_F(EntryTest, StartedNinesMustBeComplete) {
  entry.selectPlayer(2);
  std::array<int, 18> back{};
  // Only holes 10 to 18 are played; the front nine is never started, so it is not required.
  for (std::size_t h = 9; h < 18; ++h) back[h] = 4;
  type(back);
  EXPECT_EQ(entry.save(), (Action{Focus::List, -1, false}));  // a back nine alone saves
  EXPECT_EQ(run.players()[1].holeScores[9], 4);

  entry.selectPlayer(3);
  std::array<int, 18> gap{};
  gap.fill(4);
  gap[4] = 0;
  type(gap);
  EXPECT_EQ(entry.save(), (Action{Focus::Hole, 4, true}));  // hole 5 is missing
  EXPECT_EQ(run.players()[2].holeScores[0], 0);             // nothing written
  EXPECT_EQ(run.players()[2].grossTotal, 0);
}

TEST_F(EntryTest, TotalOnly) {
  entry.selectPlayer(1);
  entry.total = "95";
  // A total typed with no holes is taken as it stands. Leaving the box gives 95 - 18 = 77 net and
  // moves the focus to Save.
  EXPECT_EQ(entry.totalLeft().focus, Focus::Save);
  EXPECT_EQ(entry.netTotal, "77");
  entry.save();
  const PlayerRecord p = run.players()[0];
  EXPECT_EQ(p.grossTotal, 95);  // no holes: no fraction
  EXPECT_EQ(p.netTotal, 77);
  entry.selectPlayer(1);
  entry.total = "250";
  // Leaving the total box clamps it: 250 becomes 200 and -4 becomes 0.
  entry.totalLeft();
  EXPECT_EQ(entry.total, "200");
  entry.total = "-4";
  entry.totalLeft();
  EXPECT_EQ(entry.total, "0");
}

TEST_F(EntryTest, BlankTieBreakSavesWholeTotals) {
  // With a blank tie break and no handicap calculation, whole totals are saved and no score date
  // is written.
  run.state.settings.tieBreakMethod = "";
  run.state.settings.calcHandicaps = "N";
  writeSettings(run.state);
  entry.selectPlayer(1);
  std::array<int, 18> round;
  round.fill(4);
  type(round);
  entry.save();
  const PlayerRecord p = run.players()[0];
  EXPECT_EQ(p.grossTotal, 72);
  // 72 - 18 = 54 net, even with handicap calculation turned off.
  EXPECT_EQ(p.netTotal, 54);
  EXPECT_EQ(p.scoreDate.trimmed(), "");
}

TEST_F(EntryTest, SaveWithoutTotalOrPlayer) {
  EXPECT_EQ(entry.save(), Action{});  // nothing typed
  entry.total = "80";
  EXPECT_EQ(entry.save(), (Action{Focus::None, -1, true}));  // no player
  // With no player shown, a hole click sends the focus to the list, reports Select a Player and
  // empties the typed total.
  EXPECT_EQ(entry.holeClicked(0), (Action{Focus::List, -1, false}));
  EXPECT_EQ(run.fakes.feedback.messages.back().text, "Select a Player");
  EXPECT_EQ(entry.total, "");
}

TEST_F(EntryTest, ChangedScoreAsksBeforeAnotherPlayer) {
  entry.selectPlayer(1);
  std::array<int, 18> round;
  round.fill(5);
  type(round);
  // The queued Yes answers the question asked because the shown round was changed.
  run.fakes.feedback.answers = {Answer::Yes};
  entry.selectPlayer(2);
  ASSERT_EQ(run.fakes.feedback.questions.size(), 1u);
  EXPECT_EQ(run.fakes.feedback.questions[0].text, "Save Before Clearing?)");
  EXPECT_EQ(run.players()[0].holeScores[5], 5);  // saved on Yes
  EXPECT_EQ(entry.entryRec, 2);
  entry.holeChanged(0, "6");
  run.fakes.feedback.answers = {Answer::No};
  entry.selectPlayer(3);
  EXPECT_EQ(run.players()[1].holeScores[0], 0);  // not saved on No
}

TEST_F(EntryTest, ClearScore) {
  entry.selectPlayer(1);
  EXPECT_EQ(entry.clearScore(), (Action{Focus::None, -1, true}));  // nothing to clear
  std::array<int, 18> round;
  round.fill(5);
  type(round);
  entry.save();
  entry.selectPlayer(1);
  EXPECT_EQ(entry.holes[0], "5");
  run.fakes.feedback.answers = {Answer::No};
  // The No keeps the scores. The next call finds no queued answer and clears them, as the check
  // after it shows.
  entry.clearScore();
  EXPECT_EQ(entry.holes[0], "5");
  entry.clearScore();
  EXPECT_EQ(run.fakes.feedback.questions.back().text, "Clear Score?");
  EXPECT_EQ(entry.holes[0], "");
  EXPECT_TRUE(entry.playerShown());  // the player stays shown
  const PlayerRecord p = run.players()[0];
  EXPECT_EQ(p.holeScores[0], 0);
  EXPECT_EQ(p.grossTotal, 0);
  // Clearing writes zeroed totals and moves the player's grossOrder key to 0, at the front.
  EXPECT_EQ(run.state.grossOrder.front().key, 0);
}

}  // namespace
}  // namespace teebrook
