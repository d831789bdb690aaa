/*
 * Tests the reversal of players' competition flags. statusEntry builds a list entry from a player
 * and a record number, and entryRecord reads that number back. CompetitionStatusForm lists players
 * in or out of competition, moves picks to a reverse list, and save flips their flags and reloads.
 * reverseCompetitionStatus flips flags by record number. The fixture writes CARTER, ADAMS, BAKER
 * and DUNNE as records 1 to 4, with DUNNE out of competition.
 */
#include "players/competition_status.h"

#include <gtest/gtest.h>

#include "data/utilities.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {

struct StatusTest : ::testing::Test {
  StatusTest() {
    std::vector<PlayerRecord> ps = {test::makePlayer("CARTER", "CY"), test::makePlayer("ADAMS", "AL"),
                                    test::makePlayer("BAKER", "BO"), test::makePlayer("DUNNE", "DI")};
    ps[3].inCompetition = "N";
    run.openTournament(ps);
    loadIndexes(run.state);
  }
  // Gives one character per record in file order, with "_" for a blank flag, so each position
  // still lines up with its record.
  std::string flags() {
    std::string out;
    for (const auto& p : run.players()) out += p.inCompetition.is("") ? "_" : p.inCompetition.trimmed();
    return out;
  }
  // Turns list entries back into record numbers, so checks do not depend on the entry layout.
  static std::vector<int> records(const std::vector<std::string>& entries) {
    std::vector<int> out;
    for (const auto& e : entries) out.push_back(entryRecord(e));
    return out;
  }
  test::Started run;
};

TEST_F(StatusTest, EntryShowsNameGrossAndRecord) {
  PlayerRecord p = test::makePlayer("MACGILLICUDDY", "JOHANNES");
  p.grossTotal = 87.4;
  const std::string e = statusEntry(p, 123);
  // The last name is cut to ten characters and padded, then the first name is padded. A gross
  // total of 87.4 shows as 87.
  EXPECT_EQ(e.substr(0, 27), "MACGILLICU JOHANNES      87");
  EXPECT_EQ(entryRecord(e), 123);
  p.grossTotal = 0;
  // A zero gross total blanks the five-character score field at offset 23, and the record number
  // can still be read back.
  EXPECT_EQ(statusEntry(p, 7).substr(23, 5), "     ");  // no gross score: blank
  EXPECT_EQ(entryRecord(statusEntry(p, 7)), 7);
}

TEST_F(StatusTest, TwoPicksSavedFromTheInList) {
  CompetitionStatusForm f(run.state);
  f.open();
  EXPECT_TRUE(f.players.empty());  // nothing is listed until a display button is pressed
  f.displayIn();
  ASSERT_EQ(f.players.size(), 4u);
  EXPECT_EQ(f.players[0], "Player Name/Gross");
  // By name, the in-competition players are ADAMS (2), BAKER (3) and CARTER (1); DUNNE is out, so
  // he is not listed.
  EXPECT_EQ(records({f.players.begin() + 1, f.players.end()}), (std::vector<int>{2, 3, 1}));  // by name
  f.pick(0);  // the heading names nobody
  EXPECT_EQ(f.count(), 0);
  f.pick(1);  // ADAMS
  f.pick(2);  // CARTER, now second after the heading and BAKER
  // The reverse list keeps picks in the order they were made.
  EXPECT_EQ(records(f.reverse), (std::vector<int>{2, 1}));
  EXPECT_EQ(f.countText, "2");
  ASSERT_TRUE(f.save());
  // Records 1 and 2 flip to N. The reloaded in-list holds only BAKER, and both the count and the
  // reverse list are cleared.
  EXPECT_EQ(flags(), "NNYN");
  EXPECT_EQ(records({f.players.begin() + 1, f.players.end()}), (std::vector<int>{3}));
  EXPECT_EQ(f.count(), 0);
  EXPECT_TRUE(f.reverse.empty());
}

TEST_F(StatusTest, ARemovedPickStaysOutUntilRedo) {
  CompetitionStatusForm f(run.state);
  f.open();
  f.displayIn();
  f.pick(1);
  // Unpicking removes ADAMS from the reverse list without putting him back in the in-list, and the
  // count text reads 0.
  f.unpick(0);
  EXPECT_EQ(f.countText, "0");
  EXPECT_EQ(f.players.size(), 3u);  // ADAMS is in neither list
  EXPECT_TRUE(f.reverse.empty());
  ASSERT_TRUE(f.save());  // an empty reverse list changes nothing
  EXPECT_EQ(flags(), "YYYN");
  // redoList rebuilds the whole in-list and blanks the count text.
  f.redoList();
  EXPECT_EQ(f.players.size(), 4u);
  EXPECT_EQ(f.countText, "");
}

TEST_F(StatusTest, BlankFlagIsOutAndBecomesIn) {
  auto ps = run.players();
  // The file is rewritten with CARTER's flag blank. displayOut then lists him with DUNNE, so a
  // blank flag counts as out, and saving the pick stores Y.
  ps[0].inCompetition = "";
  test::writeTournament(run.folder / "TEST.TNT", ps);
  CompetitionStatusForm f(run.state);
  f.open();
  f.displayOut();
  EXPECT_EQ(records({f.players.begin() + 1, f.players.end()}), (std::vector<int>{1, 4}));
  f.pick(1);
  ASSERT_TRUE(f.save());
  EXPECT_EQ(flags(), "YYYN");
  EXPECT_EQ(records({f.players.begin() + 1, f.players.end()}), (std::vector<int>{4}));
}

TEST_F(StatusTest, NoPlayersBeeps) {
  run.openTournament({}, "EMPTY.TNT");
  loadIndexes(run.state);
  CompetitionStatusForm f(run.state);
  // With no players, displayIn beeps once and lists nothing.
  f.displayIn();
  EXPECT_EQ(run.fakes.feedback.beeps, 1);
  EXPECT_TRUE(f.players.empty());
}

TEST_F(StatusTest, ReversalRefusesAMissingRecordAndWritesNothing) {
  const auto before = test::readBytes(run.folder / "TEST.TNT");
  std::string error;
  // Each list holds a number that is not a record: 5 (only four exist), 0 or -3. The whole list is
  // refused and the file bytes stay the same, even when another number in it is valid.
  for (const std::vector<int>& bad : {std::vector<int>{1, 5}, std::vector<int>{0}, std::vector<int>{-3}}) {
    EXPECT_FALSE(reverseCompetitionStatus(run.state, bad, error));
    EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), before);
  }
  // The error names the number from the last refused list.
  EXPECT_EQ(error, "There is no player -3 in TEST.TNT.");
  // A valid pair flips both flags: DUNNE goes from N to Y and CARTER from Y to N.
  ASSERT_TRUE(reverseCompetitionStatus(run.state, {4, 1}, error));
  EXPECT_EQ(flags(), "NYYY");
}

}  // namespace
}  // namespace teebrook
