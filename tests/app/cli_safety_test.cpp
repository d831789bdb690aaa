// teebrook-cli with odd arguments, data files as arguments, a full disk and a folder that cannot be
// written: refused with a message, and nothing lost.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "data/records.h"
#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
namespace fs = std::filesystem;
using test::runCli;
using test::TempFolder;

// Before each test, a demo league of 12 players with 3 rounds is made in a fresh folder. cli()
// adds that folder and a fixed date to each command.
class CliSafety : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(cli({"demo", "--players", "12", "--rounds", "3"}).status, 0); }
  test::CliResult cli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", d, "--date", "06-13-2026"});
    return runCli(args);
  }
  TempFolder dir;
  std::string d = dir.path().string();
};

TEST_F(CliSafety, DataFilesAreNoTournamentFiles) {
  // The .bak copy holds the bytes of a real tournament, so a command must refuse it even though
  // its contents would read as one.
  test::writeBytes(dir / "LEAGUE.bak", test::readBytes(dir / "LEAGUE.TNT"));
  const auto before = test::folderFiles(dir.path());
  const std::vector<std::vector<std::string>> cases = {
      {"player", "delete", "tntcrs.txt", "1"},  {"player", "add", "tntdef.txt", "--last", "X"},
      {"tournament", "delete", "tntcrs.txt"},   {"tournament", "open", "LEAGUE.bak"},
      {"dump", "players", "tntdef.txt"},        {"score", "LEAGUE.bak", "1", "--total", "80"},
      {"reset", "teebrook.lock", "--season"},   {"clear-score", "LEAGUE.TNT.jnl", "1"},
      {"flights", "tntcrs.txt", "--auto", "2"},
  };
  for (const auto& c : cases) {
    const auto r = cli(c);
    EXPECT_EQ(r.status, 1) << c[0] << " " << c[1] << ": " << r.err;
    EXPECT_NE(r.err.find("is not a tournament file"), std::string::npos) << r.err;
  }
  EXPECT_EQ(test::folderFiles(dir.path()), before);
}

TEST_F(CliSafety, OutputNeverGoesOverADataFileAndAFailedWriteIsAFailure) {
  const auto before = test::folderFiles(dir.path());
  const std::vector<std::string> report = {"report",   "LEAGUE.TNT", "--competition",  "callaway",
                                           "--sort",   "net",        "--grouping",     "individual",
                                           "--flight", "total",      "--add-to-totals"};
  // Each target is refused before the report runs, so --add-to-totals never reaches the totals and
  // the folder check below holds.
  for (const std::string target : {"tntdef.txt", "LEAGUE.TNT", "tntcrs.txt", "OTHER.TNT"}) {
    auto args = report;
    args.insert(args.end(), {"--out", (dir / target).string()});
    const auto r = cli(args);
    EXPECT_EQ(r.status, 1) << target;
    EXPECT_NE(r.err.find("is one of Teebrook's data files"), std::string::npos) << r.err;
  }
  EXPECT_EQ(test::folderFiles(dir.path()), before);  // refused before the report added anything to the totals

  // A device is written into, not replaced, and a full one is a failure.
  auto toFull = report;
  // Drops --add-to-totals, so the run on /dev/full changes no totals even if it goes ahead.
  toFull.pop_back();
  toFull.insert(toFull.end(), {"--out", "/dev/full"});
  EXPECT_EQ(cli(toFull).status, 1);
  // stdout on a full disk.
  const std::string cmd =
      std::string(TEEBROOK_CLI) + " --data " + d + " dump players LEAGUE.TNT >/dev/full 2>/dev/null";
  const int raw = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1);
}

