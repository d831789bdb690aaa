#include "results/skins_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

TEST(Skins, TheOneLowestScoreWinsTheHole) {
  struct Case {
    const char* what;
    std::vector<int> scores;  // one player each, on hole 1
    int winner;               // index into scores, -1 for none
  };
  const Case cases[] = {
      {"a shared lowest score wins nothing", {4, 3, 5, 3}, -1},
      {"4, 4 and 3: the 3", {4, 4, 3}, 2},
      {"a lone player with a score", {6}, 0},
      {"no scores entered", {0, 0}, -1},
      {"0 and below never win", {0, -1, 5}, 2},
      {"19 never wins", {19, 19}, -1},
      {"19 against 20", {20, 19}, -1},
      {"18 wins against 19", {19, 18}, 1},
  };
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players;
    for (int v : c.scores) {
      PlayerRecord p;
      p.holeScores[0] = static_cast<Int>(v);
      p.netHoleScores[0] = static_cast<Int>(v);
      players.push_back(p);
    }
    std::vector<int> section(players.size());
    for (std::size_t i = 0; i < section.size(); ++i) section[i] = static_cast<int>(i) + 1;
    // The order the players are visited in never changes the winner.
    do {
      for (bool net : {false, true}) {
        const std::vector<Skin> won = skins(players, section, net);
        if (c.winner < 0) {
          EXPECT_TRUE(won.empty()) << c.what;
        } else {
          EXPECT_EQ(won, (std::vector<Skin>{{1, c.winner + 1, c.scores[static_cast<std::size_t>(c.winner)]}}))
              << c.what;
        }
      }
    } while (std::next_permutation(section.begin(), section.end()));
  }
}

// ADAMS (flight 1), BAKER (flight 3), COLE (flight 1, out of competition, 1 on every hole) and
// DAVIS (flight 0) on holes 1 to 4; the net scores are stored ones that no handicap would give.
struct SkinsReport : ::testing::Test {
  SkinsReport() {
    auto player = [](const char* last, const char* first, int flight, std::array<Int, 4> gross,
                     std::array<Int, 4> net) {
      PlayerRecord p = test::makePlayer(last, first);
      p.flight = static_cast<Int>(flight);
      std::copy(gross.begin(), gross.end(), p.holeScores.begin());
      std::copy(net.begin(), net.end(), p.netHoleScores.begin());
      for (Int v : gross) p.grossTotal += v;
      return p;
    };
    std::vector<PlayerRecord> ps = {player("ADAMS", "AL", 1, {3, 4, 5, 19}, {3, 3, 4, 0}),
                                    player("BAKER", "BO", 3, {4, 4, 4, 20}, {4, 3, 3, 0}),
                                    player("COLE", "CY", 1, {1, 1, 1, 1}, {1, 1, 1, 1}),
                                    player("DAVIS", "DI", 0, {5, 5, 5, 0}, {4, 4, 2, 0})};
    ps[2].inCompetition = "N";
    run.openTournament(ps);
    loadIndexes(run.state);
  }
  test::KeptChannel report(int sort, const char* flight, char channel = 'P') {
    test::KeptChannel ch;
    ReportRequest r;
    r.competition = 3;
    r.sort = sort;
    r.flightText = flight;
    r.channel = channel;
    skinrpt(run.state, ch, r);
    return ch;
  }
  test::Started run;
};

const std::string kHeader1 = "  HOLE  NAME                                 GRS    NET";
const std::string kHeader2 = "  ----  ----                                 ---    ---";

