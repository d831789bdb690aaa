/*
 * Tests the score-history logic in two layers. The free functions build the 20 display rows, the
 * summary, the sorted rows, the removal of a slot and the JSON export from one PlayerRecord.
 * HistoryForm edits a stored player's history, and its recalculated differential, index and
 * handicap are written back to the tournament file. The HistoryEdit fixture opens a two-player
 * tournament with the player under test as record 2, so grid rows are 1-based and each edit is
 * checked on the file. The refusal cases also check that a refused edit leaves the file byte for
 * byte as it was, and that a record changed on disk after clickRow makes the form reload instead
 * of overwriting.
 */
#include "players/score_history.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace teebrook {
namespace {

using test::PostedRound;

// greensHistory gets 1 to 20, so a shift between slots can be seen. A negative scoresPosted leaves
// the count that postRounds set.
PlayerRecord withHistory(const std::vector<PostedRound>& rounds, int scoresPosted = -1) {
  PlayerRecord p = test::makePlayer("COOK", "CY", 11);
  test::postRounds(p, rounds);
  for (std::size_t k = 0; k < kHistory; ++k) p.greensHistory[k] = static_cast<Int>(k + 1);
  if (scoresPosted >= 0) p.scoresPosted = static_cast<Int>(scoresPosted);
  p.escLimit = 7;
  return p;
}

TEST(HistoryRows, ShowPostedSlotsAndTheSummary) {
  struct Case {
    int posted;
    int scoresPosted;
    int shownRows;
  };
  // Twenty posted slots with a count of 25 still show only 20 rows, while the games figure comes
  // from scoresPosted, not from the rows.
  for (const Case c : {Case{3, 3, 3}, Case{20, 25, 20}}) {
    SCOPED_TRACE(c.posted);
    std::vector<PostedRound> rounds(static_cast<std::size_t>(c.posted), PostedRound{90, 17.0f, 32});
    const PlayerRecord p = withHistory(rounds, c.scoresPosted);
    const HistoryRows rows = historyRows(p);
    int shown = 0;
    for (const HistoryRow& r : rows) shown += r.score.empty() ? 0 : 1;
    EXPECT_EQ(shown, c.shownRows);
    // The last field is the slot index, 0 for the newest round.
    EXPECT_EQ(rows[0], (HistoryRow{"05-01-26", "17.0", "90", "32", 0}));
    EXPECT_EQ(historySummary(p).games, std::to_string(c.scoresPosted));
  }
  // The averages are rounded halves to even, the putts averaged over the rows that have them.
  PlayerRecord p = withHistory({{91, 18.0f, 30}, {90, 17.0f, 0}, {0, 0}, {85, 12.0f, 33}});
  // Zero putts show as an empty cell, not "0".
  EXPECT_EQ(historyRows(p)[1].putts, "");
  EXPECT_EQ(historyRows(p)[2], HistoryRow{});  // an empty slot leaves its row empty
  HistorySummary s = historySummary(p);
  EXPECT_EQ(s.averageScore, "89");  // 266 / 3 = 88.67
  EXPECT_EQ(s.averagePutts, "32");  // (30 + 33) / 2 = 31.5, to the even 32
  EXPECT_EQ(s.esc, "7");
  // With no limit stored, the summary shows "10".
  p.escLimit = 0;
  p.postedScores.fill(0);
  s = historySummary(p);
  EXPECT_EQ(s.esc, "10");
  // With no scores, both averages are blank, not "0".
  EXPECT_EQ(s.averageScore, "");
  EXPECT_EQ(s.averagePutts, "");
}

// Two rounds share 12.1; the sort keeps slot 0 before slot 3.
TEST(HistoryRows, SortShowsDifferentialsLowFirstKeepingSlotOrderForEqualOnes) {
  const PlayerRecord p = withHistory({{88, 12.1f, 31}, {86, 9.8f}, {93, 15.0f, 34}, {87, 12.1f, 29}});
  const HistoryRows rows = sortedHistoryRows(p);
  EXPECT_EQ(rows[0], (HistoryRow{"05-02-26", "9.8", "86", "", 1}));
  EXPECT_EQ(rows[1], (HistoryRow{"05-01-26", "12.1", "88", "31", 0}));
  EXPECT_EQ(rows[2], (HistoryRow{"05-04-26", "12.1", "87", "29", 3}));
  EXPECT_EQ(rows[3], (HistoryRow{"05-03-26", "15.0", "93", "34", 2}));
  // Empty slots sort after the posted rounds and stay empty rows.
  EXPECT_EQ(rows[4], HistoryRow{});
}

TEST(HistoryRows, RemovingASlotMovesTheLaterOnesUp) {
  PlayerRecord p = withHistory(test::fiveRounds());
  // Slot 1 is removed: every later slot moves up by one, and the last slot is cleared.
  removeHistorySlot(p, 1);
  EXPECT_EQ((std::vector<Int>(p.postedScores.begin(), p.postedScores.begin() + 5)),
            (std::vector<Int>{90, 88, 84, 83, 0}));
  EXPECT_FLOAT_EQ(p.postedDiffs[1], 14.0f);
  EXPECT_EQ(p.postedDates[1].trimmed(), "05-03-26");
  EXPECT_EQ(p.puttsHistory[1], 32);
  // Slot 1 now holds what slot 2 held, which is 3.
  EXPECT_EQ(p.greensHistory[1], 3);
  EXPECT_EQ(p.greensHistory[19], 0);
  EXPECT_TRUE(p.postedDates[19].empty());
  // The count of posted scores drops by one with the slot.
  EXPECT_EQ(p.scoresPosted, 4);
}

// run is declared before form, so it is built first and form receives a state that already exists.
struct HistoryEdit : ::testing::Test {
  void open(const PlayerRecord& p) {
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ABEL"), p});
    bldidx(run.state);
    form.open();
    // ABEL is record 1, so the player under test is record 2.
    ASSERT_TRUE(form.choose(2));
  }
  bool edit(int row, const std::string& score, const std::string& putts) {
    // Rows are 1-based: row 1 is slot 0.
    form.clickRow(row);
    form.scoreBox = score;
    form.puttsBox = putts;
    const auto r = form.edit();
    // Both a changed and a removed slot count as a write. Refused and Beep results count as no
    // write.
    return r == HistoryForm::EditResult::Changed || r == HistoryForm::EditResult::Removed;
  }
  PlayerRecord stored() { return run.players()[1]; }
  test::Started run;
  HistoryForm form{run.state};
};

TEST_F(HistoryEdit, ChangingAScoreWorksOutItsDifferentialAgain) {
  PlayerRecord p = withHistory(test::fiveRounds());
  p.handicapIndex = 9.4f;
  open(p);
  EXPECT_EQ(form.players.size(), 2u);
  form.clickRow(1);
  EXPECT_EQ(form.scoreBox, "90");
  EXPECT_EQ(form.puttsBox, "30");
  ASSERT_TRUE(edit(1, "88", "29"));
  const PlayerRecord q = stored();
  EXPECT_EQ(q.postedScores[0], 88);
  EXPECT_EQ(q.puttsHistory[0], 29);
  EXPECT_FLOAT_EQ(q.postedDiffs[0], 15.2f);  // (88 - 71.2) × 113 / 125 = 15.19
  EXPECT_EQ(q.postedDates[0].trimmed(), "05-01-26");
  EXPECT_EQ(form.rows[0].differential, "15.2");
  // Five scores: the index is 96 % of the lowest differential, cut to one decimal.
  EXPECT_FLOAT_EQ(q.handicapIndex, 9.7f);  // 10.2 × 0.96 = 9.79
  EXPECT_EQ(q.handicap, 11);               // 9.7 × 125 / 113 = 10.73
  // Changing a score leaves the number of posted scores as it was.
  EXPECT_EQ(q.scoresPosted, 5);
}

TEST_F(HistoryEdit, RemovingARowOfFiveKeepsTheIndexWithFourLeft) {
  PlayerRecord p = withHistory(test::fiveRounds());
  p.handicapIndex = 9.4f;
  p.handicap = 12;
  open(p);
  // Empty score and putts remove the slot instead of editing it.
  ASSERT_TRUE(edit(2, "", ""));
  const PlayerRecord q = stored();
  EXPECT_EQ((std::vector<Int>(q.postedScores.begin(), q.postedScores.begin() + 5)),
            (std::vector<Int>{90, 88, 84, 83, 0}));
  EXPECT_EQ(q.scoresPosted, 4);
  // With four scores left, the index and handicap stay as they were set.
  EXPECT_FLOAT_EQ(q.handicapIndex, 9.4f);
  EXPECT_EQ(q.handicap, 12);
  // The grid shows the new layout and no row is left to edit.
  EXPECT_EQ(form.rows[1].score, "88");
  EXPECT_EQ(form.rows[4], HistoryRow{});
  // clickedRow 0 means no row is chosen after a removal.
  EXPECT_EQ(form.clickedRow, 0);
  EXPECT_EQ(form.summary.games, "4");
}

TEST_F(HistoryEdit, RefusedEditsWriteNothing) {
  open(withHistory(test::fiveRounds()));
  // The file's bytes are taken before the refused edits, so the end of the test can show they
  // wrote nothing.
  const auto before = test::readBytes(run.folder / "TEST.TNT");
  struct Case {
    int row;
    std::string score, putts, message;
  };
  const Case cases[] = {
      {1, "0", "", "A score must be above 0."},
      {1, "-3", "", "A score must be above 0."},
      {1, "x", "", "A score must be above 0."},
      {1, "30", "31", "The putts cannot be more than the score."},
      {1, "80", "-1", "Putts cannot be below 0."},
      {6, "", "", "No score is posted in row 6."},    // removing an empty row changes nothing
      {6, "80", "", "No score is posted in row 6."},  // nor does a score in one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score + "/" + c.putts);
    EXPECT_FALSE(edit(c.row, c.score, c.putts));
    EXPECT_EQ(run.fakes.feedback.messages.back().text, c.message);
  }
  // Edit with no row clicked beeps.
  HistoryForm fresh(run.state);
  fresh.choose(2);
  EXPECT_EQ(fresh.edit(), HistoryForm::EditResult::Beep);
  EXPECT_EQ(run.fakes.feedback.beeps, 1);
  EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), before);
}

