/*
 * Checks the three season report printers and bestHiddenRounds against a four-player fixture. The
 * checks compare printed lines, the bold flags on runs, and the tab-separated grid text. Each test
 * edits `players` and then calls report(), which reopens the tournament with those records, fills
 * a ReportRequest and runs the chosen printer into a fresh KeptChannel. So edits only take effect
 * at the next report() call. Channel 'P' yields paged lines and 'D' a grid; the headings show
 * competition 1 as Standard, 2 Callaway, 4 Quota Points and 5 Hidden Hole.
 */
#include "results/season_reports.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

// Every printed page repeats these two header lines; the page-break test expects them again at the
// top of the second page.
const std::string kHeader1 = "   GR  NT  NAME                                                  GRS   NET";
const std::string kHeader2 = "  --- ---  ----                                                 ----  ----";

// The season sums are built from the same rounds as the per-round arrays, so the two always agree.
// For ADAMS that is 80+82+0+78+81 = 321 gross and 70+72+0+68+71 = 281 net. A 0 still counts in
// roundsRecorded, and `net` must be at least as long as `gross`.
PlayerRecord seasonPlayer(const std::string& last, const std::string& first, int flight, int handicap,
                          const std::vector<int>& gross, const std::vector<int>& net) {
  PlayerRecord p = test::makePlayer(last, first, handicap);
  p.flight = static_cast<Int>(flight);
  for (std::size_t k = 0; k < gross.size(); ++k) {
    p.roundGross[k] = gross[k];
    p.roundNet[k] = net[k];
    p.seasonGross += gross[k];
    p.seasonNet += net[k];
  }
  p.roundsRecorded = static_cast<Int>(gross.size());
  return p;
}

// ADAMS (flight 1, missed round 3), BAKER (flight 2, a big handicap), COLE (no season) and DUNN (flight
// 1, out of competition, three rounds): five rounds recorded.
struct SeasonTest : ::testing::Test {
  // COLE has no rounds and appears in no expected output. DUNN totals 228 gross and 213 net, and
  // BAKER 450 and 200.
  SeasonTest() {
    players = {seasonPlayer("ADAMS", "AL", 1, 10, {80, 82, 0, 78, 81}, {70, 72, 0, 68, 71}),
               seasonPlayer("BAKER", "BO", 2, 20, {90, 92, 88, 91, 89}, {40, 42, 38, 41, 39}),
               seasonPlayer("COLE", "CY", 1, 0, {}, {}),
               seasonPlayer("DUNN", "DI", 1, 5, {75, 76, 77}, {70, 71, 72})};
    // DUNN, out of competition, is still ranked in the Standard report but not in the Quota Points
    // or Hidden Hole rankings below.
    players[3].inCompetition = "N";
  }
  // The tournament is reopened on every call, so changes made to `players` after a call need
  // another call before they show.
  test::KeptChannel report(void (*rpt)(State&, ReportChannel&, const ReportRequest&), int competition,
                           int sort, const char* flight = "Total Field", char channel = 'P') {
    run.openTournament(players);
    test::KeptChannel ch;
    ReportRequest r;
    r.competition = competition;
    r.sort = sort;
    r.flightText = flight;
    r.channel = channel;
    rpt(run.state, ch, r);
    return ch;
  }
  std::vector<PlayerRecord> players;
  test::Started run;
};

TEST_F(SeasonTest, StandardOnGrossWithThirteenRoundColumns) {
  const Lines expected = {
      "  TEEBROOK",
      "  STANDARD-M  TOTAL FIELD  06-13-2026",
      kHeader1,
      kHeader2,
      "    1      DUNN DI",
      "           75  76  77                                            228   213",
      "    2      ADAMS AL",
      "           80  82      78  81                                    321   281",
      "    3      BAKER BO",
      "           90  92  88  91  89                                    450   200",
  };
  // Gross sort puts DUNN (228) before ADAMS (321) and BAKER (450). ADAMS's missed third round
  // prints as a blank column.
  const auto ch = report(mrrpt, 1, 1);
  EXPECT_EQ(ch.lines(), expected);
  EXPECT_TRUE(ch.document.pages[0].lines()[4].runs()[0].bold);
  EXPECT_EQ(ch.document.pages[0].lines()[5].runs().back(), (teebrook::Run{"    228   213", true}));

  // Fourteen rounds recorded: two lines of thirteen rounds each.
  for (std::size_t k = 5; k < 14; ++k) players[0].roundGross[k] = 70 + static_cast<double>(k);
  // Slots 5 to 13 get 75 to 83, but the season sums are not updated, so the totals stay 321 and
  // 281.
  players[0].roundsRecorded = 14;
  const Lines lines = report(mrrpt, 1, 1).lines();
  // Thirteen lines are four heading lines plus three for each of the three players, not just for
  // ADAMS.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[8], "           80  82      78  81  75  76  77  78  79  80  81  82");
  // The thirteenth round column line holds only 83 (slot 13), and the totals follow it on that
  // same line.
  EXPECT_EQ(lines[9], "           83                                                    321   281");
}

