#include "results/group_totals.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

// A grouped player with a round of 4 on every hole and `fives` fives from hole 1 on (72 + fives);
// each hole's net is one under the gross.
PlayerRecord played(int group, int fives, bool competing = true) {
  PlayerRecord p = test::makePlayer("P" + std::to_string(group));
  p.groupNumber = static_cast<Int>(group);
  p.groupSlot = static_cast<Int>(group * 4);
  p.inCompetition = competing ? "Y" : "N";
  for (std::size_t h = 0; h < 18; ++h) {
    p.holeScores[h] = static_cast<Int>(h < static_cast<std::size_t>(fives) ? 5 : 4);
    p.netHoleScores[h] = static_cast<Int>(p.holeScores[h] - 1);
  }
  p.grossTotal = 72 + fives + 0.012;
  p.netTotal = 54 + fives + 0.012;
  return p;
}
// A round entered as a total only: no hole scores.
PlayerRecord totalOnly(int group, int total) {
  PlayerRecord p = played(group, 0);
  p.holeScores = {};
  p.netHoleScores = {};
  p.grossTotal = total;
  p.netTotal = total - 10;
  return p;
}
PlayerRecord noRound(int group) {
  return totalOnly(group, 0);
}
PlayerRecord withoutSlot(PlayerRecord p) {
  p.groupSlot = 0;
  return p;
}

std::vector<int> inRecordOrder(std::size_t n) {
  std::vector<int> slots;
  for (std::size_t i = 1; i <= n; ++i) slots.push_back(static_cast<int>(i));
  return slots;
}

using Ranking = std::vector<std::pair<int, int>>;  // (group, total) from the top
Ranking ranking(const std::vector<GroupScore>& groups) {
  Ranking r;
  for (const auto& g : groups) r.emplace_back(g.number, g.total);
  return r;
}

TEST(GroupTotals, RankingTable) {
  const struct {
    const char* what;
    std::vector<PlayerRecord> players;  // in slot order unless slots are given
    std::vector<int> slots;
    GroupMode mode;
    bool net;
    Ranking expected;
  } cases[] = {
      {"Standard sums the members: 80 + 85 + 90",
       {played(1, 8), played(1, 13), played(1, 18)},
       {},
       GroupMode::Standard,
       false,
       {{1, 255}}},
      {"Standard on net hole scores",
       {played(1, 8), played(1, 13), played(1, 18)},
       {},
       GroupMode::Standard,
       true,
       {{1, 201}}},
      {"a member out of competition is not counted",
       {played(1, 8), played(1, 13, false)},
       {},
       GroupMode::Standard,
       false,
       {{1, 80}}},
      {"no empty group 1 when the walk starts elsewhere: groups without a round are not ranked",
       {played(2, 8), noRound(1), noRound(1), played(3, 0), noRound(4)},
       {},
       GroupMode::Standard,
       false,
       {{3, 72}, {2, 80}}},
      {"equal totals keep the order the groups were met in slot order",
       {played(1, 5), played(3, 5), played(2, 5), played(4, 1)},
       {2, 1, 4, 3},
       GroupMode::BestBall,
       false,
       {{4, 73}, {3, 77}, {1, 77}, {2, 77}}},
      {"a group whose members are apart in slot order is ranked once, over all of them",
       {played(1, 8), played(2, 18), played(1, 13)},
       {},
       GroupMode::Standard,
       false,
       {{2, 90}, {1, 165}}},
      {"a round entered as a total counts its total in Standard",
       {played(1, 8), totalOnly(1, 85)},
       {},
       GroupMode::Standard,
       false,
       {{1, 165}}},
      {"... and its net total on net",
       {played(1, 8), totalOnly(1, 85)},
       {},
       GroupMode::Standard,
       true,
       {{1, 137}}},
      {"Best Ball: a round entered as a total gives the group no hole",
       {totalOnly(1, 60), played(2, 18), played(2, 3)},
       {},
       GroupMode::BestBall,
       false,
       {{2, 75}}},
      {"slot entries of players no longer grouped or no longer in the file are passed over",
       {played(1, 0), withoutSlot(played(2, 0))},
       {1, 2, 9, 0},
       GroupMode::Standard,
       false,
       {{1, 72}}},
  };
  for (const auto& c : cases) {
    const auto slots = c.slots.empty() ? inRecordOrder(c.players.size()) : c.slots;
    EXPECT_EQ(ranking(groupTotals(c.players, slots, c.mode, c.net)), c.expected) << c.what;
  }
}

