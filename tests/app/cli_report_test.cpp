// teebrook-cli report, end to end: the printer's text, the grid, CSV and PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// Builds a seeded eight-player demo with a fixed date, then scores players 1 to 4 hole by hole.
// Only hole 5 differs, so their gross totals are one stroke apart.
struct CliReport : ::testing::Test {
  CliReport() {
    EXPECT_EQ(runCli({"--data", d, "--seed", "5", "--date", "06-13-2026", "demo", "--players", "8"}).status,
              0);
    for (int i = 1; i <= 4; ++i) {
      // The other seventeen holes add up to 68, so h from 4 to 7 gives totals 72, 73, 74 and 75
      // for players 1 to 4.
      const std::string h = std::to_string(3 + i);
      EXPECT_EQ(runCli({"--data", d, "score", "LEAGUE.TNT", std::to_string(i), "--holes",
                        "4,5,3,4," + h + ",3,4,5,4,4,3,5,4,4,3,4,5,4"})
                    .status,
                0);
    }
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

TEST_F(CliReport, PrinterText) {
  const auto r = runCli({"--data", d, "--date", "06-13-2026", "report", "LEAGUE.TNT", "--competition",
                         "standard", "--sort", "gross", "--grouping", "individual", "--flight", "total"});
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind at position 0 is a starts-with test: the header must open the output, not just appear
  // somewhere in it.
  EXPECT_EQ(r.out.rfind("  TEEBROOK\n STANDARD  TOTAL FIELD  06-13-2026\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("AVERAGE STROKES PER HOLE - PLAYERS:"), std::string::npos);
  // The same report into a file.
  ASSERT_EQ(runCli({"--data", d, "--date", "06-13-2026", "report", "LEAGUE.TNT", "--competition", "standard",
                    "--sort", "gross", "--grouping", "individual", "--flight", "total", "--out",
                    (dir / "r.txt").string()})
                .status,
            0);
  const auto bytes = test::readBytes(dir / "r.txt");
  // The file written by --out must hold byte for byte what the same report printed to stdout.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), r.out);
}

// The display channel prints a tab-separated grid under a title line; sent to a file through
// --out, the same channel writes CSV.
TEST_F(CliReport, DisplayGridAndCsv) {
  const auto r = runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "callaway", "--sort", "net",
                         "--grouping", "individual", "--flight", "all", "--channel", "display"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Net Sort - Callaway  All Flights\nGR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n", 0), 0u)
      << r.out;
  ASSERT_EQ(runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "standard", "--sort", "gross-net",
                    "--grouping", "individual", "--flight", "total", "--channel", "display", "--out",
                    (dir / "r.csv").string()})
                .status,
            0);
  const auto csv = test::readBytes(dir / "r.csv");
  // The 33 bytes are the seven-column header with its CRLF line end: the CSV ends its lines with
  // CR LF, not LF alone.
  EXPECT_EQ(std::string(csv.begin(), csv.begin() + 33), "GR,NT,Player's Name,IC,GR,HC,NT\r\n");
}

// Written to a .pdf path, the report is a PDF file: it begins with the "%PDF-" signature and is
// over 500 bytes long.
TEST_F(CliReport, Pdf) {
  const auto r = runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "hidden", "--sort", "net",
                         "--grouping", "individual", "--flight", "total", "--out", (dir / "r.pdf").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto pdf = test::readBytes(dir / "r.pdf");
  ASSERT_GT(pdf.size(), 500u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
}

// A refusal exits 1 with a message; an unknown competition or a flight number of 300 is a usage
// error and exits 2.
TEST_F(CliReport, RefusalsAndChoicesWithoutAReport) {
  const auto skins = runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "skins", "--sort",
                             "gross-net", "--grouping", "individual", "--flight", "total"});
  EXPECT_EQ(skins.status, 1);
  EXPECT_EQ(skins.err, "beep\n");
  const auto none = runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "callaway", "--sort",
                            "gross", "--grouping", "multi", "--flight", "total"});
  // Callaway with multi grouping is accepted but produces no report: status 0 and nothing on
  // stdout.
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "golf", "--sort", "gross",
                    "--grouping", "individual", "--flight", "total"})
                .status,
            2);
  EXPECT_EQ(runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "standard", "--sort", "gross",
                    "--grouping", "individual", "--flight", "300"})
                .status,
            2);
}