TEST_F(SeasonTest, APageBreaksAfterTheLineThatEndsAt58) {
  players.clear();
  for (int i = 0; i < 30; ++i)
    players.push_back(seasonPlayer("P" + std::to_string(100 + i), "X", 1, 0, {70 + i}, {70 + i}));
  // Each player's round is 70 plus the player's number, so P125's round is 95 and is pushed to the
  // second page after a blank line and the two headers.
  const auto ch = report(mrrpt, 1, 1);
  ASSERT_EQ(ch.document.pages.size(), 2u);
  EXPECT_EQ(ch.document.pages[0].lines().size(), 55u);  // the title and 51 lines: 26 names, 25 rounds
  EXPECT_EQ(ch.document.pages[0].lines().back().text(), "   26      P125 X");
  const auto& next = ch.document.pages[1].lines();
  EXPECT_EQ(next[0].text(), "");
  EXPECT_EQ(next[1].text(), kHeader1);
  EXPECT_EQ(next[2].text(), kHeader2);
  EXPECT_EQ(next[3].text().substr(0, 13), "           95");  // P125's rounds
}

TEST_F(SeasonTest, AllFlightsOnNetWithFlightTotals) {
  const Lines expected = {
      "  TEEBROOK",
      "  STANDARD-M  ALL FLIGHTS  06-13-2026",
      kHeader1,
      kHeader2,
      "        1  DUNN DI",
      "           70  71  72                                            228   213",
      "        2  ADAMS AL",
      "           70  72      68  71                                    321   281",
      "   Total                                                         549   494",
      "   Flight # 2",
      "        1  BAKER BO",
      "           40  42  38  41  39                                    450   200",
      "   Total                                                         450   200",
  };
  // Net sort by flight: DUNN's 213 comes before ADAMS's 281, and the round columns show net
  // scores. Flight 1's total is 228+321 = 549 gross and 213+281 = 494 net.
  const auto ch = report(mrrpt, 1, 2, "All Flights");
  EXPECT_EQ(ch.lines(), expected);
  // The total leaves bold on, so the separator after it is bold too.
  EXPECT_TRUE(ch.document.pages[0].lines()[9].runs()[0].bold);

  // In the grid, IC shows N for DUNN, and HC is left empty for this competition.
  const auto grid = report(mrrpt, 1, 2, "All Flights", 'D');
  EXPECT_EQ(grid.grid->text(),
            "Net Sort - Standard-M  All Flights\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t1\t DUNN DI\tN\t228\t\t213\n"
            "\t2\t ADAMS AL\tY\t321\t\t281\n"
            "\t\t Total\t\t549\t\t494\n"
            "\t\t Flight # 2\t\t\t\t\n"
            "\t1\t BAKER BO\tY\t450\t\t200\n"
            "\t\t Total\t\t450\t\t200\n");
}