TEST(GroupTotals, BestBallTakesTheLowestScoreOnEachHole) {
  std::vector<PlayerRecord> g = {played(1, 0), played(1, 0), played(1, 0)};
  const int hole1[] = {4, 5, 6}, hole2[] = {5, 5, 5}, hole3[] = {20, 23, 20};
  for (std::size_t i = 0; i < 3; ++i) {
    g[i].holeScores[0] = static_cast<Int>(hole1[i]);
    g[i].holeScores[1] = static_cast<Int>(hole2[i]);
    g[i].holeScores[2] = static_cast<Int>(hole3[i]);
    for (std::size_t h = 0; h < 3; ++h) g[i].netHoleScores[h] = static_cast<Int>(g[i].holeScores[h] - 1);
  }
  g[0].holeScores[3] = 0;  // not played by one member: his 0 is no score, the others' 4 stands
  g[0].netHoleScores[3] = 0;
  g[1].holeScores[4] = 1;  // net 0 on a played hole is the best ball on net
  g[1].netHoleScores[4] = 0;
  g[2].holeScores[5] = 0;  // a hole nobody played adds nothing and shows blank
  g[2].netHoleScores[5] = 0;
  g[0].holeScores[5] = g[1].holeScores[5] = 0;

  auto gross = groupTotals(g, inRecordOrder(3), GroupMode::BestBall, false);
  ASSERT_EQ(gross.size(), 1u);
  EXPECT_EQ(gross[0].holes[0], 4);
  EXPECT_EQ(gross[0].holes[1], 5);
  EXPECT_EQ(gross[0].holes[2], 20);  // every member 20 or more: shown as 20, not added
  EXPECT_EQ(gross[0].holes[3], 4);
  EXPECT_EQ(gross[0].holes[4], 1);
  EXPECT_EQ(gross[0].holes[5], 0);
  EXPECT_EQ(gross[0].total, 4 + 5 + 4 + 1 + 12 * 4);

  const auto net = groupTotals(g, inRecordOrder(3), GroupMode::BestBall, true);
  EXPECT_EQ(net[0].holes[4], 0);
  EXPECT_EQ(net[0].total, 3 + 4 + 19 + 3 + 0 + 12 * 3);
}

// A tournament of two groups and one player outside them, rounds saved through score entry:
// group 1: ADAMS (handicap 0, 71), BAKER (36, 90, net 54), COLE (out of competition, 72);
// group 2: DAVIS (18, 72, net 54), EVANS (no round); FOX (not grouped, 72).
struct GroupReportTest : ::testing::Test {
  GroupReportTest() {
    run.useCourse(test::makeCourse());
    std::vector<PlayerRecord> ps = {test::makePlayer("ADAMS", "AL", 0),  test::makePlayer("BAKER", "BO", 36),
                                    test::makePlayer("COLE", "CY", 0),   test::makePlayer("DAVIS", "DI", 18),
                                    test::makePlayer("EVANS", "ED", 12), test::makePlayer("FOX", "FAY", 5)};
    ps[2].inCompetition = "N";
    const int group[] = {1, 1, 1, 2, 2, 0}, slot[] = {1, 2, 3, 5, 6, 0};
    for (std::size_t i = 0; i < ps.size(); ++i) {
      ps[i].groupNumber = static_cast<Int>(group[i]);
      ps[i].groupSlot = static_cast<Int>(slot[i]);
    }
    run.openTournament(ps);
    run.state.currentCourse = 1;
    bldidx(run.state);
    auto adams = test::allHoles(4);
    adams[0] = 3;
    test::saveRound(run.state, 1, adams);
    test::saveRound(run.state, 2, test::allHoles(5));
    test::saveRound(run.state, 3, test::allHoles(4));
    test::saveRound(run.state, 4, test::allHoles(4));
    test::saveRound(run.state, 6, test::allHoles(4));
  }
  test::KeptChannel report(int competition, int sort, char channel) {
    test::KeptChannel ch;
    ReportRequest r;
    r.competition = competition;
    r.sort = sort;
    r.channel = channel;
    competition == 2 || competition == 5 ? cgrprpt(run.state, ch, r) : grptot(run.state, ch, r);
    return ch;
  }
  test::Started run;
};

const std::string kHead1 = " NAME                                                               GRS HC NET";
const std::string kHead2 = " ----                                                               --- -- ---";

