// teebrook-cli backup, restore and snapshots, end to end.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
namespace fs = std::filesystem;
using test::runCli;

// A data folder with the course CLUB, the tournaments LEAGUE and CUP, and one player in LEAGUE.
// usb is a second temporary folder used as the backup target.
struct CliBackup : ::testing::Test {
  CliBackup() {
    EXPECT_EQ(runCli({"--data", d, "course", "add", "CLUB"}).status, 0);
    for (const char* name : {"LEAGUE", "CUP"})
      EXPECT_EQ(runCli({"--data", d, "tournament", "new", name}).status, 0);
    EXPECT_EQ(runCli({"--data", d, "player", "add", "LEAGUE.TNT", "--last", "smith"}).status, 0);
  }
  std::vector<std::uint8_t> league() const { return test::readBytes(dir / "LEAGUE.TNT"); }
  test::CliResult cli(std::vector<std::string> args) const {
    // Every call gets the fixed date 06-13-2026, which appears in snapshot names as "2026-06-13
    // 00-00-00".
    args.insert(args.begin(), {"--data", d, "--date", "06-13-2026"});
    return runCli(args);
  }
  test::TempFolder dir, usb;
  std::string d = dir.path().string(), u = usb.path().string();
};

TEST_F(CliBackup, BackupOfOneOrEveryTournament) {
  auto r = cli({"backup", u});
  ASSERT_EQ(r.status, 0) << r.err;
  // A backup without a file name copies both settings files and every tournament byte for byte.
  for (const char* f : {"tntdef.txt", "tntcrs.txt", "LEAGUE.TNT", "CUP.TNT"})
    EXPECT_EQ(test::readBytes(usb / f), test::readBytes(dir / f)) << f;
  test::TempFolder one;
  // The lowercase name is accepted, and the file is written as LEAGUE.TNT.
  r = cli({"backup", one.path().string(), "league.tnt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(one / "LEAGUE.TNT"));
  EXPECT_FALSE(fs::exists(one / "CUP.TNT"));
}

TEST_F(CliBackup, RestoreAndUndoItFromItsSnapshot) {
  ASSERT_EQ(cli({"backup", u, "LEAGUE.TNT"}).status, 0);
  const auto saved = league();
  ASSERT_EQ(cli({"player", "add", "LEAGUE.TNT", "--last", "jones"}).status, 0);
  const auto changed = league();
  // The restore brings back the bytes from before "jones" was added, and keeps the replaced file
  // as a snapshot named after the date and "restore".
  auto r = cli({"restore", u, "LEAGUE.TNT"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(league(), saved);
  r = cli({"snapshots", "list"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2026-06-13 00-00-00 restore\tLEAGUE.TNT\n");
  // Undoing through the snapshot restores the changed file and makes a snapshot of its own. With
  // the same time stamp, that one is named with ".2" and is listed first.
  r = cli({"restore", "--snapshot", "2026-06-13 00-00-00 restore", "LEAGUE.TNT"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(league(), changed);
  EXPECT_EQ(cli({"snapshots", "list"}).out,
            "2026-06-13 00-00-00.2 restore\tLEAGUE.TNT\n2026-06-13 00-00-00 restore\tLEAGUE.TNT\n");
}

TEST_F(CliBackup, ResetIsUndoneFromItsSnapshot) {
  ASSERT_EQ(cli({"score", "LEAGUE.TNT", "1", "--total", "88"}).status, 0);
  const auto scored = league();
  // --clear changes the scored file, and reset keeps a snapshot named "reset" that brings the
  // score back.
  ASSERT_EQ(cli({"reset", "LEAGUE.TNT", "--clear"}).status, 0);
  EXPECT_NE(league(), scored);
  const auto list = cli({"snapshots", "list"}).out;
  ASSERT_EQ(list, "2026-06-13 00-00-00 reset\tLEAGUE.TNT\n");
  ASSERT_EQ(cli({"restore", "--snapshot", "2026-06-13 00-00-00 reset", "LEAGUE.TNT"}).status, 0);
  EXPECT_EQ(league(), scored);
}

TEST_F(CliBackup, RefusalsChangeNothing) {
  ASSERT_EQ(cli({"backup", u, "LEAGUE.TNT"}).status, 0);
  test::TempFolder partial;
  ASSERT_EQ(cli({"backup", partial.path().string(), "LEAGUE.TNT"}).status, 0);
  fs::remove(partial / "tntcrs.txt");
  ASSERT_EQ(cli({"player", "add", "LEAGUE.TNT", "--last", "jones"}).status, 0);
  const auto working = league();
  const auto settings = test::readBytes(dir / "tntdef.txt");
  // Each case is refused with status 1 and a message, or with status 2 for a usage error. After
  // every case the working tournament and tntdef.txt must be unchanged.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"restore", u, "../LEAGUE.TNT"}, 1, "Bad Filename!\n"},
      {{"restore", u, "tntdef.txt"},
       1,
       "tntdef.txt is not a tournament file: a tournament file is named NAME.TNT and lies in the data "
       "folder.\n"},
      {{"restore", u, "CUP.TNT"}, 1, "CUP.TNT is not in " + u + ". Nothing was restored.\n"},
      {{"restore", partial.path().string(), "LEAGUE.TNT"},
       1,
       "tntcrs.txt is not in " + partial.path().string() + ". Nothing was restored.\n"},
      {{"restore", d, "LEAGUE.TNT"},
       1,
       "The files cannot be restored from Teebrook's data folder itself. Choose the folder of a backup.\n"},
      {{"restore", "--snapshot", "../..", "LEAGUE.TNT"}, 1, "There is no snapshot ../...\n"},
      {{"backup", d}, 1, "This is Teebrook's data folder. Choose another folder for the backup.\n"},
      {{"backup", u, "../LEAGUE.TNT"}, 1, "Bad Filename!\n"},
      {{"backup", u, "NONE.TNT"}, 1, "File Not Found: NONE.TNT\n"},
      {{"backup", (usb / "gone").string()},
       1,
       "Drive Unavailable! Continue?\n" + (usb / "gone").string() + " cannot be found.\n"},
      {{"backup"}, 2, ""},
      {{"restore", u}, 2, ""},
      {{"snapshots"}, 2, ""},
  };
  for (const auto& c : cases) {
    const auto r = cli(c.args);
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    EXPECT_EQ(r.status, c.status) << r.err;
    // An empty message in the table means the error text is not compared.
    if (!c.err.empty()) {
      EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(league(), working);
    EXPECT_EQ(test::readBytes(dir / "tntdef.txt"), settings);
  }
  // No refusal left a snapshot behind.
  EXPECT_EQ(cli({"snapshots", "list"}).out, "");
  EXPECT_EQ(test::readBytes(usb / "LEAGUE.TNT").size(), 1422u);  // the earlier backup is whole
}

}  // namespace
}  // namespace teebrook
