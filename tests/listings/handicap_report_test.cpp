/*
 * Checks the handicap report. The fixture opens three players and loads the indexes. printed()
 * runs handicapReport on a KeptChannel with a content choice and a selection, insists that
 * something printed, and returns the text lines. Tests compare a whole layout, the first lines
 * under each content choice, selection by flight or player, and paging with twenty players.
 */
#include "listings/handicap_report.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

// COLLINS has three posted rounds and statistics; KELLY's newest slot has no date although an older
// one holds a score, so he has posted nothing; DAVIS (flight 2) has one round.
struct HandicapReportTest : ::testing::Test {
  HandicapReportTest() {
    run.useCourse(test::makeCourse());
    run.state.settings.allowStats = "Y";
    std::vector<PlayerRecord> ps = {test::makePlayer("COLLINS", "ELIZABETH", 5),
                                    test::makePlayer("KELLY", "MATT", 8),
                                    test::makePlayer("DAVIS", "DAN", 18)};
    // COLLINS fills three posted slots and all four statistic histories; his zero fairways entry
    // prints as blanks in the FAIRWAYS line.
    PlayerRecord& c = ps[0];
    c.escLimit = 5;
    c.scoresPosted = 3;
    c.handicapIndex = 3.9f;
    c.postedDates[0] = "06-06-26";
    c.postedDates[1] = "05-30-26";
    c.postedDates[2] = "05-23-26";
    c.postedDiffs = {10.5f, 11.4f, 3.7f};
    c.fairwaysHistory = {11, 10, 0, 4};
    c.sandSavesHistory = {1};
    c.greensHistory = {2, 2, 11};
    c.puttsHistory = {32, 27, 35};
    ps[1].postedDates[1] = "05-30-26";
    ps[1].postedDiffs[1] = 9.1f;
    // DAVIS, in flight 2, has one round and empty histories, so his statistic blocks print
    // headings over empty lines.
    ps[2].flight = 2;
    ps[2].escLimit = 7;
    ps[2].scoresPosted = 1;
    ps[2].handicapIndex = 16.0f;
    ps[2].postedDates[0] = "06-06-26";
    ps[2].postedDiffs[0] = 17.3f;
    run.openTournament(ps);
    loadIndexes(run.state);
  }
  // The selection names which players, a flight, and a 1-based player record.
  Lines printed(HandicapContent content, Which which = Which::All, int flight = 0, int player = 0) {
    test::KeptChannel ch;
    handicapReport(run.state, ch, {content, {which, flight, player}});
    EXPECT_TRUE(ch.printed);
    return ch.lines();
  }
  test::Started run;
};

const std::string kTitle = "     TEST COURSE            06-13-2026";
const std::string kCollins = "     ELIZABETH  COLLINS        ESC: 5  GAMES:  3 HCINDEX:  3.9   HCAP:  5";
const std::string kDavis = "     DAN        DAVIS          ESC: 7  GAMES:  1 HCINDEX: 16.0   HCAP: 18";

TEST_F(HandicapReportTest, ScoresAndStatsAsLaidOut) {
  const Lines expected = {
      kTitle,
      kCollins,
      " ",
      "     06-06-26  10.5   05-30-26  11.4   05-23-26   3.7",
      "",
      "",
      "",
      "",
      "     FAIRWAYS HIT",
      " 11 10     4",
      "     SAND SAVES",
      "  1",
      "     GREENS IN REGULATION",
      "  2  2 11",
      "     PUTTS",
      " 32 27 35",
      "",
      kDavis,
      " ",
      "     06-06-26  17.3",
      "",
      "",
      "",
      "",
      "     FAIRWAYS HIT",
      "",
      "     SAND SAVES",
      "",
      "     GREENS IN REGULATION",
      "",
      "     PUTTS",
      "",
      "",
  };
  // KELLY prints nothing. Each printed player gets a name line, a blank, his scores, four empty
  // lines, four headed statistic blocks and a closing empty line.
  EXPECT_EQ(printed(HandicapContent::ScoresStats), expected);
}

TEST_F(HandicapReportTest, EachChoicePrintsItsBlocks) {
  const struct {
    HandicapContent content;
    bool stats;
    Lines collins;  // COLLINS' lines up to his statistics
  } cases[] = {
      {HandicapContent::Summary, true, {kCollins, " ", ""}},
      {HandicapContent::SummaryStats, true, {kCollins, " ", "     FAIRWAYS HIT"}},
      {HandicapContent::SummaryScores,
       true,
       {kCollins, " ", "     06-06-26  10.5   05-30-26  11.4   05-23-26   3.7"}},
      {HandicapContent::StatsOnly, true, {"     ELIZABETH  COLLINS", " ", "     FAIRWAYS HIT"}},
      // Statistics print only while the settings allow them.
      {HandicapContent::SummaryStats, false, {kCollins, " ", ""}},
      {HandicapContent::StatsOnly, false, {"     ELIZABETH  COLLINS", " ", ""}},
  };
  for (const auto& c : cases) {
    run.state.settings.allowStats = c.stats ? "Y" : "N";
    const Lines l = printed(c.content);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(Lines(l.begin() + 1, l.begin() + 4), c.collins)
        << static_cast<int>(c.content) << " " << c.stats;
  }
}

TEST_F(HandicapReportTest, FlightOrSinglePlayer) {
  // Flight 2 holds only DAVIS; record 1 is COLLINS, and record 2 is KELLY, who gets only the
  // title.
  EXPECT_EQ(printed(HandicapContent::Summary, Which::Flight, 2), Lines({kTitle, kDavis, " ", ""}));
  EXPECT_EQ(printed(HandicapContent::Summary, Which::SinglePlayer, 0, 1), Lines({kTitle, kCollins, " ", ""}));
  // A player who has posted nothing prints nothing, even alone.
  EXPECT_EQ(printed(HandicapContent::Summary, Which::SinglePlayer, 0, 2), Lines({kTitle}));
}

TEST(HandicapReport, NewPagesAt54WithoutHeaders) {
  test::Started run;
  // Twenty copies of one player, each dated in the newest slot, so each one prints a three-line
  // summary.
  std::vector<PlayerRecord> ps(20, test::makePlayer("SAME", "PAT", 1));
  for (PlayerRecord& p : ps) p.postedDates[0] = "06-06-26";
  run.openTournament(ps);
  test::KeptChannel ch;
  handicapReport(run.state, ch, {HandicapContent::Summary, {Which::All, 0, 0}});
  // The title at 3, then three lines a player: the page turns once line 53 is printed.
  ASSERT_EQ(ch.document.pages.size(), 2u);
  const auto& first = ch.document.pages[0].lines();
  ASSERT_EQ(first.size(), 51u);
  EXPECT_EQ(first[49].text().substr(0, 9), "     PAT ");  // the 17th player's summary at 52
  EXPECT_EQ(first[50].text(), " ");
  const auto& second = ch.document.pages[1].lines();
  // The new page repeats no title: an empty line, the 17th player's closing line, then the 18th
  // player's summary line, still bold.
  EXPECT_EQ(second[0].text(), "");
  EXPECT_EQ(second[1].text(), "");  // the blank line after the 17th player
  EXPECT_EQ(second[2].text().substr(0, 9), "     PAT ");
  EXPECT_TRUE(second[2].runs()[0].bold);
}

}  // namespace
}  // namespace teebrook
