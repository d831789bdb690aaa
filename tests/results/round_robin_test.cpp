#include "results/round_robin.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

// A player of the round robin with a round of 18 equal holes (0: no round), in the given slot.
PlayerRecord robinPlayer(const std::string& last, const std::string& first, int handicap, double gross,
                         int slot) {
  PlayerRecord p = test::makePlayer(last, first, handicap);
  const int hole = static_cast<int>(gross) / 18;
  if (gross > 0) {
    p.holeScores.fill(static_cast<Int>(hole));
    p.holeScores[0] = static_cast<Int>(static_cast<int>(gross) - 17 * hole);
    for (std::size_t h = 0; h < 18; ++h) p.netHoleScores[h] = static_cast<Int>(p.holeScores[h] - (h < 10));
  }
  p.grossTotal = gross;
  p.netTotal = gross > 0 ? gross - handicap : 0;
  p.groupSlot = static_cast<Int>(slot);
  p.groupNumber = static_cast<Int>(slot > 0 ? (slot - 1) / 4 + 1 : 0);
  p.groupPosition = static_cast<Int>(slot > 0 ? (slot - 1) % 4 + 1 : 0);
  return p;
}

struct RoundRobinTest : ::testing::Test {
  // Writes the players, the round robin of the given size in every record, and builds the slot lists.
  void open(std::vector<PlayerRecord> players, int size) {
    for (auto& p : players) p.robinSize = static_cast<Int>(size);
    run.openTournament(players);
    loadIndexes(run.state);
  }
  test::KeptChannel report(RobinMode mode, char channel = 'P', int sort = 1, bool add = false) {
    test::KeptChannel ch;
    ReportRequest r;
    r.competition = 7;
    r.sort = sort;
    r.channel = channel;
    r.addToTotals = add;
    rrobin(run.state, ch, r, mode);
    return ch;
  }
  test::Started run;
};

TEST_F(RoundRobinTest, MatchPointsOfOnePair) {
  struct Case {
    double grossA, grossB;
    int sort;  // 1 gross, 2 net (handicaps 10 and 0)
    float pointsA, pointsB;
  } cases[] = {
      {72, 75, 1, 1, 0},
      {74, 74, 1, 0.5f, 0.5f},
      {71.6, 72.4, 1, 0.5f, 0.5f},  // both round to 72
      {72.5, 71.5, 1, 0.5f, 0.5f},  // halves to even: 72 and 72
      {80, 75, 2, 1, 0},            // net 70 against 75
      {0, 80, 1, 0, 1},             // no round loses to a round
      {80, 0, 2, 1, 0},
      {0, 0, 1, 0, 0},  // neither played: no points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grossA) + " v " + std::to_string(c.grossB));
    open({robinPlayer("ADAMS", "AL", 10, c.grossA, 1), robinPlayer("BAKER", "BO", 0, c.grossB, 2)}, 2);
    report(RobinMode::Match, 'D', c.sort);
    const auto ps = run.players();
    EXPECT_EQ(ps[0].robinPoints, c.pointsA);
    EXPECT_EQ(ps[1].robinPoints, c.pointsB);
    EXPECT_EQ(ps[0].robinTotal, 0);  // not added without "Add to Totals?"
    EXPECT_TRUE(ps[0].robinAdded.empty());
  }
}

TEST_F(RoundRobinTest, PrintedMatchesWithAPairSeparator) {
  open({robinPlayer("MACDONALDSON", "ALAN", 10, 72, 1), robinPlayer("BAKER", "BO", 5, 75, 2),
        robinPlayer("COLE", "CY", 0, 74, 5), robinPlayer("DUNN", "DI", 12, 74, 6),
        robinPlayer("EVANS", "ED", 8, 70, 0)},  // not in the round robin
       4);
  const test::KeptChannel ch = report(RobinMode::Match);
  const std::string fours = [] {
    std::string s;
    for (int h = 0; h < 17; ++h) s += "  4";
    return s;
  }();
  const Lines expected = {
      " TEEBROOK  GROSS  ROUND ROBIN GROUPED     06-13-2026",
      " NAME                                                               SCR HC PTS",
      " ----                                                               --- -- ---",
      " MACDONALD A.  4" + fours + "  72 10   1.0",
      " BAKER     B.  7" + fours + "  75  5      ",
      "",
      " COLE      C.  6" + fours + "  74       .5",
      " DUNN      D.  6" + fours + "  74 12    .5",
      "",
  };
  EXPECT_EQ(ch.lines(), expected);
  // The total and the points are bold, the handicap is not.
  const auto& line = ch.document.pages[0].lines()[3].runs();
  ASSERT_EQ(line.size(), 4u);
  EXPECT_EQ(line[1], (teebrook::Run{"  72 ", true}));
  EXPECT_EQ(line[2], (teebrook::Run{"10", false}));
  EXPECT_EQ(line[3], (teebrook::Run{"   1.0", true}));
  EXPECT_EQ(run.players()[4].robinPoints, 0);  // EVANS is not paired and not written

  // On the grid: "PT" and "TP" head columns 0 and 1; no points print as blanks, half a point as .5.
  const test::KeptChannel grid = report(RobinMode::Match, 'D');
  EXPECT_EQ(grid.grid->text(),
            " Gross  Round Robin Grouped\n"
            "PT\tTP\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            " 1.0\t     \t MACDONALDSON ALAN        \tY\t72\t10\t62\n"
            "    \t     \t BAKER BO          \tY\t75\t5\t70\n"
            "\t\t\t\t\t\t\n"
            "  .5\t     \t COLE CY          \tY\t74\t0\t74\n"
            "  .5\t     \t DUNN DI          \tY\t74\t12\t62\n");
}

