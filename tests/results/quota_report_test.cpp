#include "results/quota_report.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

TEST(QuotaPoints, PointsOfAHole) {
  struct Case {
    const char* what;
    std::array<Int, 6> values;  // pointValues
    float tripleBogey;
    std::vector<std::pair<int, int>> overParPoints;
  };
  const Case cases[] = {
      {"the default table",
       {},
       0,
       {{-4, 0}, {-3, 5}, {-2, 4}, {-1, 3}, {0, 2}, {1, 1}, {2, 0}, {3, 0}, {6, 0}}},
      {"a negative triple bogey, rounded", {}, -1.5f, {{3, -2}, {5, -2}, {2, 0}}},
      {"triple bogey halves go to even", {}, 2.5f, {{3, 2}, {-4, 0}}},
      {"a custom table with only double bogey set",
       {1, 0, 0, 0, 0, 0},
       0.5f,
       {{2, 1}, {1, 0}, {0, 0}, {-1, 0}, {3, 0}}},
      {"a custom table",
       {1, 2, 4, 8, 16, 32},
       0,
       {{-4, 0}, {-3, 32}, {-2, 16}, {-1, 8}, {0, 4}, {1, 2}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SettingsRecord s;
    s.pointValues = c.values;
    s.tripleBogeyPoints = c.tripleBogey;
    const PointsTable t = pointsTable(s);
    for (const auto& [overPar, points] : c.overParPoints)
      EXPECT_EQ(holePoints(t, overPar), points) << c.what << " " << overPar;
  }
  // Par-4 holes played 3, 4, 5, 6 and 7, the rest not played.
  SettingsRecord s;
  s.tripleBogeyPoints = -1;
  std::array<Int, 18> scores{3, 4, 5, 6, 7}, pars;
  pars.fill(4);
  EXPECT_EQ(roundPoints(pointsTable(s), scores, pars), 3 + 2 + 1 + 0 - 1);
}

// Par the course's pars on every hole but those changed; the gross total carries a tie-break.
PlayerRecord player(const char* last, const char* first, int flight, int handicap,
                    std::vector<std::pair<int, int>> changes, double fraction) {
  PlayerRecord p = test::makePlayer(last, first, handicap);
  p.flight = static_cast<Int>(flight);
  p.holeScores = test::makeCourse().menPars;
  for (auto [hole, score] : changes)
    p.holeScores[static_cast<std::size_t>(hole - 1)] = static_cast<Int>(score);
  p.netHoleScores = p.holeScores;
  for (Int v : p.holeScores) p.grossTotal += v;
  p.grossTotal += fraction;
  return p;
}

// On the default table with a triple bogey worth -1 (par 2, birdie 3, bogey 1 ...):
//   1 ADAMS  f1 one birdie                              37 points, gross 71
//   2 BAKER  f2 all bogeys (nets: all pars)             18 (net 36), gross 90
//   3 COLE   f1 a bogey and a birdie                    36, gross 72.1
//   4 DAVIS  f1 four birdies and a quadruple bogey      37, gross 72.2
//   5 EVANS  f1 all triple bogeys                      -18
//   6 FOX    f1 out of competition, a fine round        not scored
//   7 GRAY   f2 a lady: 5 on hole 1, her par            36, gross 73
//   8 HILL      out of competition, no round
// Groups: 1 = ADAMS, BAKER (slot 7, among group 2's), FOX; 2 = COLE, DAVIS; 3 = EVANS;
// 4 = HILL alone.
struct QuotaReport : ::testing::Test {
  QuotaReport() {
    CourseRecord c = test::makeCourse();
    c.ladiesPars[0] = 5;
    run.useCourse(c);
    std::vector<std::pair<int, int>> bogeys, triples;
    for (int h = 1; h <= 18; ++h) {
      bogeys.push_back({h, c.menPars[static_cast<std::size_t>(h - 1)] + 1});
      triples.push_back({h, c.menPars[static_cast<std::size_t>(h - 1)] + 3});
    }
    std::vector<PlayerRecord> ps = {
        player("ADAMS", "AL", 1, 10, {{1, 3}}, 0.1),
        player("BAKER", "BO", 2, 20, bogeys, 0.1),
        player("COLE", "CY", 1, 5, {{2, 6}, {3, 2}}, 0.1),
        player("DAVIS", "DI", 1, 8, {{1, 3}, {2, 4}, {3, 2}, {4, 3}, {5, 8}}, 0.2),
        player("EVANS", "ED", 1, 30, triples, 0.1),
        player("FOX", "FAY", 1, 2, {{1, 2}}, 0.3),
        player("GRAY", "GI", 2, 12, {{1, 5}}, 0.1),
        test::makePlayer("HILL", "HAL", 4),
    };
    ps[1].netHoleScores = c.menPars;
    ps[5].inCompetition = "N";
    ps[5].pointsGross = 5;
    ps[5].pointsNet = 4;
    ps[6].sex = 1;
    ps[7].inCompetition = "N";
    ps[7].flight = 0;
    ps[7].pointsGross = 20;
    const int groups[][3] = {{1, 1, 1}, {1, 7, 2}, {2, 5, 1}, {2, 6, 2},
                             {3, 9, 1}, {1, 3, 3}, {0, 0, 0}, {4, 13, 1}};
    for (std::size_t i = 0; i < ps.size(); ++i) {
      ps[i].groupNumber = static_cast<Int>(groups[i][0]);
      ps[i].groupSlot = static_cast<Int>(groups[i][1]);
      ps[i].groupPosition = static_cast<Int>(groups[i][2]);
    }
    run.state.settings.tripleBogeyPoints = -1;
    run.openTournament(ps);
    loadIndexes(run.state);
  }
  test::KeptChannel report(int sort, const char* flight, char channel = 'P', bool groups = false) {
    test::KeptChannel ch;
    ReportRequest r;
    r.competition = 4;
    r.sort = sort;
    r.flightText = flight;
    r.channel = channel;
    groups ? qgrprpt(run.state, ch, r) : qptrpt(run.state, ch, r);
    return ch;
  }
  test::Started run;
};

const std::string kTitle1 = "   GR  NT NAME                              GRS  HCP  NET";
const std::string kTitle2 = "  --- --- ----                              ---  ---  ---";
const std::string kHeader1 = "   GR  NT NAME                              GRS    NET";
const std::string kHeader2 = "  --- --- ----                              ---    ---";

TEST_F(QuotaReport, PointsAreStoredForCompetingPlayersWithARound) {
  const std::vector<PlayerRecord> before = run.players();
  std::vector<PlayerRecord> ps = before;
  const auto ranking = qpoints(run.state, ps, false);
  // Equal points stay in gross order: ADAMS (71) before DAVIS (72.2), COLE (72.1) before GRAY (73.1).
  EXPECT_EQ(ranking, (std::vector<RankedPoints>{{1, 37}, {4, 37}, {3, 36}, {7, 36}, {2, 18}, {5, -18}}));
  const std::vector<PlayerRecord> stored = run.players();
  EXPECT_EQ(stored[4].pointsGross, -18);
  EXPECT_EQ(stored[5].pointsGross, 5);   // out of competition: as it was
  EXPECT_EQ(stored[7].pointsGross, 20);  // no round: as it was
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].pointsGross, ps[i].pointsGross) << i;
    EXPECT_EQ(stored[i].pointsNet, before[i].pointsNet) << i;  // a gross run leaves the net points
  }
  EXPECT_TRUE(run.fakes.feedback.messages.empty());

  // Nothing to change, nothing written: a file that cannot be written is no matter then.
  openTournamentFile(run.state, "TEST.TNT", RecordFile::Mode::ReadOnly);
  ps = run.players();
  qpoints(run.state, ps, false);
  EXPECT_TRUE(run.fakes.feedback.messages.empty());
  // Net points change: the failed write is reported, and the ranking still comes out.
  EXPECT_EQ(qpoints(run.state, ps, true).front(), (RankedPoints{1, 37}));
  ASSERT_EQ(run.fakes.feedback.messages.size(), 1u);
  EXPECT_EQ(run.fakes.feedback.messages[0].text.rfind("The points could not be saved: ", 0), 0u);
  EXPECT_EQ(run.fakes.feedback.messages[0].title, "Attention");
}