// A bad date (30 February, 29 February of the non-leap year 2025, month 13), a total that is
// signed or out of range, an index written as 1e3, nan or too long, a handicap with a fraction and
// a control character in a name are all usage errors (2). A handicap of -12 and 29 February 2024
// are accepted. A tab in a tournament name is a refusal (1).
TEST_F(CliSafety, ArgumentsAreTakenAsTheBoxesTakeThem) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::vector<Case> cases = {
      {{"--date", "02-30-2026", "dump", "settings"}, 2},
      {{"--date", "02-29-2025", "dump", "settings"}, 2},
      {{"--date", "02-29-2024", "dump", "settings"}, 0},
      {{"--date", "13-01-2026", "dump", "settings"}, 2},
      {{"score", "LEAGUE.TNT", "1", "--total", "-5"}, 2},
      {{"score", "LEAGUE.TNT", "1", "--total", "1000"}, 2},
      {{"score", "LEAGUE.TNT", "1", "--total", "+80"}, 2},
      {{"player", "add", "LEAGUE.TNT", "--last", "X", "--index", "1e3"}, 2},
      {{"player", "add", "LEAGUE.TNT", "--last", "X", "--index", "1234567"}, 2},
      {{"player", "add", "LEAGUE.TNT", "--last", "X", "--index", "nan"}, 2},
      {{"player", "add", "LEAGUE.TNT", "--last", "X", "--handicap", "12.5"}, 2},
      {{"player", "add", "LEAGUE.TNT", "--last", "X", "--handicap", "-12"}, 0},
      {{"player", "add", "LEAGUE.TNT", "--last", "A\x01Z"}, 2},
      {{"player", "add", "LEAGUE.TNT", "--last", "X", "--city", "A\nB"}, 2},
      {{"course", "add", "TEES\x7F"}, 2},
      {{"flights", "LEAGUE.TNT", "--limits", "40000"}, 2},
      {{"settings", "set", "menPercent=-5"}, 2},
      {{"settings", "set", "flightLimits[0]=-1"}, 2},
      {{"tournament", "new", "A\tB"}, 1},
  };
  for (const Case& c : cases) {
    // Only --data is added here, so the --date cases are the only ones that set a date.
    std::vector<std::string> args = {"--data", d};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = runCli(args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << " ... " << c.args.back() << ": "
                                  << r.err;
  }
  // A total above the box's cap is taken as the cap, as the window takes it.
  ASSERT_EQ(cli({"score", "LEAGUE.TNT", "1", "--total", "250"}).status, 0);
  EXPECT_NE(cli({"dump", "players", "LEAGUE.TNT"}).out.find("\"grossTotal\": 200"), std::string::npos);
  // A new name is cut to eight characters, never in the middle of one.
  const auto made = cli({"tournament", "new", "ÉÉÉÉÉÉÉÉÉÉ"});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "ÉÉÉÉÉÉÉÉ.TNT\n");
}