TEST_F(RoundRobinTest, AddingToTheTotalsOnceUnlessAskedAgain) {
  auto a = robinPlayer("ADAMS", "AL", 0, 72, 1), b = robinPlayer("BAKER", "BO", 0, 74, 2);
  a.robinTotal = 2.5f;
  open({a, b}, 2);
  report(RobinMode::Match, 'P', 1, true);
  auto ps = run.players();
  EXPECT_EQ(ps[0].robinTotal, 3.5f);
  EXPECT_EQ(ps[1].robinTotal, 0);
  EXPECT_TRUE(ps[0].robinAdded.is("Y") && ps[1].robinAdded.is("Y"));
  EXPECT_TRUE(run.fakes.feedback.questions.empty());

  // The second run asks; Yes ends the report with nothing shown or changed.
  run.fakes.feedback.answers = {Answer::Yes};
  const auto stopped = report(RobinMode::Match, 'P', 1, true);
  ASSERT_EQ(run.fakes.feedback.questions.size(), 1u);
  EXPECT_EQ(run.fakes.feedback.questions[0].text, "Totals Already Updated. Exit?");
  EXPECT_EQ(run.fakes.feedback.questions[0].title, "Attention");
  EXPECT_FALSE(stopped.printed);
  EXPECT_EQ(run.players()[0].robinTotal, 3.5f);
  // No adds the points once more.
  run.fakes.feedback.answers = {Answer::No};
  EXPECT_TRUE(report(RobinMode::Match, 'P', 1, true).printed);
  EXPECT_EQ(run.players()[0].robinTotal, 4.5f);
  // Without "Add to Totals?" nobody is asked.
  report(RobinMode::Match);
  EXPECT_EQ(run.fakes.feedback.questions.size(), 2u);
}

TEST_F(RoundRobinTest, StandingsByRunningTotal) {
  std::vector<PlayerRecord> ps = {robinPlayer("ADAMS", "AL", 10, 0, 0), robinPlayer("BAKER", "BO", 5, 0, 0),
                                  robinPlayer("COLE", "CY", 0, 0, 0)};
  ps[0].robinTotal = 3.5f;
  ps[1].robinTotal = 5;
  ps[2].robinTotal = 5;
  open(ps, 3);
  const Lines expected = {
      " TEEBROOK  GROSS  ROUND ROBIN TOTALS     06-13-2026",
      " NAME                                                              ",
      " ----                       HCAP    TOTAL",
      " BAKER           BO            5      5.0",
      " COLE            CY                   5.0",
      " ADAMS           AL           10      3.5",
  };
  EXPECT_EQ(report(RobinMode::Standings).lines(), expected);

  // A size beyond the file (a player deleted since) lists every player once.
  open(ps, 5);
  EXPECT_EQ(report(RobinMode::Standings).lines(), expected);
  const auto grid = report(RobinMode::Standings, 'D');
  EXPECT_EQ(grid.grid->text(),
            " Gross  Round Robin Totals\n"
            "PT\tTP\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "    \t  5.0\t BAKER BO          \tY\t\t5\t\n"
            "    \t  5.0\t COLE CY          \tY\t\t0\t\n"
            "    \t  3.5\t ADAMS AL          \tY\t\t10\t\n");

  // No round robin organised: the title alone.
  open(ps, 0);
  EXPECT_EQ(report(RobinMode::Standings).lines().size(), 3u);
  EXPECT_EQ(report(RobinMode::Match).lines().size(), 3u);
}

TEST_F(RoundRobinTest, LongStandingsContinueUnderTheirOwnHeaders) {
  std::vector<PlayerRecord> many;
  for (int i = 0; i < 60; ++i) many.push_back(robinPlayer("P" + std::to_string(100 + i), "X", 0, 0, 0));
  open(many, 60);
  const auto ch = report(RobinMode::Standings);
  ASSERT_EQ(ch.document.pages.size(), 2u);
  // Lines end at positions 4, 5, ...: the page breaks after the line that ends at 53.
  EXPECT_EQ(ch.document.pages[0].lines().size(), 50u);
  const auto& next = ch.document.pages[1].lines();
  EXPECT_EQ(next[0].text(), "");
  EXPECT_EQ(next[1].text(), "   NAME                                                             GRS HC NET");
  EXPECT_EQ(next[2].text(), "   ----                                                             --- -- ---");
  EXPECT_EQ(next[3].text().substr(0, 5), " P147");
}

TEST_F(RoundRobinTest, APairMissingAPlayerPlaysNoMatch) {
  // Four positions but three paired players: BAKER's partner position is empty.
  open({robinPlayer("ADAMS", "AL", 0, 0, 1), robinPlayer("BAKER", "BO", 0, 80, 2),
        robinPlayer("COLE", "CY", 0, 76, 5)},
       4);
  report(RobinMode::Match);
  const auto ps = run.players();
  EXPECT_EQ(ps[0].robinPoints, 0);
  EXPECT_EQ(ps[1].robinPoints, 1);
  EXPECT_EQ(ps[2].robinPoints, 0);  // alone at position 3
}

TEST_F(RoundRobinTest, EmptyFileEndsAtOnce) {
  run.openTournament({});
  loadIndexes(run.state);
  const auto ch = report(RobinMode::Match, 'P', 1, true);
  EXPECT_FALSE(ch.printed);
  EXPECT_FALSE(ch.grid);
}

}  // namespace
}  // namespace teebrook