TEST_F(SeasonTest, CallawayAndQuotaPointsTotals) {
  players[0].seasonCallaway = 290;
  players[1].seasonCallaway = 280;
  // Quota Points: the most points first, players in competition only.
  players[0].seasonPointsGross = 30;
  players[0].seasonPointsNet = 40;
  players[1].seasonPointsGross = 36;
  players[1].seasonPointsNet = 56;
  players[3].seasonPointsGross = 44;
  // Only ADAMS is listed in flight 1, with gross 321 and his season Callaway of 290 in the NT
  // column.
  EXPECT_EQ(report(mrrpt, 2, 2, " 1", 'D').grid->text(),
            "Net Sort - Callaway-M   Flight 1\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t1\t ADAMS AL\tY\t321\t\t290\n");
  // Both GR and NT come from the season quota points. Gross sort puts BAKER's 36 before ADAMS's
  // 30.
  EXPECT_EQ(report(mrrpt, 4, 1, "Total Field", 'D').grid->text(),
            "Gross Sort - Quota Points-M Total Field\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "1\t\t BAKER BO\tY\t36\t\t56\n"
            "2\t\t ADAMS AL\tY\t30\t\t40\n");
  // The printed net sort also puts BAKER first, since his 56 beats ADAMS's 40.
  const Lines quota = report(mrrpt, 4, 2).lines();
  EXPECT_EQ(quota[1], "  QUOTA POINTS-M TOTAL FIELD  06-13-2026");
  EXPECT_EQ(quota[4], "        1  BAKER BO");
}

// ADAMS's nonzero hidden rounds are 35, 33, 38, 31 and 36. The best four lowest are 31+33+35+36 =
// 135, from rounds that grossed 76+78+80+82 = 316. The 0 round is skipped.
TEST_F(SeasonTest, HiddenHoleCountsTheBestRoundsAndKeepsTheGrossTotal) {
  PlayerRecord& a = players[0];
  a.roundHidden = {35, 0, 33, 38, 31, 36};
  a.roundGross = {80, 0, 78, 84, 76, 82};
  a.roundsRecorded = 6;
  a.seasonGross = 400.3;
  a.seasonHidden = 173;
  a.grossTotal = 77;  // this week's round: the recount applies
  // BAKER has no round this week and keeps his stored totals.
  players[1].roundHidden = {40, 38, 0, 37, 35};
  players[1].seasonHidden = 150;
  players[3].seasonHidden = 100;  // out of competition: not ranked
  players[3].grossTotal = 70;
  // This is read when the report runs; it is not part of the player records that report() reopens.
  run.state.settings.seasonBestN = 4;
  const Lines expected = {
      "  TEEBROOK",
      "   HIDDEN HOLE-M  FLIGHT ALL 06-13-2026",
      kHeader1,
      kHeader2,
      "        1  ADAMS AL",
      "           31  33  35  36                                        316   135",
      "        2  BAKER BO",
      "           35  37  38  40                                        450   150",
  };
  EXPECT_EQ(report(mrhhrpt, 5, 2, "All Flights").lines(), expected);
  // Reading the records back shows the report writes its recount into seasonHidden and leaves the
  // other stored season totals as they were.
  auto stored = run.players();
  EXPECT_EQ(stored[0].seasonHidden, 135);
  EXPECT_DOUBLE_EQ(stored[0].seasonGross, 400.3);  // the Standard season is left alone
  EXPECT_EQ(stored[1].seasonHidden, 150);
  EXPECT_EQ(stored[3].seasonHidden, 100);

  // One flight ends with its totals.
  const Lines flight2 = report(mrhhrpt, 5, 2, " 2").lines();
  EXPECT_EQ(flight2[1], "   HIDDEN HOLE-M  FLIGHT 2 06-13-2026");
  ASSERT_EQ(flight2.size(), 7u);
  EXPECT_EQ(flight2[6], "                                                                  450   150");
  EXPECT_EQ(report(mrhhrpt, 5, 2, " 1", 'D').grid->text(),
            "Net Sort -  Hidden Hole-M  Flight 1\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t1\t ADAMS AL\tY\t316\t\t135\n"
            "\t\tTotal\t\t316\t\t135\n");

  // No number of rounds to count: a beep and nothing else.
  run.state.settings.seasonBestN = 0;
  const auto none = report(mrhhrpt, 5, 2);
  EXPECT_FALSE(none.printed);
  EXPECT_EQ(run.fakes.feedback.beeps, 1);
}