TEST_F(HistoryEdit, ASortedRowEditsTheSlotItShows) {
  open(withHistory(test::fiveRounds()));
  // After the sort, row 1 shows slot 4, so the edit must reach slot 4 and not slot 0.
  form.sort();
  EXPECT_EQ(form.rows[0].score, "83");  // slot 4, the lowest differential
  ASSERT_TRUE(edit(1, "82", ""));
  EXPECT_EQ(stored().postedScores[4], 82);
  EXPECT_EQ(stored().postedScores[0], 90);
  EXPECT_EQ(form.rows[4].score, "82");  // back in slot order, the changed row still chosen
  // The grid returns to slot order, and the chosen row follows the edited slot to row 5.
  EXPECT_EQ(form.clickedRow, 5);
}

TEST_F(HistoryEdit, KeepsTheWorkingPlayerAndTheHandicapOrder) {
  PlayerRecord p = withHistory(test::fiveRounds());
  p.handicap = 30;
  open(p);
  // The working record is set to ABEL; editing record 2 must not overwrite it.
  run.state.player = run.players()[0];  // score entry shows the other player
  ASSERT_TRUE(edit(3, "86", "31"));
  EXPECT_EQ(run.state.player, run.players()[0]);
  // The handicap is worked out again from the edited history, so the 30 set before does not
  // survive.
  EXPECT_EQ(stored().handicap, 11);
  const auto& order = run.state.handicapOrder;
  const auto at = std::find_if(order.begin(), order.end(), [](const auto& e) { return e.record == 2; });
  ASSERT_NE(at, order.end());
  // The handicap order entry for record 2 takes the new handicap as its key.
  EXPECT_EQ(at->key, 11);
}