// A round robin of four players in two pairs: ADAMS 72 against BAKER 75, COLE 74 against DUNN 74.
struct CliRoundRobin : ::testing::Test {
  // Four players in two groups of two. For i = 0..3, groupNumber is i/2+1, groupPosition is i%2+1
  // and groupSlot is i/2*4+i%2+1, so the slots are 1, 2, 5 and 6: each group starts four slots
  // after the one before.
  CliRoundRobin() {
    EXPECT_EQ(runCli({"--data", d, "init"}).status, 0);
    std::vector<PlayerRecord> ps;
    const std::pair<const char*, double> rounds[] = {
        {"ADAMS", 72}, {"BAKER", 75}, {"COLE", 74}, {"DUNN", 74}};
    for (int i = 0; i < 4; ++i) {
      PlayerRecord p = test::makePlayer(rounds[i].first, "PAT");
      // Gross and net are equal and no handicap is set, so a net sort ranks the players the same
      // way a gross one does.
      p.grossTotal = rounds[i].second;
      p.netTotal = rounds[i].second;
      p.robinSize = 4;
      p.groupNumber = static_cast<Int>(i / 2 + 1);
      p.groupPosition = static_cast<Int>(i % 2 + 1);
      p.groupSlot = static_cast<Int>(i / 2 * 4 + i % 2 + 1);
      ps.push_back(p);
    }
    test::writeTournament(dir / "RR.TNT", ps);
  }
  // Fixes the data folder, the date, the file and the robin competition, so each call only adds
  // its grouping and sort options.
  test::CliResult robin(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--data", d,        "--date",        "06-13-2026",
                                     "report", "RR.TNT", "--competition", "robin"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runCli(args);
  }
  // Reads robinTotal in record order: ADAMS, BAKER, COLE, DUNN.
  std::vector<float> totals() const {
    std::vector<float> t;
    for (const auto& p : test::readTournament(dir / "RR.TNT")) t.push_back(p.robinTotal);
    return t;
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

TEST_F(CliRoundRobin, PointsAreAddedOnceUnlessAskedAgain) {
  const auto first = robin({"--grouping", "group", "--add-to-totals"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out.rfind(" TEEBROOK  GROSS  ROUND ROBIN GROUPED     06-13-2026\n", 0), 0u) << first.out;
  EXPECT_EQ(totals(), (std::vector<float>{1, 0, 0.5f, 0.5f}));

  // A second run stops: a script cannot add the round twice by accident.
  const auto before = test::readBytes(dir / "RR.TNT");
  // A second --add-to-totals for the same round exits 1 with the message, prints nothing and
  // leaves the file byte for byte unchanged.
  const auto second = robin({"--grouping", "group", "--add-to-totals"});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(
      second.err,
      "Totals Already Updated. Exit?\nThe points of this round were added already; --again adds them once "
      "more.\n");
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(test::readBytes(dir / "RR.TNT"), before);
  // --again lets the points go in a second time, so every total doubles.
  const auto again = robin({"--grouping", "group", "--add-to-totals", "--again"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(totals(), (std::vector<float>{2, 0, 1, 1}));

  const auto standings = robin({"--grouping", "multi", "--channel", "display", "--sort", "net"});
  ASSERT_EQ(standings.status, 0) << standings.err;
  // The points are printed without a leading zero (".5"), and BAKER, with no points, gets empty
  // point columns.
  EXPECT_EQ(standings.out,
            " Net  Round Robin Totals\n"
            "PT\tTP\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            " 1.0\t  2.0\t ADAMS PAT         \tY\t\t0\t\n"
            "  .5\t  1.0\t COLE PAT         \tY\t\t0\t\n"
            "  .5\t  1.0\t DUNN PAT         \tY\t\t0\t\n"
            "    \t     \t BAKER PAT         \tY\t\t0\t\n");
  // Round Robin has no Individual grouping and no Gross/Net sort.
  EXPECT_EQ(robin({"--grouping", "individual"}).status, 1);
  // Round robin also refuses the gross-net sort, with status 1 rather than a usage error.
  EXPECT_EQ(robin({"--grouping", "group", "--sort", "gross-net"}).status, 1);
}

// A season played and reset round by round, then its results.
TEST(CliSeason, RoundsRecordedByTheResetAreRanked) {
  // Three demo players with no recorded rounds. Two rounds are scored and, after each, the reset
  // with --add --clear --update records the round before the next is entered.
  test::TempFolder dir;
  const std::string d = dir.path().string();
  ASSERT_EQ(runCli({"--data", d, "--seed", "3", "demo", "--players", "3", "--rounds", "0"}).status, 0);
  // Indexed as holes[round][player - 1].
  const char* holes[2][3] = {{"4,5,3,4,4,3,4,5,4,4,3,5,4,4,3,4,5,4", "5,5,4,5,5,4,5,6,5,5,4,6,5,5,4,5,6,5",
                              "5,6,4,5,5,4,5,6,5,5,4,6,5,5,4,5,6,6"},
                             {"4,5,3,4,5,3,4,5,4,4,3,5,4,4,3,4,5,4", "5,5,4,5,5,4,5,6,5,5,4,6,5,5,4,5,6,6",
                              "4,5,3,4,4,3,4,5,4,4,3,5,4,4,3,4,5,4"}};
  for (const auto& round : holes) {
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(
          runCli({"--data", d, "score", "LEAGUE.TNT", std::to_string(i + 1), "--holes", round[i]}).status, 0);
    }
    const auto reset = runCli({"--data", d, "reset", "LEAGUE.TNT", "--add", "--clear", "--update"});
    ASSERT_EQ(reset.status, 0) << reset.err;
  }
  const auto r = runCli({"--data", d, "--date", "06-13-2026", "report", "LEAGUE.TNT", "--competition",
                         "standard", "--sort", "gross", "--grouping", "multi", "--flight", "total"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Player 1 shot 72 and 73, player 3 91 and 72, player 2 89 and 90.
  EXPECT_NE(r.out.find("\n    1      "), std::string::npos) << r.out;
  const auto at = [&](const std::string& s) { return r.out.find(s); };
  // Player 1's row holds both rounds and their sum: 72 + 73 = 145.
  ASSERT_NE(at("           72  73                                                145"), std::string::npos)
      << r.out;
  // Lower totals come earlier: 145, then 91 + 72 = 163, then 89 + 90 = 179.
  EXPECT_LT(at("  72  73  "), at("  91  72  "));
  EXPECT_LT(at("  91  72  "), at("  89  90  "));
}

// The demo league's round robin, carried on for this week's round through the Round Robin grouping:
// the pairs of the grouping are scored, with a no-show losing to a player who played.
TEST(CliSeason, TheDemoRoundRobinGoesOnThroughTheGrouping) {
  test::TempFolder dir;
  const std::string d = dir.path().string();
  // Every run gets the same seed and date, so the demo league and its scores come out the same
  // each time.
  const auto cli = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", d, "--seed", "4", "--date", "06-13-2026"});
    return runCli(args);
  };
  ASSERT_EQ(cli({"demo", "--players", "9", "--rounds", "7"}).status, 0);
  auto players = test::readTournament(dir / "LEAGUE.TNT");
  float points = 0;
  for (const PlayerRecord& p : players) {
    // Eight play (the ninth sits out), seven rounds were recorded and the reset moved the round on.
    EXPECT_EQ(p.robinSize, 8);
    EXPECT_EQ(p.robinRound, 8);
    EXPECT_EQ(p.robinAdded.trimmed(), "");
    EXPECT_LE(p.robinTotal, 7);
    points += p.robinTotal;
  }
  // Record 9 is the player who sits out, so no points are ever added to them.
  EXPECT_EQ(players[8].robinTotal, 0);
  // Four matches a round hand out at most one point each.
  EXPECT_GT(points, 0);
  // Four matches a round over seven rounds: at most 4 × 7 = 28 points.
  EXPECT_LE(points, 28);

  // Round 8 of eight players pairs as round 1 does: 8-1, 7-2, 6-3, 5-4, the higher record first.
  ASSERT_EQ(cli({"group", "LEAGUE.TNT", "--method", "robin"}).status, 0);
  const auto round = cli({"report", "LEAGUE.TNT", "--competition", "robin", "--grouping", "group", "--sort",
                          "net", "--add-to-totals"});
  ASSERT_EQ(round.status, 0) << round.err;
  const auto after = test::readTournament(dir / "LEAGUE.TNT");
  // Walks the pairs (8,1), (7,2), (6,3), (5,4): each pair's group number is the lower record, with
  // the higher record in position 1.
  for (int first = 8, second = 1; first > second; --first, ++second) {
    const PlayerRecord &a = after[static_cast<std::size_t>(first - 1)],
                       &b = after[static_cast<std::size_t>(second - 1)];
    SCOPED_TRACE(std::to_string(first) + " against " + std::to_string(second));
    EXPECT_EQ(a.groupNumber, second);
    EXPECT_EQ(a.groupPosition, 1);
    EXPECT_EQ(b.groupNumber, second);
    EXPECT_EQ(b.groupPosition, 2);
    // A player played if they have a gross total. A match gives out one point when either player
    // played and none when both are absent; if only one played, that player gets the point.
    const bool aPlayed = a.grossTotal > 0, bPlayed = b.grossTotal > 0;
    EXPECT_EQ(a.robinPoints + b.robinPoints, aPlayed || bPlayed ? 1 : 0);
    if (aPlayed != bPlayed) {
      EXPECT_EQ(a.robinPoints, aPlayed ? 1 : 0);
    }
    // The new total is the old one plus this round's points, so the points went in exactly once.
    for (int r : {first, second}) {
      const auto i = static_cast<std::size_t>(r - 1);
      EXPECT_EQ(after[i].robinTotal, players[i].robinTotal + after[i].robinPoints);
    }
  }
  // The ninth player is left out of the grouping and has no total.
  EXPECT_EQ(after[8].groupNumber, 0);
  EXPECT_EQ(after[8].robinTotal, 0);

  // The standings list the eight, highest total first.
  const auto standings = cli({"report", "LEAGUE.TNT", "--competition", "robin", "--grouping", "multi"});
  ASSERT_EQ(standings.status, 0) << standings.err;
  std::vector<float> listed;
  std::istringstream lines(standings.out);
  // Picks the standings rows: lines exactly 41 characters long whose characters from column 36 on
  // are digits, dots or spaces; the number there is the total.
  for (std::string line; std::getline(lines, line);) {
    if (line.size() == 41 && line.find_first_not_of(" .0123456789", 36) == std::string::npos)
      listed.push_back(std::stof(line.substr(36)));
  }
  ASSERT_EQ(listed.size(), 8u) << standings.out;
  // Reversed, the list must be ascending, so the printed totals never rise down the page.
  EXPECT_TRUE(std::is_sorted(listed.rbegin(), listed.rend())) << standings.out;
}

}  // namespace
}  // namespace teebrook
