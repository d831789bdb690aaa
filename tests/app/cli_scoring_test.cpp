// teebrook-cli score, clear-score and reset, end to end.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// Fixture shared by every scoring test: it turns on calcHandicaps, writes course 1 to tntcrs.txt,
// and writes CLUB.TNT with SMITH as record 1 and JONES as record 2, both on that course.
struct CliScoring : ::testing::Test {
  CliScoring() {
    // The settings run first so that handicaps are calculated, which the net totals and the
    // posting checks below depend on. UpdateWithNeitherHandicapsNorStatisticsPostsNothing turns
    // this off again.
    const auto init = runCli({"--data", d, "settings", "set", "tieBreakMethod=R", "calcHandicaps=Y"});
    EXPECT_EQ(init.status, 0) << init.err;
    RecordFile courses;
    courses.open(dir / "tntcrs.txt", kCourseLength);
    writeRecord(courses, 1, test::makeCourse(true));
    std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN", 18),
                                    test::makePlayer("JONES", "AL", 5)};
    // Course number 1 matches the record written to tntcrs.txt above.
    for (auto& p : ps) p.courseNumber = 1;
    test::writeTournament(dir / "CLUB.TNT", ps);
  }
  // Rereads the file on every call, so each check sees what the last CLI run wrote.
  std::vector<PlayerRecord> players() const { return test::readTournament(dir / "CLUB.TNT"); }
  test::TempFolder dir;
  // Declared after dir because members are built in declaration order, so dir already exists when
  // its path is taken.
  std::string d = dir.path().string();
};

// Eighteen 5s make 90 strokes. Net hole 18 is 4, so a stroke is given there. The stored gross
// carries a fraction above 90 but below 90.5, and the --date 06-13-2026 is stored with a two-digit
// year.
TEST_F(CliScoring, ScoreHoleByHole) {
  const auto r = runCli({"--data", d, "--date", "06-13-2026", "score", "CLUB.TNT", "1", "--holes",
                         "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto p = players()[0];
  EXPECT_EQ(p.holeScores[17], 5);
  EXPECT_EQ(p.netHoleScores[17], 4);
  EXPECT_NEAR(p.grossTotal, 90, 0.5);
  EXPECT_GT(p.grossTotal, 90);
  EXPECT_EQ(p.scoreDate.raw(), "06-13-26");
  EXPECT_EQ(players()[1].grossTotal, 0);  // nothing else is written
}

// Each bad call is tried in turn, and the file must end byte for byte as it started. A refused
// score gives status 1, while a malformed command line gives status 2.
TEST_F(CliScoring, RefusalsAreBeepsAndWriteNothing) {
  const auto before = test::readBytes(dir / "CLUB.TNT");
  // A blank hole inside the front nine is refused, even though the back nine is blank as well.
  const auto gap = runCli({"--data", d, "score", "CLUB.TNT", "1", "--holes", "4,4,4,4,,4,4,4,4,,,,,,,,,"});
  EXPECT_EQ(gap.status, 1);
  EXPECT_EQ(gap.err, "beep\n");
  const auto twenty =
      runCli({"--data", d, "score", "CLUB.TNT", "1", "--holes", "4,4,4,20,4,4,4,4,4,,,,,,,,,"});
  EXPECT_EQ(twenty.status, 1);
  EXPECT_EQ(twenty.err, "beep\n");
  // Record 3 does not exist, because the fixture wrote only two players.
  const auto nobody = runCli({"--data", d, "score", "CLUB.TNT", "3", "--total", "80"});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_EQ(nobody.err, "Select a Player\n");
  // Too few holes, or no --holes and no --total at all, is a usage error (2). A missing tournament
  // file is refused with status 1.
  EXPECT_EQ(runCli({"--data", d, "score", "CLUB.TNT", "1", "--holes", "4,4"}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "score", "CLUB.TNT", "1"}).status, 2);
  EXPECT_EQ(runCli({"--data", d, "score", "NONE.TNT", "1", "--total", "80"}).status, 1);
  EXPECT_EQ(test::readBytes(dir / "CLUB.TNT"), before);
}

// A total of 95 gives a net of 77, which is 18 below the gross and matches the 18 given to
// makePlayer for SMITH.
TEST_F(CliScoring, TotalOnlyThenClear) {
  ASSERT_EQ(runCli({"--data", d, "score", "CLUB.TNT", "1", "--total", "95"}).status, 0);
  EXPECT_EQ(players()[0].grossTotal, 95);
  EXPECT_EQ(players()[0].netTotal, 77);
  // Clear Score needs hole scores: a total alone is nothing to clear.
  const auto none = runCli({"--data", d, "clear-score", "CLUB.TNT", "1"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "beep\n");
  // A whole front nine left blank is accepted, unlike the gap at hole 5 in the refusal test.
  ASSERT_EQ(runCli({"--data", d, "score", "CLUB.TNT", "2", "--holes", ",,,,,,,,,4,4,4,4,4,4,4,4,4"}).status,
            0);
  EXPECT_EQ(players()[1].holeScores[9], 4);
  ASSERT_EQ(runCli({"--data", d, "clear-score", "CLUB.TNT", "2"}).status, 0);
  EXPECT_EQ(players()[1].holeScores[9], 0);
  EXPECT_EQ(players()[1].grossTotal, 0);
}

// The round is added to the first round slot, posted with its date and a differential of 17.0, and
// the live gross is cleared.
TEST_F(CliScoring, ResetAddsPostsAndClears) {
  ASSERT_EQ(runCli({"--data", d, "--date", "06-13-2026", "score", "CLUB.TNT", "1", "--holes",
                    "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"})
                .status,
            0);
  const auto r = runCli({"--data", d, "reset", "CLUB.TNT", "--add", "--clear", "--update"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Done\n");
  const auto p = players()[0];
  EXPECT_EQ(p.roundGross[0], 90);
  EXPECT_EQ(p.roundsRecorded, 1);
  EXPECT_EQ(p.postedScores[0], 90);
  EXPECT_FLOAT_EQ(p.postedDiffs[0], 17.0f);
  EXPECT_EQ(p.postedDates[0].raw(), "06-13-26");
  EXPECT_EQ(p.grossTotal, 0);
  // --update without --add or --clear is a usage error.
  EXPECT_EQ(runCli({"--data", d, "reset", "CLUB.TNT", "--update"}).status, 2);

  // An empty tournament has no one to reset, so reset beeps.
  test::writeTournament(dir / "EMPTY.TNT", {});
  const auto empty = runCli({"--data", d, "reset", "EMPTY.TNT", "--clear"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "beep\n");
}

// With both switches off, reset still adds and clears, warns before "Done", and posts nothing.
TEST_F(CliScoring, UpdateWithNeitherHandicapsNorStatisticsPostsNothing) {
  ASSERT_EQ(runCli({"--data", d, "settings", "set", "calcHandicaps=N", "allowStats=N"}).status, 0);
  ASSERT_EQ(runCli({"--data", d, "score", "CLUB.TNT", "1", "--holes", "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"})
                .status,
            0);
  const auto r = runCli({"--data", d, "reset", "CLUB.TNT", "--add", "--clear", "--update"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "Nothing is posted: handicaps are not calculated and statistics are not kept (calcHandicaps and "
            "allowStats are \"N\").\nDone\n");
  const auto p = players()[0];
  EXPECT_EQ(p.roundGross[0], 90);  // added and cleared, as asked
  EXPECT_EQ(p.grossTotal, 0);
  EXPECT_EQ(p.postedScores[0], 0);
  EXPECT_EQ(p.scoresPosted, 0);
}

}  // namespace
}  // namespace teebrook