TEST_F(QuotaReport, IndividualPrintedPages) {
  Lines expected = {
      "  TEEBROOK",
      "  QUOTA POINTS  TOTAL FIELD; 06-13-2026",
      kTitle1,
      kTitle2,
      "    1     ADAMS AL                           37   10",
      "    2     DAVIS DI                           37    8",
      "    3     COLE CY                            36    5",
      "    4     GRAY GI                            36   12",
      "    5     BAKER BO                           18   20",
      "          TOTAL                             164",
  };
  EXPECT_EQ(report(1, "Total Field").lines(), expected);

  expected = {
      "  TEEBROOK",
      "  QUOTA POINTS  ALL FLIGHTS; 06-13-2026",
      kTitle1,
      kTitle2,
      "",
      "    1     ADAMS AL                           37   10",
      "    2     DAVIS DI                           37    8",
      "    3     COLE CY                            36    5",
      "          TOTAL                             110",
      "   Flight # 2",
      "    1     GRAY GI                            36   12",
      "    2     BAKER BO                           18   20",
      "          TOTAL                              54",
  };
  EXPECT_EQ(report(1, "All Flights").lines(), expected);

  // On net BAKER's nets are pars: 36, after GRAY on gross order.
  expected = {
      "  TEEBROOK",
      "  QUOTA POINTS   FLIGHT 2; 06-13-2026",
      kTitle1,
      kTitle2,
      "        1 GRAY GI                                 12   36",
      "        2 BAKER BO                                20   36",
      "          TOTAL                                     72",
  };
  EXPECT_EQ(report(2, " 2").lines(), expected);
}