TEST_F(SkinsReport, PrintedPages) {
  // The field on gross: hole 2 is shared, hole 4 has only a 19 and a 20, COLE's 1s do not count.
  Lines expected = {
      "  TEEBROOK",
      "  SKINS TOTAL FIELD  06-13-2026",
      kHeader1,
      kHeader2,
      "    1   ADAMS AL                              3",
      "    3   BAKER BO                              4",
  };
  test::KeptChannel ch = report(1, "Total Field");
  EXPECT_EQ(ch.lines(), expected);
  EXPECT_TRUE(ch.document.pages[0].lines()[3].runs()[0].bold);
  EXPECT_FALSE(ch.document.pages[0].lines()[4].runs()[0].bold);

  // On net: the stored nets as they are; a net 0 never wins.
  expected = {
      "  TEEBROOK",
      "  SKINS  FLIGHT 1  06-13-2026",
      kHeader1,
      kHeader2,
      "    1   ADAMS AL                                     3",
      "    2   ADAMS AL                                     3",
      "    3   ADAMS AL                                     4",
  };
  EXPECT_EQ(report(2, " 1").lines(), expected);

  // Every flight: flight 2 has nobody but gets its separator; DAVIS (flight 0) is in no flight.
  expected = {
      "  TEEBROOK",
      "  SKINS ALL FLIGHTS  06-13-2026",
      kHeader1,
      kHeader2,
      "    1   ADAMS AL                              3",
      "    2   ADAMS AL                              4",
      "    3   ADAMS AL                              5",
      " ",
      "   Flight 2",
      " ",
      "   Flight 3",
      "    1   BAKER BO                              4",
      "    2   BAKER BO                              4",
      "    3   BAKER BO                              4",
  };
  EXPECT_EQ(report(1, "All Flights").lines(), expected);
}

TEST_F(SkinsReport, GridRows) {
  test::KeptChannel ch = report(2, "Total Field", 'D');
  ASSERT_TRUE(ch.grid);
  EXPECT_FALSE(ch.printed);
  EXPECT_EQ(ch.grid->text(),
            "Net Skins Competition   Total Field\n"
            "Hol\tHol\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t1\t ADAMS AL\tY\t\t\t3\n"
            "\t3\t DAVIS DI\tY\t\t\t2\n");

  ch = report(1, "All Flights", 'D');
  EXPECT_EQ(ch.grid->text(),
            "Gross Skins Competition \n"
            "Hol\tHol\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "1\t\t ADAMS AL\tY\t3\t\t\n"
            "2\t\t ADAMS AL\tY\t4\t\t\n"
            "3\t\t ADAMS AL\tY\t5\t\t\n"
            "\t\t\t\t\t\t\n"
            "\t\t Flight 2\t\t\t\t\n"
            "\t\t\t\t\t\t\n"
            "\t\t Flight 3\t\t\t\t\n"
            "1\t\t BAKER BO\tY\t4\t\t\n"
            "2\t\t BAKER BO\tY\t4\t\t\n"
            "3\t\t BAKER BO\tY\t4\t\t\n");
  EXPECT_EQ(report(1, " 3", 'D').grid->caption, "Gross Skins Competition   Flight 3");
}

TEST_F(SkinsReport, ManyFlightsRunOnToFurtherPages) {
  // 40 flights of one player each: 18 holes won in each, far more lines than a page holds.
  std::vector<PlayerRecord> ps;
  for (int f = 1; f <= 40; ++f) {
    PlayerRecord p = test::makePlayer("P" + std::to_string(f));
    p.flight = static_cast<Int>(f);
    p.holeScores.fill(4);
    ps.push_back(p);
  }
  run.openTournament(ps, "MANY.TNT");
  loadIndexes(run.state);
  const test::KeptChannel ch = report(1, "All Flights");
  std::size_t lines = 0;
  for (const auto& page : ch.document.pages) {
    EXPECT_LE(page.lines().size(), 57u);  // never past the bottom edge
    lines += page.lines().size();
  }
  EXPECT_EQ(lines, 4u + 40 * 18 + 39 * 2);
  // No headers are repeated: the second page goes straight on.
  ASSERT_GE(ch.document.pages.size(), 2u);
  EXPECT_NE(ch.document.pages[1].lines()[0].text(), " ");
  EXPECT_NE(ch.document.pages[1].lines()[0].text().find("P"), std::string::npos);
}

TEST_F(SkinsReport, EmptyFile) {
  run.openTournament({}, "EMPTY.TNT");
  loadIndexes(run.state);
  test::KeptChannel ch = report(1, "Total Field");
  EXPECT_FALSE(ch.printed);
  EXPECT_EQ(run.fakes.feedback.beeps, 0);
  ch = report(1, "All Flights", 'D');
  EXPECT_FALSE(ch.grid);
  EXPECT_EQ(run.fakes.feedback.beeps, 1);
}

}  // namespace
}  // namespace teebrook
