// teebrook-cli end to end, on fresh temporary data folders.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <set>

#include "data/records.h"
#include "support/cli_runner.h"
#include "support/fixtures.h"
#include "ui/toolkit/qt_instance_lock.h"

namespace teebrook {
namespace {
using test::runCli;
using test::TempFolder;

// init writes a settings file of exactly kSettingsLength bytes with its defaults, and a dump of
// courses then gives an empty JSON array.
TEST(Cli, InitThenDumpSettings) {
  TempFolder dir;
  const auto init = runCli({"--data", dir.path().string(), "init"});
  EXPECT_EQ(init.status, 0) << init.err;
  EXPECT_EQ(std::filesystem::file_size(dir / "tntdef.txt"), kSettingsLength);
  const auto dump = runCli({"--data", dir.path().string(), "dump", "settings"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("\"showTips\": \"Y\""), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find("\"menPercent\": 100"), std::string::npos);
  EXPECT_NE(dump.out.find("\"ladiesPercent\": 100"), std::string::npos);
  EXPECT_NE(dump.out.find("\"maxCourses\": 1000"), std::string::npos);
  EXPECT_EQ(runCli({"--data", dir.path().string(), "dump", "courses"}).out, "[]\n");
}

TEST(Cli, SettingsSet) {
  TempFolder dir;
  const std::string d = dir.path().string();
  EXPECT_EQ(
      runCli({"--data", d, "settings", "set", "menPercent=90", "tieBreakMethod=G", "teeInterval=7.5"}).status,
      0);
  const auto dump = runCli({"--data", d, "dump", "settings"});
  EXPECT_NE(dump.out.find("\"menPercent\": 90"), std::string::npos);
  EXPECT_NE(dump.out.find("\"tieBreakMethod\": \"G\""), std::string::npos);
  EXPECT_NE(dump.out.find("\"teeInterval\": 7.5"), std::string::npos);

  // One bad assignment refuses them all.
  const auto bad = runCli({"--data", d, "settings", "set", "menPercent=80", "bogus=1"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("unknown settings field: bogus"), std::string::npos) << bad.err;
  const auto wrongType = runCli({"--data", d, "settings", "set", "startTime=noon"});
  EXPECT_EQ(wrongType.status, 2);
  EXPECT_NE(wrongType.err.find("startTime takes a whole number"), std::string::npos) << wrongType.err;
  EXPECT_NE(runCli({"--data", d, "dump", "settings"}).out.find("\"menPercent\": 90"), std::string::npos);
}

// Each case is a usage error with status 2 and a message. They cover no command, an unknown
// command, a date not in MM-DD-YYYY form, a non-numeric seed, a player count of 0 or 40000, a flag
// with no value, and an extra argument.
TEST(Cli, UsageErrors) {
  TempFolder dir;
  const std::string d = dir.path().string();
  const std::vector<std::vector<std::string>> cases = {
      {"--data", d},
      {"--data", d, "nosuch"},
      {"--data", d, "--date", "2026-06-13", "init"},
      {"--data", d, "--seed", "x", "init"},
      {"--data", d, "dump"},
      {"--data", d, "settings", "set"},
      {"--data", d, "demo", "--players", "0"},
      {"--data", d, "demo", "--players", "40000"},
      {"--data", d, "demo", "--rounds"},
      {"--data", d, "init", "extra"},
  };
  for (const auto& args : cases) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args) << r.err;
    EXPECT_FALSE(r.err.empty());
  }
}

// A data path that is a plain file is refused. So is a folder whose tntdef.txt is a directory, and
// the message names that file.
TEST(Cli, DataFolderThatCannotBeUsed) {
  TempFolder dir;
  test::writeBytes(dir / "plainfile", {1, 2, 3});
  const auto r = runCli({"--data", (dir / "plainfile").string(), "init"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot use the data folder"), std::string::npos) << r.err;
  // Data files that cannot be opened are reported; init refuses.
  std::filesystem::create_directory(dir / "d");
  std::filesystem::create_directory(dir / "d" / "tntdef.txt");
  const auto blocked = runCli({"--data", (dir / "d").string(), "init"});
  EXPECT_EQ(blocked.status, 1);
  EXPECT_NE(blocked.err.find("tntdef.txt"), std::string::npos) << blocked.err;
}

// The lock is held by this test process itself, so the CLI exits with status 3.
TEST(Cli, AnotherCopyHoldsTheDataFolder) {
  TempFolder dir;
  QtInstanceLock held(dir.path());
  ASSERT_TRUE(held.acquire());
  const auto r = runCli({"--data", dir.path().string(), "init"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "Program Already Activated!\n");
}

// The child takes the lock and waits. The parent polls up to 200 times at 10 ms for the lock file,
// pauses briefly, kills the child and reaps it. The file is still on disk, yet init succeeds, so a
// leftover file from a dead holder does not block.
TEST(Cli, LockOfAKilledCopyDoesNotBlock) {
  TempFolder dir;
  const pid_t child = ::fork();
  if (child == 0) {
    QtInstanceLock lock(dir.path());
    lock.acquire();
    ::pause();  // killed while holding the lock
    ::_exit(0);
  }
  // Wait until the child holds the lock, then kill it.
  for (int i = 0; i < 200 && !std::filesystem::exists(dir / "teebrook.lock"); ++i) ::usleep(10000);
  ::usleep(50000);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ASSERT_TRUE(std::filesystem::exists(dir / "teebrook.lock"));
  const auto r = runCli({"--data", dir.path().string(), "init"});
  EXPECT_EQ(r.status, 0) << r.err;
}

// The same seed and date in two folders must give byte-identical tournament and course files.
TEST(Cli, DemoLeagueIsRepeatableWithASeed) {
  TempFolder a, b;
  for (const auto* dir : {&a, &b}) {
    const auto r = runCli({"--data", dir->path().string(), "--seed", "11", "--date", "06-13-2026", "demo",
                           "--players", "40", "--rounds", "12"});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  EXPECT_EQ(test::readBytes(a / "LEAGUE.TNT"), test::readBytes(b / "LEAGUE.TNT"));
  EXPECT_EQ(test::readBytes(a / "tntcrs.txt"), test::readBytes(b / "tntcrs.txt"));
  // The file size is exactly 40 player records, with no header.
  EXPECT_EQ(std::filesystem::file_size(a / "LEAGUE.TNT"), 40 * kPlayerLength);
  const auto dump = runCli({"--data", a.path().string(), "dump", "players", "LEAGUE.TNT"});
  ASSERT_EQ(dump.status, 0);
  EXPECT_NE(dump.out.find("\"record\": 40,"), std::string::npos);
  // The first posted date is a week before the --date given.
  EXPECT_NE(dump.out.find("\"postedDates\": [\"06-06-26\""), std::string::npos);
  EXPECT_NE(dump.out.find("\"roundsRecorded\": 12,"), std::string::npos);  // the season so far
  // A second demo would overwrite the league: refused.
  const auto again = runCli({"--data", a.path().string(), "demo"});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("empty folder"), std::string::npos) << again.err;
}

// No two players of a demo league share a name, also when the league outgrows the name lists.
TEST(Cli, DemoLeagueNamesAreUnique) {
  // 2000 players is more than the name lists hold, and no rounds are played so only the names
  // matter.
  for (const char* players : {"40", "2000"}) {
    TempFolder dir;
    ASSERT_EQ(
        runCli({"--data", dir.path().string(), "--seed", "5", "demo", "--players", players, "--rounds", "0"})
            .status,
        0);
    std::set<std::string> names;
    for (const PlayerRecord& p : test::readTournament(dir / "LEAGUE.TNT")) {
      EXPECT_TRUE(names.insert(p.lastName.trimmed() + ", " + p.firstName.trimmed()).second)
          << p.lastName.trimmed() << ", " << p.firstName.trimmed();
    }
    // Every player gave a distinct name, so the set holds one entry per player.
    EXPECT_EQ(names.size(), std::stoul(players));
  }
}

// A name reaching outside the data folder is refused. A missing file is reported without being
// created.
TEST(Cli, DumpPlayersRefusesNamesOutsideTheDataFolder) {
  TempFolder dir;
  const std::string d = dir.path().string();
  const auto outside = runCli({"--data", d, "dump", "players", "../X.TNT"});
  EXPECT_EQ(outside.status, 1);
  EXPECT_EQ(outside.err, "Bad Filename!\n");
  const auto missing = runCli({"--data", d, "dump", "players", "NONE.TNT"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "NONE.TNT"));
}

// Ten bytes are cut from the end of two records. The remainder, 1412 bytes, is reported, so one
// whole record plus 1412 bytes means kPlayerLength is 1422. Only ONE is dumped, and the status is
// still 0.
TEST(Cli, DumpOfAFileCutShortReportsTheRest) {
  TempFolder dir;
  test::writeTournament(dir / "CUT.TNT", {test::makePlayer("ONE"), test::makePlayer("TWO")});
  auto bytes = test::readBytes(dir / "CUT.TNT");
  bytes.resize(bytes.size() - 10);
  test::writeBytes(dir / "CUT.TNT", bytes);
  const auto r = runCli({"--data", dir.path().string(), "dump", "players", "CUT.TNT"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"lastName\": \"ONE\""), std::string::npos);
  EXPECT_EQ(r.out.find("\"record\": 2"), std::string::npos);
  EXPECT_NE(r.err.find("1412 bytes that do not make a whole player record"), std::string::npos) << r.err;
  EXPECT_EQ(test::readBytes(dir / "CUT.TNT"), bytes);  // a dump writes nothing
}

}  // namespace
}  // namespace teebrook