TEST_F(QuotaReport, IndividualGridRows) {
  test::KeptChannel ch = report(2, "All Flights", 'D');
  ASSERT_TRUE(ch.grid);
  EXPECT_EQ(ch.grid->text(),
            "Net Quota Points  All Flights\n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t1\t ADAMS AL\tY\t\t10\t37\n"
            "\t2\t DAVIS DI\tY\t\t8\t37\n"
            "\t3\t COLE CY\tY\t\t5\t36\n"
            "\t\t Total\t\t\t\t110\n"
            "\t\t Flight # 2\t\t\t\t\n"
            "\t1\t GRAY GI\tY\t\t12\t36\n"
            "\t2\t BAKER BO\tY\t\t20\t36\n"
            "\t\t Total\t\t\t\t72\n");
  // A flight where nobody has a point: no total row.
  ch = report(1, " 4", 'D');
  EXPECT_EQ(ch.grid->text(), "Gross Quota Points   Flight 4\nGR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n");
}

TEST_F(QuotaReport, GroupReport) {
  // Group 2 (36 + 37) before group 1 (37 + 18; FOX's stored 5 is listed but not counted); EVANS's
  // group 3 totals -18 and HILL's group 4 has nobody competing.
  Lines expected = {
      "  TEEBROOK",
      "  QUOTA POINTST   06-13-2026",
      kHeader1,
      kHeader2,
      "          COLE CY                            36",
      "          DAVIS DI                           37",
      "   2      SUMMARY",
      "                                             73",
      "",
      "          ADAMS AL                           37",
      "          BAKER BO                           18",
      "          FOX FAY                             5",
      "   1      SUMMARY",
      "                                             55",
      "",
  };
  test::KeptChannel ch = report(1, "Total Field", 'P', true);
  EXPECT_EQ(ch.lines(), expected);
  const auto& summary = ch.document.pages[0].lines();
  EXPECT_TRUE(summary[6].runs()[0].bold);
  EXPECT_TRUE(summary[7].runs()[0].bold);
  EXPECT_FALSE(summary[9].runs()[0].bold);

  // On net both groups make 73: group 1 comes first in slot order, and is ranked once although
  // BAKER's slot lies among group 2's.
  ch = report(2, "All Flights", 'D', true);
  EXPECT_EQ(ch.grid->text(),
            "Net Sort -Quota PointsT \n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t\tADAMS AL          \tY\t\t\t37\n"
            "\t\tBAKER BO          \tY\t\t\t36\n"
            "\t\tFOX FAY         \tN\t\t\t4\n"
            "\t\tSUMMARY GROUP  1\t \t\t  \t73\n"
            "\t\t\t\t\t\t\n"
            "\t\tCOLE CY          \tY\t\t\t36\n"
            "\t\tDAVIS DI          \tY\t\t\t37\n"
            "\t\tSUMMARY GROUP  2\t \t\t  \t73\n");
  EXPECT_EQ(run.players()[1].pointsNet, 36);
}

TEST_F(QuotaReport, EveryGroupOfALargeFileOnPagesWithTheirHeaders) {
  // 400 foursomes of one player each: far more groups than the old lists held.
  std::vector<PlayerRecord> ps;
  for (int g = 1; g <= 400; ++g) {
    PlayerRecord p = player("P", std::to_string(g).c_str(), 1, 0, {{1, 3}}, g * 0.001);
    p.groupNumber = static_cast<Int>(g);
    p.groupSlot = static_cast<Int>((g - 1) * 4 + 1);
    p.groupPosition = 1;
    ps.push_back(p);
  }
  run.openTournament(ps, "MANY.TNT");
  loadIndexes(run.state);
  for (bool groups : {false, true}) {
    const test::KeptChannel ch = report(1, "Total Field", 'P', groups);
    int listed = 0;
    for (std::size_t page = 0; page < ch.document.pages.size(); ++page) {
      const auto& lines = ch.document.pages[page].lines();
      if (page > 0) {
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].text(), "");
        EXPECT_EQ(lines[1].text(), kHeader1);
        EXPECT_EQ(lines[2].text(), kHeader2);
      }
      EXPECT_LE(lines.size(), 50u);  // a new page after the line that ends at 53
      for (const auto& l : lines) {
        if (l.text().find(groups ? "SUMMARY" : " P ") != std::string::npos) ++listed;
      }
    }
    EXPECT_EQ(listed, 400) << groups;
  }
  const test::KeptChannel grid = report(1, "Total Field", 'D', true);
  EXPECT_EQ(grid.grid->rows[1][2], "P 1           ");  // all have 37: slot order
  EXPECT_EQ(grid.grid->rows[1199][2], "SUMMARY GROUP  400");
}

TEST_F(QuotaReport, EmptyFile) {
  run.openTournament({}, "EMPTY.TNT");
  loadIndexes(run.state);
  EXPECT_FALSE(report(1, "All Flights").printed);
  EXPECT_FALSE(report(1, "Total Field", 'D', true).grid);
  EXPECT_EQ(run.fakes.feedback.beeps, 0);
}

}  // namespace
}  // namespace teebrook