TEST_F(GroupReportTest, StandardGrossPrintedPage) {
  // A scratch file left by an interrupted run of an older program plays no part and is left alone.
  const std::vector<std::uint8_t> stray(40, 0);
  test::writeBytes(run.folder / "jqjqjq.txt", stray);

  const auto ch = report(1, 1, 'P');
  const Lines expected = {
      " TEEBROOK",
      "  STANDARD-G     06-13-2026",
      kHead1,
      kHead2,
      " DAVIS     D.  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  72 18  54",
      " EVANS     E.                                                           12    ",
      "   2 SUMMARY   4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  72",
      "",
      " ADAMS     A.  3  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  71     71",
      " BAKER     B.  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  90 36  54",
      " COLE      C.  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  72     72",
      "   1 SUMMARY   8  9  9  9  9  9  9  9  9  9  9  9  9  9  9  9  9  9 161",
      "",
  };
  EXPECT_EQ(ch.lines(), expected);
  // Titles, headers, totals and summaries are bold; names, scores and handicaps are not.
  const auto& l = ch.document.pages[0].lines();
  EXPECT_TRUE(l[1].runs()[0].bold);
  EXPECT_EQ(l[8].runs()[0],
            (teebrook::Run{" ADAMS     A.  3  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4", false}));
  EXPECT_EQ(l[8].runs()[1], (teebrook::Run{"  71 ", true}));
  EXPECT_EQ(l[8].runs()[2], (teebrook::Run{"  ", false}));
  EXPECT_TRUE(l[11].runs()[0].bold);
  EXPECT_EQ(l[11].runs().size(), 1u);
  EXPECT_EQ(test::readBytes(run.folder / "jqjqjq.txt"), stray);
}

TEST_F(GroupReportTest, BestBallNetPrintedAndOnTheGrid) {
  // Net, BAKER's 3s are the best ball of group 1 everywhere: 54, as DAVIS's 3s for group 2; the tie
  // keeps slot order.
  auto ch = report(6, 2, 'P');
  Lines lines = ch.lines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[1], "  BEST BALL      06-13-2026");
  EXPECT_EQ(lines[4], " ADAMS     A.  3  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  71     71");
  EXPECT_EQ(lines[5], " BAKER     B.  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  90 36  54");
  EXPECT_EQ(lines[7], "   1 SUMMARY   3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3         54");
  EXPECT_EQ(lines[11], "   2 SUMMARY   3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3  3         54");

  // Gross, ADAMS's 3 on hole 1 puts group 1 ahead: 71 against 72. Gross/Net runs as Net.
  ch = report(6, 1, 'D');
  EXPECT_EQ(ch.grid->text(),
            "Gross Sort -Best Ball \n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t\tADAMS AL          \tY\t71\t0\t71\n"
            "\t\tBAKER BO          \tY\t90\t36\t54\n"
            "\t\tCOLE CY          \tN\t72\t0\t72\n"
            "\t\tSUMMARY GROUP  1\t \t71\t \t\n"
            "\t\t\t\t\t\t\n"
            "\t\tDAVIS DI          \tY\t72\t18\t54\n"
            "\t\tEVANS ED          \tY\t0\t12\t0\n"
            "\t\tSUMMARY GROUP  2\t \t72\t \t\n");
  EXPECT_EQ(report(6, 3, 'D').grid->caption, "Net Sort -Best Ball ");
}

TEST_F(GroupReportTest, CallawayNetWithTheDoubleParReduction) {
  // ADAMS takes 8 on the par-3 third: capped at 6, a reduction of 2; T = 73, W1 = 6: D = 3 - 2 = 1,
  // net 72. BAKER: T = 90, D = 5 + 5 + 2 = 12, net 78. Group 1: 150; group 2: DAVIS's 72.
  auto adams = test::allHoles(4);
  adams[0] = 3;
  adams[2] = 8;
  test::saveRound(run.state, 1, adams);
  const auto ch = report(2, 2, 'P');
  const Lines expected = {
      " TEEBROOK",
      " CALLAWAYT     06-13-2026",
      kHead1,
      kHead2,
      " DAVIS     D.   4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  72     72",
      " EVANS     E.                                                                  ",
      "   2 SUMMARY   2                                                            72",
      "",
      " ADAMS     A.   3  4  8  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  75  1  72",
      " BAKER     B.   5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  5  90 12  78",
      " COLE      C.   4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  72     72",
      "   1 SUMMARY  1       DOUBLE PAR REDUCTION   2                             150",
      "",
  };
  EXPECT_EQ(ch.lines(), expected);
  // The figures are kept in the records.
  EXPECT_EQ(run.players()[0].callawayReduction, 2);
  EXPECT_EQ(run.players()[1].callawayHandicap, 12);

  // On gross: the rounded gross totals, and no reduction.
  const auto gross = report(2, 1, 'D');
  EXPECT_EQ(gross.grid->caption, "Gross Sort -CallawayT   ");
  EXPECT_EQ(gross.grid->rows[3][2], "SUMMARY GROUP 2");
  EXPECT_EQ(gross.grid->rows[3][4], "72");
  EXPECT_EQ(gross.grid->rows[8][2], "SUMMARY GROUP 1");
  EXPECT_EQ(gross.grid->rows[8][4], "165");
  const auto net = report(2, 2, 'D');
  EXPECT_EQ(net.grid->rows[8][2], "SUMMARY GROUP 1   RED: 2");
  EXPECT_EQ(net.grid->rows[8][5], "  ");
  EXPECT_EQ(net.grid->rows[8][6], "150");
}

