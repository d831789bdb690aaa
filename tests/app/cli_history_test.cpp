// teebrook-cli stats, history and graph, end to end.
#include <gtest/gtest.h>

#include <QImage>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// Each test gets a fresh folder holding a course file whose record 1 is the course both players
// point at, and CLUB.TNT with SMITH as record 1 (five posted rounds, 30 putts) and JONES as record
// 2 with nothing posted.
struct CliHistory : ::testing::Test {
  CliHistory() {
    RecordFile courses;
    courses.open(dir / "tntcrs.txt", kCourseLength);
    writeRecord(courses, 1, test::makeCourse(true));
    PlayerRecord p = test::makePlayer("SMITH", "JOHN", 12);
    p.courseNumber = 1;
    p.putts = 30;
    test::postRounds(p, test::fiveRounds());
    // Set after postRounds, so these are the index and ESC limit stored in the file, whatever
    // postRounds left there.
    p.handicapIndex = 9.4f;
    p.escLimit = 7;
    PlayerRecord q = test::makePlayer("JONES", "AL", 5);
    q.courseNumber = 1;
    test::writeTournament(dir / "CLUB.TNT", {p, q});
  }
  // Reads the file anew on every call, so each check sees what the last command wrote; element 0
  // is record 1.
  std::vector<PlayerRecord> players() const { return test::readTournament(dir / "CLUB.TNT"); }
  test::TempFolder dir;
  // Declared after dir, so dir is built first and its path exists when d is taken.
  std::string d = dir.path().string();
};

// Status 0 changes only the totals named on the command line; status 1 is a refusal with a
// message; status 2 is a usage error.
TEST_F(CliHistory, StatsSetsTheGivenTotals) {
  const auto r =
      runCli({"--data", d, "stats", "CLUB.TNT", "1", "--fairways", "8", "--greens", "5", "--sand", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const PlayerRecord p = players()[0];
  EXPECT_EQ(p.fairwaysHit, 8);
  EXPECT_EQ(p.greensInReg, 5);
  EXPECT_EQ(p.sandSaves, 1);
  EXPECT_EQ(p.putts, 30);  // not given: kept
  EXPECT_EQ(players()[1].putts, 0);

  // The snapshot is taken after the first edit, so the runs below must leave that edited file
  // exactly as it is.
  const auto before = test::readBytes(dir / "CLUB.TNT");
  // Only two records exist, so record 3 selects nobody.
  const auto nobody = runCli({"--data", d, "stats", "CLUB.TNT", "3", "--putts", "31"});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_EQ(nobody.err, "Select a Player\n");
  // Naming no total at all is a usage error, not an empty edit.
  EXPECT_EQ(runCli({"--data", d, "stats", "CLUB.TNT", "1"}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "stats", "CLUB.TNT", "1", "--putts", "1000"}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "stats", "CLUB.TNT", "1", "--putts", "-1"}).status, 2);
  EXPECT_EQ(test::readBytes(dir / "CLUB.TNT"), before);
}

// History prints the player's rows as JSON-like text; an edit of a row recomputes its differential
// and the handicap index.
TEST_F(CliHistory, HistoryPrintsTheRowsAndEditsThem) {
  auto r = runCli({"--data", d, "history", "CLUB.TNT", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"scoresPosted\": 5,"), std::string::npos) << r.out;
  EXPECT_NE(
      r.out.find("{\"row\": 1, \"date\": \"05-01-26\", \"differential\": 17, \"score\": 90, \"putts\": 30},"),
      std::string::npos)
      << r.out;

  // Changing row 1 from 90 to 88 is expected to take its differential from 17 to 15.2 and the
  // index from 9.4 to 9.7.
  r = runCli({"--data", d, "history", "CLUB.TNT", "1", "--row", "1", "--score", "88"});
  ASSERT_EQ(r.status, 0) << r.err;
  PlayerRecord p = players()[0];
  EXPECT_EQ(p.postedScores[0], 88);
  EXPECT_EQ(p.puttsHistory[0], 30);  // not given: kept
  EXPECT_FLOAT_EQ(p.postedDiffs[0], 15.2f);
  EXPECT_FLOAT_EQ(p.handicapIndex, 9.7f);

  // Removing a row closes the gap: the last of the five slots is left empty and the count drops
  // from 5 to 4.
  r = runCli({"--data", d, "history", "CLUB.TNT", "1", "--row", "2", "--remove"});
  ASSERT_EQ(r.status, 0) << r.err;
  p = players()[0];
  EXPECT_EQ(p.postedScores[1], 88);
  EXPECT_EQ(p.postedScores[4], 0);
  EXPECT_EQ(p.scoresPosted, 4);
  EXPECT_FLOAT_EQ(p.handicapIndex, 9.7f);  // four left: kept
}

TEST_F(CliHistory, HistoryRefusalsWriteNothing) {
  const auto before = test::readBytes(dir / "CLUB.TNT");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Status 1 cases also check the message; status 2 cases (row 21, an action with no row, a row
  // with no action, or both actions) are usage errors whose text is not compared.
  const Case cases[] = {
      {{"1", "--row", "1", "--score", "0"}, 1, "A score must be above 0.\n"},
      {{"1", "--row", "1", "--score", "30", "--putts", "31"},
       1,
       "The putts cannot be more than the score.\n"},
      {{"1", "--row", "7", "--remove"}, 1, "No score is posted in row 7.\n"},
      {{"3"}, 1, "Select a Player\n"},
      {{"3", "--row", "1", "--remove"}, 1, "Select a Player\n"},
      {{"1", "--row", "21", "--remove"}, 2, ""},
      {{"1", "--row", "1"}, 2, ""},
      {{"1", "--remove"}, 2, ""},
      {{"1", "--row", "1", "--remove", "--score", "80"}, 2, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--data", d, "history", "CLUB.TNT"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = runCli(args);
    // Puts the command's stderr beside any failure, since the loop alone does not say which case
    // failed.
    SCOPED_TRACE(r.err);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 1) {
      EXPECT_EQ(r.err, c.err);
    }
  }
  EXPECT_EQ(test::readBytes(dir / "CLUB.TNT"), before);
}

// The extension of --out picks the format, in either case (.png or .SVG); only series up to 5
// pass, and --out is required.
TEST_F(CliHistory, GraphWritesAPngOrAnSvg) {
  const std::string png = (dir / "smith.png").string(), svg = (dir / "smith.SVG").string();
  auto r = runCli({"--data", d, "graph", "CLUB.TNT", "1", "--series", "5", "--out", png});
  ASSERT_EQ(r.status, 0) << r.err;
  const QImage image(QString::fromStdString(png));
  EXPECT_EQ(image.size(), QSize(800, 500));
  r = runCli({"--data", d, "graph", "CLUB.TNT", "1", "--out", svg});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto bytes = test::readBytes(svg);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("SMITH JOHN - Differentials"), std::string::npos);

  EXPECT_EQ(runCli({"--data", d, "graph", "CLUB.TNT", "1", "--out", (dir / "g.bmp").string()}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "graph", "CLUB.TNT", "1", "--series", "6", "--out", png}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "graph", "CLUB.TNT", "1"}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "graph", "CLUB.TNT", "3", "--out", png}).status, 1);
  // The folder "no/such" does not exist, so the image cannot be saved; this is a refusal (1), not
  // a usage error.
  r = runCli({"--data", d, "graph", "CLUB.TNT", "1", "--out", (dir / "no" / "such" / "g.png").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace teebrook
