// teebrook-cli listing, labels and handicap-report, end to end; and a label sheet's PDF measured.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/cli_runner.h"
#include "support/fixtures.h"
#include "support/pdf_words.h"

namespace teebrook {
namespace {
using test::runCli;

// SMITH and BROWN in flight 1, group 1; COLE in flight 2, not grouped; BROWN has posted a round.
struct CliListings : ::testing::Test {
  CliListings() {
    EXPECT_EQ(runCli({"--data", d, "init"}).status, 0);
    EXPECT_EQ(
        runCli({"--data", d, "settings", "set", "startTime=480", "teeInterval=8", "allowStats=Y"}).status, 0);
    std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN", 12),
                                    test::makePlayer("BROWN", "BEA", 20), test::makePlayer("COLE", "CY", 3)};
    ps[0].street = "12 OAK ST";
    ps[0].cityStateProv = "CHATHAM, IL";
    ps[0].zipCode = "62629";
    ps[1].street = "9 ELM ST";
    ps[1].postedDates[0] = "06-06-26";
    ps[1].postedDiffs[0] = 17.3f;
    ps[1].scoresPosted = 1;
    ps[2].flight = 2;
    for (int i = 0; i < 2; ++i) {
      ps[static_cast<std::size_t>(i)].groupNumber = 1;
      ps[static_cast<std::size_t>(i)].groupPosition = static_cast<Int>(i + 1);
      ps[static_cast<std::size_t>(i)].groupSlot = static_cast<Int>(i + 1);
    }
    test::writeTournament(dir / "LEAGUE.TNT", ps);
  }
  test::CliResult cli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", d, "--date", "06-13-2026"});
    return runCli(args);
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

TEST_F(CliListings, ListingOnThePrinterAndTheGrid) {
  const auto r = cli({"listing", "LEAGUE.TNT", "--order", "handicap", "--select", "all-flights", "--double"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "   TEEBROOK  06-13-2026\n"
            "   NAME                        FLT  HC INDEX IC  GROUP  PAID \n"
            "   ----                        ---  -- ----- --  -----  ---- \n"
            "    SMITH JOHN                   1  12        Y\n\n"
            "    BROWN BEA                    1  20        Y\n\n"
            "    COLE CY                      2   3        Y\n\n"
            "    Total - 3\n");
  const auto grid =
      cli({"listing", "LEAGUE.TNT", "--order", "alpha", "--select", "flight:1", "--channel", "display"});
  ASSERT_EQ(grid.status, 0) << grid.err;
  EXPECT_EQ(grid.out,
            "Display\nGR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t1\t1 BROWN BEA\tY\t\t20\t\n"
            "\t2\t1 SMITH JOHN\tY\t\t12\t\n"
            "\t\tTotal - 2\t\t\t\t\n");
}

TEST_F(CliListings, LabelsAndTheHandicapReport) {
  const auto mailing = cli({"labels", "LEAGUE.TNT", "--kind", "mailing", "--stock", "4", "--select", "all"});
  ASSERT_EQ(mailing.status, 0) << mailing.err;
  EXPECT_EQ(mailing.out,
            "\n   BEA BROWN\n   9 ELM ST\n\n\n\n\n   JOHN SMITH\n   12 OAK ST\n   CHATHAM, IL\n   62629\n\n");
  const auto handicap =
      cli({"labels", "LEAGUE.TNT", "--kind", "handicap", "--stock", "0", "--select", "player:2"});
  ASSERT_EQ(handicap.status, 0) << handicap.err;
  EXPECT_EQ(handicap.out, "\n  GROUP #  1 08:00 AM\n  BEA BROWN\n  HANDICAP 20\n\n\n\n");
  const auto report =
      cli({"handicap-report", "LEAGUE.TNT", "--what", "summary-scores", "--select", "flight:1"});
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.out,
            "                 06-13-2026\n"
            "     BEA        BROWN          ESC: 0  GAMES:  1 HCINDEX:        HCAP: 20\n"
            " \n"
            "     06-06-26  17.3\n\n\n\n\n\n");
}

TEST_F(CliListings, RefusalsAndUsage) {
  const auto noFlight = cli({"listing", "LEAGUE.TNT", "--order", "alpha", "--select", "flight:0"});
  EXPECT_EQ(noFlight.status, 1);
  EXPECT_EQ(noFlight.err, "No Flight Entered\n");
  const auto single =
      cli({"labels", "LEAGUE.TNT", "--kind", "mailing", "--stock", "0", "--select", "player:1"});
  EXPECT_EQ(single.status, 1);
  EXPECT_EQ(single.err, "beep\n");
  EXPECT_EQ(single.out, "");
  // No player of flight 2 is grouped: no labels, and no blank sheet either.
  const auto none =
      cli({"labels", "LEAGUE.TNT", "--kind", "handicap", "--stock", "3", "--select", "player:3"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  // Output never replaces a data file.
  const auto before = test::folderFiles(dir.path());
  const auto overData = cli({"labels", "LEAGUE.TNT", "--kind", "mailing", "--stock", "0", "--select", "all",
                             "--out", (dir / "LEAGUE.TNT").string()});
  EXPECT_EQ(overData.status, 1);
  EXPECT_NE(overData.err.find("is one of Teebrook's data files"), std::string::npos) << overData.err;
  EXPECT_EQ(test::folderFiles(dir.path()), before);
  EXPECT_EQ(cli({"labels", "LEAGUE.TNT", "--kind", "mailing", "--stock", "7", "--select", "all"}).status, 2);
  EXPECT_EQ(cli({"listing", "LEAGUE.TNT", "--order", "alpha", "--select", "player:1"}).status, 2);
  EXPECT_EQ(cli({"handicap-report", "LEAGUE.TNT", "--what", "all", "--select", "all"}).status, 2);
  EXPECT_EQ(cli({"handicap-report", "LEAGUE.TNT", "--what", "stats", "--select", "player:9"}).status, 1);
}

// The PDF of a label sheet, measured: the first row of labels must start on the stock's first row
// (half an inch down on 4"x1" stock), the second an inch lower, and the right-hand label as far
// into its label as the left one.
TEST_F(CliListings, LabelSheetPdfLinesUpWithTheStock) {
  const auto pdf = dir / "labels.pdf";
  const auto r = cli({"labels", "LEAGUE.TNT", "--kind", "handicap", "--stock", "0", "--select", "all",
                      "--out", pdf.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto pages = test::pdfWords(QString::fromStdString(pdf.string()));
  ASSERT_EQ(pages.size(), 1u) << "pdftotext (poppler-utils) reads the PDF";
  EXPECT_NEAR(pages[0].size.width(), 612, 0.5);  // a letter sheet
  EXPECT_NEAR(pages[0].size.height(), 792, 0.5);
  const auto& words = pages[0].words;
  const auto find = [&](const char* text, std::size_t from = 0) {
    const auto it = std::find_if(words.begin() + static_cast<std::ptrdiff_t>(from), words.end(),
                                 [&](const auto& w) { return w.first == QString::fromUtf8(text); });
    return static_cast<std::size_t>(it - words.begin());
  };
  // GROUP #  1 08:00 AM over both labels of the first row: the glyphs' tops within a point of the
  // stock's first row, the text a fifth of an inch into each label.
  const std::size_t left = find("GROUP"), right = find("GROUP", left + 1), name = find("JOHN");
  ASSERT_LT(right, words.size());
  ASSERT_LT(name, words.size());
  EXPECT_NEAR(words[left].second.top(), 36, 1.0);
  EXPECT_NEAR(words[left].second.left(), (0.15625 + 0.2) * 72, 1.0);
  EXPECT_NEAR(words[right].second.top(), 36, 1.0);
  EXPECT_NEAR(words[right].second.left() - words[left].second.left(), 4.1875 * 72, 1.0);
  EXPECT_NEAR(words[name].second.top(), 36 + 12, 1.0);  // the next line, a sixth of an inch lower
}

}  // namespace
}  // namespace teebrook