TEST(SeasonReports, BestHiddenRounds) {
  PlayerRecord p;
  for (std::size_t k = 0; k < 14; ++k) {
    // The hidden scores run from 40 down to 27, so the best thirteen leave out the 40. front()
    // being 27 shows the counted rounds start with the lowest.
    p.roundHidden[k] = static_cast<Int>(40 - k);
    p.roundGross[k] = 80;
  }
  EXPECT_EQ(bestHiddenRounds(p, 13).counted.size(), 13u);
  EXPECT_EQ(bestHiddenRounds(p, 13).counted.front(), 27);
  EXPECT_EQ(bestHiddenRounds(p, 30).counted.size(), 14u);  // fewer rounds than asked: all of them
  // Asking for more rounds than exist counts all fourteen, so the gross is 14 × 80 = 1120.
  EXPECT_EQ(bestHiddenRounds(p, 30).gross, 14 * 80);
}

// Places alternate between the next-best gross and the next-best net, and each player is placed
// once. DUNN takes gross 1 (228), BAKER net 1 (200), and ADAMS gross 2 (321).
TEST_F(SeasonTest, GrossAndNetPlacesInTurn) {
  const Lines expected = {
      "   TEEBROOK",
      "   STANDARD-M  TOTAL FIELD  06-13-2026",
      kHeader1,
      kHeader2,
      "    1      DUNN DI",
      "           75  76  77                                            228   213",
      "        1  BAKER BO",
      "           90  92  88  91  89                                    450   200",
      "    2      ADAMS AL",
      "           80  82      78  81                                    321   281",
  };
  EXPECT_EQ(report(mrgnrpt, 1, 3).lines(), expected);
  // The grid writes first names first and fills HC with each player's handicap.
  EXPECT_EQ(report(mrgnrpt, 1, 3, "Total Field", 'D').grid->text(),
            "Gross/Net Sort -  Standard-M  Total Field\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "1\t\t DI DUNN\tN\t228\t5\t213\n"
            "\t1\t BO BAKER\tY\t450\t20\t200\n"
            "2\t\t AL ADAMS\tY\t321\t10\t281\n");

  // All Flights: a separator of three lines before every flight but the first.
  const Lines all = report(mrgnrpt, 1, 3, "All Flights").lines();
  EXPECT_EQ(all[1], "   STANDARD-M  ALL FLIGHTS  06-13-2026");
  ASSERT_EQ(all.size(), 13u);
  EXPECT_EQ(all[4], "    1      DUNN DI");
  EXPECT_EQ(all[6], "        1  ADAMS AL");
  EXPECT_EQ((Lines{all[8], all[9], all[10], all[11]}),
            (Lines{" ", "   Flight 2", " ", "    1      BAKER BO"}));
  // Fourteen rounds: rounds 0 to 12, then 13 to 15 on a second line.
  for (std::size_t k = 5; k < 16; ++k) players[0].roundGross[k] = 70 + static_cast<double>(k);
  players[0].roundsRecorded = 14;
  const Lines lines = report(mrgnrpt, 1, 3).lines();
  ASSERT_EQ(lines.size(), 13u);  // every player's rounds take two lines
  EXPECT_EQ(lines[11], "           80  82      78  81  75  76  77  78  79  80  81  82");
  EXPECT_EQ(lines[12], "           83  84  85                                            321   281");
}

// GR is the season gross and NT seasonHidden. HC shows hiddenHandicap, which is 0 for ADAMS
// because it is never set, and 6 for BAKER. DUNN, out of competition, is left out.
TEST_F(SeasonTest, HiddenHoleGrossNetRanksPlayersInCompetition) {
  players[0].seasonHidden = 281;
  players[1].seasonHidden = 150;
  players[1].hiddenHandicap = 6;
  players[3].seasonHidden = 100;  // out of competition
  const auto grid = report(mrgnrpt, 5, 3, "Total Field", 'D');
  EXPECT_EQ(grid.grid->text(),
            "Gross/Net Sort -  Hidden Hole-M Total Field\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "1\t\t AL ADAMS\tY\t321\t0\t281\n"
            "\t1\t BO BAKER\tY\t450\t6\t150\n");
}

TEST_F(SeasonTest, NoPlayersNoOutput) {
  players.clear();
  // With no records, none of the three printers prints or builds a grid.
  for (auto rpt : {mrrpt, mrhhrpt, mrgnrpt}) {
    const auto ch = report(rpt, 1, 1);
    EXPECT_FALSE(ch.printed);
    EXPECT_FALSE(ch.grid);
  }
}

}  // namespace
}  // namespace teebrook