// The file starts with a UTF-8 byte order mark and ends its lines with CR LF; the header must
// still be read as "last,index" so that the one row adds a player.
TEST_F(CliSafety, ACsvFromASpreadsheetImports) {
  test::writeBytes(dir / "in.csv", {0xEF, 0xBB, 0xBF, 'l',  'a', 's', 't', ',', 'i', 'n',  'd',
                                    'e',  'x',  '\r', '\n', 'B', 'O', 'M', ',', '9', '\r', '\n'});
  const auto r = cli({"import", "players", "LEAGUE.TNT", (dir / "in.csv").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 players added\n");
}

// Course 2 is the one the league uses. With it deleted, opening the tournament fails and leaves
// the file unchanged until a course is named with --course.
TEST_F(CliSafety, ACourseThatIsGoneIsNotGuessed) {
  ASSERT_EQ(cli({"course", "delete", "3"}).status, 0);
  ASSERT_EQ(cli({"course", "delete", "2"}).status, 0);  // the league's course
  const auto before = test::readBytes(dir / "LEAGUE.TNT");
  const auto r = cli({"tournament", "open", "LEAGUE.TNT"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("on course setting 2, which does not exist"), std::string::npos) << r.err;
  EXPECT_EQ(test::readBytes(dir / "LEAGUE.TNT"), before);
  EXPECT_EQ(cli({"tournament", "open", "LEAGUE.TNT", "--course", "1"}).status, 0);
}

TEST_F(CliSafety, AFullTournamentTakesNoMorePlayers) {
  // kMaxPlayers records, all zero bytes: the file's length alone makes it full.
  std::vector<std::uint8_t> full(static_cast<std::size_t>(kMaxPlayers) * kPlayerLength);
  test::writeBytes(dir / "FULL.TNT", full);
  const auto r = cli({"player", "add", "FULL.TNT", "--last", "ONE MORE"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("the tournament is full (32,767 players)"), std::string::npos) << r.err;
  // Two records more than the limit: 32,767 + 2 = 32,769, which dump reports in its error.
  full.resize(full.size() + 2 * kPlayerLength);
  test::writeBytes(dir / "OVER.TNT", full);
  const auto over = cli({"dump", "players", "OVER.TNT"});
  EXPECT_NE(over.err.find("holds 32769 player records"), std::string::npos) << over.err;
}

// A small file system of its own, for a full disk and a read-only folder; needs the right to mount.
class SmallDisk : public ::testing::Test {
 protected:
  // Mounts a 256 KB tmpfs over the folder, which needs the right to mount; without it the test is
  // skipped. mounted records the mount so that TearDown only unmounts what SetUp mounted.
  void SetUp() override {
    if (::mount("tmpfs", disk.path().c_str(), "tmpfs", 0, "size=256k") != 0)
      GTEST_SKIP() << "cannot mount here";
    mounted = true;
    ASSERT_EQ(runCli({"--data", d, "demo", "--players", "40", "--rounds", "2"}).status, 0);
  }
  void TearDown() override {
    if (mounted) ::umount(disk.path().c_str());
  }
  TempFolder disk;
  std::string d = disk.path().string();
  bool mounted = false;
};

// Up to 1,000 files of 4,096 bytes (far more than 256 KB) are written until one cannot be opened
// or written whole, so the disk is full before the commands run.
TEST_F(SmallDisk, AFullDiskRefusesEveryChangeAndKeepsEveryFile) {
  // Fill what is left.
  std::vector<std::uint8_t> block(4096, 7);
  for (int i = 0; i < 1000; ++i) {
    FILE* f = std::fopen((disk / ("filler" + std::to_string(i))).c_str(), "wb");
    if (!f) break;
    // fflush pushes the buffered block out now, so a full disk shows up as a failure here and the
    // loop stops.
    const bool full = std::fwrite(block.data(), 1, block.size(), f) < block.size() || std::fflush(f) != 0;
    std::fclose(f);
    if (full) break;
  }
  const auto before = test::folderFiles(disk.path());
  // Each change must fail with the system's "No space left on device" text and leave every file as
  // it was.
  for (const std::vector<std::string>& c : std::vector<std::vector<std::string>>{
           {"reset", "LEAGUE.TNT", "--add", "--clear", "--update"},
           {"player", "delete", "LEAGUE.TNT", "1"},
           {"flights", "LEAGUE.TNT", "--auto", "3"},
       }) {
    std::vector<std::string> args = {"--data", d};
    args.insert(args.end(), c.begin(), c.end());
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 1) << c[0] << ": " << r.err;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  }
  auto after = test::folderFiles(disk.path());
  EXPECT_EQ(after, before);
  // Reading still works.
  EXPECT_EQ(runCli({"--data", d, "dump", "players", "LEAGUE.TNT"}).status, 0);
}

TEST_F(SmallDisk, AFolderThatCannotBeWrittenStillReads) {
  // Remounts the same tmpfs read-only; writes then fail with the system's "Read-only file system"
  // error, while reads still work.
  ASSERT_EQ(::mount("tmpfs", disk.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k"), 0);
  const auto write = runCli({"--data", d, "player", "add", "LEAGUE.TNT", "--last", "X"});
  EXPECT_EQ(write.status, 1);
  EXPECT_NE(write.err.find("Teebrook cannot write to the data folder"), std::string::npos) << write.err;
  EXPECT_NE(write.err.find("Read-only file system"), std::string::npos) << write.err;
  const auto dump = runCli({"--data", d, "dump", "players", "LEAGUE.TNT"});
  EXPECT_EQ(dump.status, 0) << dump.err;
  // A dump that includes record 40 shows all the demo's 40 players can still be read.
  EXPECT_NE(dump.out.find("\"record\": 40"), std::string::npos);
  const auto report = runCli({"--data", d, "report", "LEAGUE.TNT", "--competition", "standard", "--sort",
                              "net", "--grouping", "individual", "--flight", "total"});
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("STANDARD"), std::string::npos);
}

}  // namespace
}  // namespace teebrook

namespace teebrook {
namespace {

// A lock that no live copy on this computer can hold is broken once it is a day old, with a note.
TEST(CliLock, AnAbandonedLockIsBrokenWhenOld) {
  // A lock that is empty or names another computer is broken when old (status 0, with a note on
  // stderr) and left in place when fresh, with exit status 3.
  struct Case {
    std::string contents;
    bool old;
    int status;
  };
  const Case cases[] = {
      {"", true, 0},
      {"4242\nteebrook\nanother-computer\n", true, 0},
      {"", false, 3},
      {"4242\nteebrook\nanother-computer\n", false, 3},
  };
  for (const Case& c : cases) {
    test::TempFolder dir;
    test::writeBytes(dir / "teebrook.lock", std::vector<std::uint8_t>(c.contents.begin(), c.contents.end()));
    if (c.old) {
      // Sets the lock's time 30 hours back, past the one-day limit.
      fs::last_write_time(dir / "teebrook.lock", fs::file_time_type::clock::now() - std::chrono::hours(30));
    }
    const auto r = test::runCli({"--data", dir.path().string(), "init"});
    EXPECT_EQ(r.status, c.status) << c.contents << ": " << r.err;
    if (c.status == 0) {
      EXPECT_NE(r.err.find("more than a day old; it was broken"), std::string::npos) << r.err;
    }
  }
}

}  // namespace
}  // namespace teebrook
