// teebrook-cli report for the group results, end to end.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// Concatenates s n times; an n of zero or less gives an empty string.
std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The demo league of eight players, in two foursomes by record. Everybody plays in competition: group 1
// has 72 (all 4s) and three rounds of 90, group 2 a 71 (a 3 on the first hole) and three of 90.
struct CliGroupReport : ::testing::Test {
  CliGroupReport() {
    EXPECT_EQ(runCli({"--data", d, "--seed", "5", "--date", "06-13-2026", "demo", "--players", "8"}).status,
              0);
    for (int i = 1; i <= 8; ++i) {
      const std::string n = std::to_string(i);
      // Record 1 scores all 4s (72), record 5 a 3 on the first hole and then 4s (71), and every
      // other record all 5s (90).
      std::string holes = i == 1   ? "4" + repeated(",4", 17)
                          : i == 5 ? "3" + repeated(",4", 17)
                                   : "5" + repeated(",5", 17);
      // Every player is put in competition, so all eight count in the group results.
      EXPECT_EQ(runCli({"--data", d, "player", "edit", "LEAGUE.TNT", n, "--competing", "yes"}).status, 0);
      EXPECT_EQ(runCli({"--data", d, "score", "LEAGUE.TNT", n, "--holes", holes}).status, 0);
    }
    // Records 1 to 4 in group 1, 5 to 8 in group 2, whatever groups the demo made.
    EXPECT_EQ(runCli({"--data", d, "group", "LEAGUE.TNT", "--clear"}).status, 0);
    for (int i = 1; i <= 8; ++i) {
      // (i - 1) / 4 + 1 puts records 1 to 4 in group 1 and 5 to 8 in group 2.
      EXPECT_EQ(runCli({"--data", d, "group", "LEAGUE.TNT", "--place", std::to_string(i), "--group",
                        std::to_string((i - 1) / 4 + 1)})
                    .status,
                0);
    }
  }
  test::CliResult report(const std::string& competition, const std::string& sort,
                         std::vector<std::string> more = {}) {
    // The grouping by group and the total flight are fixed; only the competition and the sort
    // vary.
    std::vector<std::string> args = {
        "--data",    d,        "--date", "06-13-2026", "report", "LEAGUE.TNT", "--competition",
        competition, "--sort", sort,     "--grouping", "group",  "--flight",   "total"};
    args.insert(args.end(), more.begin(), more.end());
    return runCli(args);
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

TEST_F(CliGroupReport, BestBallAndStandardOnPaper) {
  auto r = report("bestball", "gross");
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind with a start of 0 can only match at position 0, so this checks the beginning of the
  // report.
  EXPECT_EQ(r.out.rfind(" TEEBROOK\n  BEST BALL      06-13-2026\n", 0), 0u) << r.out;
  // A best-ball summary takes the lowest score in the group on each hole: group 2 has record 5's 3
  // and then 4s for 71, and group 1 has all 4s for 72.
  const auto second = r.out.find("   2 SUMMARY   3" + repeated("  4", 17) + "  71\n");
  const auto first = r.out.find("   1 SUMMARY " + repeated("  4", 18) + "  72\n");
  ASSERT_NE(second, std::string::npos) << r.out;
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_LT(second, first);  // the lower total first

  r = report("standard", "gross");
  ASSERT_EQ(r.status, 0) << r.err;
  // Standard adds up all four players: group 2 scores 3+5+5+5 = 18 on the first hole and 4+15 = 19
  // on each other hole, 18 + 17 × 19 = 341; group 1 scores 19 on every hole, 342.
  EXPECT_NE(r.out.find("   2 SUMMARY  18" + repeated(" 19", 17) + " 341\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("   1 SUMMARY " + repeated(" 19", 18) + " 342\n"), std::string::npos) << r.out;
}

TEST_F(CliGroupReport, CallawayAndHiddenHoleOnScreenAsCsvAndPdf) {
  auto r = report("callaway", "gross", {"--channel", "display"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Gross Sort -CallawayT   \nGR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n", 0), 0u) << r.out;
  // The Callaway display shows the same 341 for group 2's summary, as the gross column.
  EXPECT_NE(r.out.find("\t\tSUMMARY GROUP 2\t \t341\t  \t\n"), std::string::npos) << r.out;

  r = report("hidden", "net", {"--channel", "display", "--out", (dir / "g.csv").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto csv = test::readBytes(dir / "g.csv");
  const std::string text(csv.begin(), csv.end());
  // The CSV file begins with the display's column headers, with CRLF line ends.
  EXPECT_EQ(text.rfind("GR,NT,Player's Name,IC,GR,HC,NT\r\n", 0), 0u) << text;
  EXPECT_NE(text.find(",,SUMMARY GROUP 1,\" \",,\"  \","), std::string::npos) << text;

  r = report("bestball", "net", {"--out", (dir / "g.pdf").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto pdf = test::readBytes(dir / "g.pdf");
  ASSERT_GT(pdf.size(), 500u);
  // Only the PDF signature and a minimum size are checked, not the content.
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
}

TEST_F(CliGroupReport, RefusalsOfTheResultsWindow) {
  // Best Ball always runs by group and never on gross/net; group totals refuse gross/net.
  for (const auto& [competition, sort, grouping] :
       {std::tuple{"bestball", "gross", "individual"}, std::tuple{"bestball", "gross-net", "group"},
        std::tuple{"standard", "gross-net", "group"}, std::tuple{"callaway", "gross-net", "group"}}) {
    // Runs without --date, since only the refusal is checked.
    const auto r = runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", competition, "--sort", sort,
                           "--grouping", grouping, "--flight", "total"});
    EXPECT_EQ(r.status, 1) << competition << " " << sort << " " << grouping;
    // The refusal is reported as "beep" on the error stream, with nothing written to standard
    // output.
    EXPECT_EQ(r.err, "beep\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace teebrook