TEST_F(HistoryEdit, AHistoryChangedMeanwhileIsShownAgainNotEdited) {
  open(withHistory(test::fiveRounds()));
  // clickRow takes the row as it is at this point; the record is then rewritten on disk behind the
  // form.
  form.clickRow(1);
  PlayerRecord posted = stored();
  posted.postedScores[0] = 95;
  ASSERT_TRUE(writeRecord(run.state.tournamentFile, 2, posted));
  form.scoreBox = "88";
  // The edit sees that the stored history no longer matches, refuses, and reloads the rows, which
  // now show 95.
  EXPECT_EQ(form.edit(), HistoryForm::EditResult::Refused);
  EXPECT_EQ(stored().postedScores[0], 95);
  EXPECT_EQ(form.rows[0].score, "95");
}

TEST(HistoryJson, HoldsTheSummaryAndTwentyRows) {
  // The record number, 4, is passed apart from the player, and the 7 goes to scoresPosted.
  const std::string json = historyJson(withHistory({{90, 17.0f, 31}, {85, 12.3f}}, 7), 4);
  EXPECT_NE(json.find("\"record\": 4,"), std::string::npos);
  EXPECT_NE(json.find("\"lastName\": \"COOK\","), std::string::npos);
  EXPECT_NE(json.find("\"scoresPosted\": 7,"), std::string::npos);
  EXPECT_NE(json.find("\"averageScore\": 88,"), std::string::npos);  // 87.5 to the even 88
  // A whole-number differential such as 17.0 is written as 17.
  EXPECT_NE(
      json.find("{\"row\": 1, \"date\": \"05-01-26\", \"differential\": 17, \"score\": 90, \"putts\": 31},"),
      std::string::npos);
  // The second round has no putts, yet its differential is exported.
  EXPECT_NE(json.find("\"differential\": 12.3,"), std::string::npos);
  // Row 20 is empty, so each field is null. It is the last element and ends with a newline, not a
  // comma.
  EXPECT_NE(
      json.find("{\"row\": 20, \"date\": null, \"differential\": null, \"score\": null, \"putts\": null}\n"),
      std::string::npos);
}

}  // namespace
}  // namespace teebrook
