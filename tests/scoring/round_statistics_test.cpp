#include "scoring/round_statistics.h"

#include <gtest/gtest.h>

#include "scoring/posting.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {

struct RoundStatistics : ::testing::Test {
  RoundStatistics() {
    PlayerRecord a = test::makePlayer("ADAMS", "AL", 12);
    a.fairwaysHit = 9;
    a.greensInReg = 6;
    run.openTournament({a, test::makePlayer("BAKER", "BO", 20)});
  }
  test::Started run;
};

TEST_F(RoundStatistics, OpenShowsTheFieldsAboveZeroAndSaveWritesTheBoxes) {
  StatisticsForm form(run.state);
  ASSERT_TRUE(form.open(1));
  EXPECT_EQ(form.boxes, (std::array<std::string, 4>{"9", "6", "", ""}));
  form.boxes = {"", "7", "2", "31"};
  ASSERT_TRUE(form.save());
  const auto players = run.players();
  EXPECT_EQ(players[0].fairwaysHit, 0);  // an emptied box is 0
  EXPECT_EQ(players[0].greensInReg, 7);
  EXPECT_EQ(players[0].sandSaves, 2);
  EXPECT_EQ(players[0].putts, 31);
  EXPECT_EQ(players[0].lastName.trimmed(), "ADAMS");
  EXPECT_EQ(players[1], test::makePlayer("BAKER", "BO", 20));
  // Score entry saves the working player: it holds the statistics now.
  EXPECT_EQ(run.state.player, players[0]);

  // Posting the round moves the putts into the newest slot of the history and clears them.
  PlayerRecord p = players[0];
  SettingsRecord s;
  s.calcHandicaps = "Y";
  posthcp(p, s, test::makeCourse());
  EXPECT_EQ(p.puttsHistory[0], 31);
  EXPECT_EQ(p.putts, 0);
}

TEST_F(RoundStatistics, SaveReadsTheRecordAgainAndWritesNothingItCannotRead) {
  StatisticsForm form(run.state);
  ASSERT_TRUE(form.open(2));
  // Another window changed the player meanwhile: Save keeps that change.
  PlayerRecord changed = run.players()[1];
  changed.handicap = 18;
  ASSERT_TRUE(writeRecord(run.state.tournamentFile, 2, changed));
  form.boxes = {"5", "", "", "30"};
  ASSERT_TRUE(form.save());
  EXPECT_EQ(run.players()[1].handicap, 18);
  EXPECT_EQ(run.players()[1].putts, 30);

  // A record past the end is refused and never appended.
  const auto before = test::readBytes(run.folder / "TEST.TNT");
  form.record = 3;
  EXPECT_FALSE(form.save());
  EXPECT_EQ(run.fakes.feedback.messages.back().text, "Player 3 could not be read from TEST.TNT.");
  EXPECT_FALSE(StatisticsForm(run.state).open(3));
  EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), before);
}

}  // namespace
}  // namespace teebrook
