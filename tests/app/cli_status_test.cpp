// teebrook-cli status, end to end.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// ADAMS keeps makePlayer's flag, BAKER is "N", and CARTER is blank.
struct CliStatus : ::testing::Test {
  CliStatus() {
    std::vector<PlayerRecord> ps = {test::makePlayer("ADAMS"), test::makePlayer("BAKER"),
                                    test::makePlayer("CARTER")};
    ps[1].inCompetition = "N";
    ps[2].inCompetition = "";
    test::writeTournament(dir / "CLUB.TNT", ps);
  }
  // Builds one character per record in file order, with "_" standing for a blank flag.
  std::string flags() const {
    std::string out;
    for (const auto& p : test::readTournament(dir / "CLUB.TNT"))
      out += p.inCompetition.is("") ? "_" : p.inCompetition.trimmed();
    return out;
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

// Reversing 3,1,2 flips all three: ADAMS becomes N, BAKER goes from N to Y, and blank CARTER
// becomes Y. The order of the list does not matter. Reversing 2 again turns BAKER back to N.
TEST_F(CliStatus, ReversesEachRecord) {
  const auto r = runCli({"--data", d, "status", "CLUB.TNT", "--reverse", "3,1,2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(flags(), "NYY");
  ASSERT_EQ(runCli({"--data", d, "status", "CLUB.TNT", "--reverse", "2"}).status, 0);
  EXPECT_EQ(flags(), "NNY");
}

// Out-of-range and zero records are refused with a message. A non-number, a repeated record or a
// missing --reverse is a usage error (2). A valid record in the list does not save the rest:
// nothing is written.
TEST_F(CliStatus, RefusalsChangeNothing) {
  const auto before = test::readBytes(dir / "CLUB.TNT");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"CLUB.TNT", "--reverse", "1,4"}, 1, "Select a Player\n"},  // never appended
      {{"CLUB.TNT", "--reverse", "0"}, 1, "Select a Player\n"},
      {{"CLUB.TNT", "--reverse", "1,x"}, 2, ""},
      {{"CLUB.TNT", "--reverse", "1,2,1"}, 2, ""},
      {{"CLUB.TNT"}, 2, ""},
      {{"../CLUB.TNT", "--reverse", "1"}, 1, "Bad Filename!\n"},
      {{"NONE.TNT", "--reverse", "1"}, 1, "File Not Found: NONE.TNT\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--data", d, "status"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = runCli(args);
    SCOPED_TRACE(r.err);
    EXPECT_EQ(r.status, c.status);
    // An empty expected message means the text is not checked.
    if (!c.err.empty()) {
      EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(test::readBytes(dir / "CLUB.TNT"), before);
  }
}

}  // namespace
}  // namespace teebrook