TEST_F(GroupReportTest, HiddenHoleGroups) {
  // Hidden holes 2, 4 and 6 (pars 5, 4, 3) at 2 × strokes over par: ADAMS and DAVIS 1 over, handicap
  // 2, nets 69 and 70; BAKER 0 + 1 + 2 = 3 over, handicap 6, net 84. Out of competition, COLE gets none.
  run.state.settings.hiddenHoles = {2, 4, 6, 0, 0, 0};
  run.state.settings.handicapMultiplier = 2;
  const auto ch = report(5, 2, 'D');
  EXPECT_EQ(ch.grid->text(),
            "Net Sort -Hidden HoleT   \n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t\tDAVIS DI          \tY\t72\t2\t70\n"
            "\t\tEVANS ED          \tY\t0\t0\t0\n"
            "\t\tSUMMARY GROUP 2\t \t\t  \t70\n"
            "\t\t\t\t\t\t\n"
            "\t\tADAMS AL          \tY\t71\t2\t69\n"
            "\t\tBAKER BO          \tY\t90\t6\t84\n"
            "\t\tCOLE CY          \tN\t72\t0\t0\n"
            "\t\tSUMMARY GROUP 1\t \t\t  \t153\n");
  EXPECT_EQ(report(5, 1, 'P').lines()[1], " HIDDEN HOLET     06-13-2026");
}

TEST_F(GroupReportTest, LongReportsRepeatTheirHeadersAndNoPlayersGiveNothing) {
  std::vector<PlayerRecord> many;
  for (int i = 0; i < 60; ++i) many.push_back(played(i / 4 + 990, i % 5));  // groups 990 to 1004
  for (int i = 0; i < 60; ++i) many[static_cast<std::size_t>(i)].groupSlot = static_cast<Int>(i + 1);
  run.openTournament(many, "MANY.TNT");
  bldidx(run.state);
  const auto ch = report(6, 1, 'P');
  ASSERT_EQ(ch.document.pages.size(), 2u);
  EXPECT_EQ(ch.document.pages[0].lines().size(), 50u);  // lines end at 4 to 53: the break follows 53
  const auto& next = ch.document.pages[1].lines();
  EXPECT_EQ(next[0].text(), "");
  EXPECT_EQ(next[1].text(), "   NAME                                                             GRS HC NET");
  EXPECT_EQ(next[2].text(), "   ----                                                             --- -- ---");
  const std::string text = ch.document.text();
  std::size_t summaries = 0;
  for (auto at = text.find("SUMMARY"); at != std::string::npos; at = text.find("SUMMARY", at + 1))
    ++summaries;
  EXPECT_EQ(summaries, 15u);  // each group once
  // Four-digit group numbers keep the summary's columns: the total ends under "GRS".
  EXPECT_NE(text.find("\n1004 SUMMARY   5  4  4"), std::string::npos);
  for (const auto& page : ch.document.pages) {
    for (const auto& line : page.lines()) {
      if (line.text().find("SUMMARY") != std::string::npos) {
        EXPECT_EQ(line.text().size(), 71u) << line.text();
      }
    }
  }

  run.openTournament({}, "EMPTY.TNT");
  bldidx(run.state);
  for (const int c : {1, 2}) {
    const auto none = report(c, 1, 'P');
    EXPECT_FALSE(none.printed);
    EXPECT_FALSE(none.grid);
  }
}

}  // namespace
}  // namespace teebrook
