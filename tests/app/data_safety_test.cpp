// Every writing command, stopped or failed at each file operation in turn: each data file must be
// left as it was or as the command makes it, and the exit status must say whether it was done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/cli.h"
#include "data/data_files.h"
#include "data/file_io.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
namespace fs = std::filesystem;
using Files = test::FolderFiles;

int run(const fs::path& folder, std::vector<std::string> args, std::string* err = nullptr) {
  args.insert(args.begin(), {"--data", folder.string(), "--date", "06-13-2026", "--seed", "7"});
  std::ostringstream out, errors;
  const int status = runCli(args, out, errors);
  if (err) *err = errors.str();
  return status;
}

// The names of the files that differ.
std::string differing(const Files& a, const Files& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    if (!b.count(name) || b.at(name) != bytes) names += " " + name;
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) names += " " + name + "(gone)";
  }
  return names;
}

// Each file is byte for byte as before or as after the command, and no other file is left.
::testing::AssertionResult oldOrNew(const Files& now, const Files& before, const Files& after) {
  for (const auto& [name, bytes] : now) {
    const auto b = before.find(name), a = after.find(name);
    if ((b == before.end() || b->second != bytes) && (a == after.end() || a->second != bytes))
      return ::testing::AssertionFailure()
             << name << " is neither its old nor its new state (" << bytes.size() << " bytes, was "
             << (b == before.end() ? 0 : b->second.size()) << ", becomes "
             << (a == after.end() ? 0 : a->second.size()) << ")";
  }
  for (const auto& [name, bytes] : before) {
    if (!now.count(name) && after.count(name)) return ::testing::AssertionFailure() << name << " is gone";
  }
  return ::testing::AssertionSuccess();
}

struct Walk {
  const char* what;
  fileio::FaultPlan::Action action;
  bool onlyOne;
  fileio::Op kind;
};

// A league of a dozen players with a played round, two courses and settings: the state every
// command starts from.
const Files& league() {
  static const Files files = [] {
    test::TempFolder dir;
    EXPECT_EQ(run(dir.path(), {"demo", "--players", "12", "--rounds", "6"}), 0);
    return test::folderFiles(dir.path());
  }();
  return files;
}

// A command, and what is done before it (in the folder it starts from) when it needs more than the
// league. "@usb" stands for a folder beside the data folder, as a memory stick would be.
struct Case {
  std::vector<std::string> command;
  std::vector<std::vector<std::string>> before = {};
};

void PrintTo(const Case& c, std::ostream* os) {
  for (const auto& a : c.command) *os << a << ' ';
}

class EveryOperation : public ::testing::TestWithParam<Case> {};

TEST_P(EveryOperation, LeavesEveryFileOldOrNewAndSaysSo) {
  // On a memory file system where one is at hand: this walks hundreds of runs, and a sync there
  // costs nothing while the order of the steps is the same.
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path dir = base / ("teebrook-walk-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<std::string> args = GetParam().command;
  const fs::path usb = dir.string() + "-usb";
  const auto placed = [&](std::vector<std::string> words) {
    for (std::string& a : words) {
      if (a.ends_with(".csv") || a.ends_with(".txt")) a = (dir / a).string();  // files given by path
      if (a == "@usb") a = usb.string();
    }
    return words;
  };
  args = placed(args);
  fs::create_directories(usb);
  test::putFolderFiles(dir, league());
  for (const auto& step : GetParam().before) {
    ASSERT_EQ(run(dir, placed(step)), 0);
  }
  test::writeBytes(dir / "new.csv", {'l', 'a', 's', 't',  ',', 'i', 'n', 'd', 'e', 'x', '\n', 'N', 'E',
                                     'W', ',', '9', '\n', 'O', 'L', 'D', ',', '1', '2', '.',  '4', '\n'});
  const Files start = test::folderFiles(dir);
  std::string err;
  ASSERT_EQ(run(dir, args, &err), 0) << err;
  const Files after = test::folderFiles(dir);
  ASSERT_NE(after, start) << "the command changed nothing";

  const Walk walks[] = {
      {"stopped at operation", fileio::FaultPlan::Action::Stop, false, fileio::Op::Write},
      {"failed write", fileio::FaultPlan::Action::Fail, true, fileio::Op::Write},
      {"failed sync", fileio::FaultPlan::Action::Fail, true, fileio::Op::Sync},
      {"failed rename", fileio::FaultPlan::Action::Fail, true, fileio::Op::Rename},
  };
  int runs = 0;
  for (const Walk& w : walks) {
    for (int n = 1;; ++n) {
      ++runs;
      test::putFolderFiles(dir, start);
      fileio::setFaultPlan({w.action, n, w.onlyOne, w.kind, 0});
      const int status = run(dir, args);
      const bool reached = fileio::faultReached();
      fileio::setFaultPlan({});
      // The next start puts right what was cut short.
      recoverDataFolder(dir);
      const Files now = test::folderFiles(dir);
      SCOPED_TRACE(std::string(w.what) + " " + std::to_string(n));
      EXPECT_TRUE(oldOrNew(now, start, after));
      if (!reached) break;
      if (w.action == fileio::FaultPlan::Action::Fail && status == 0) {
        EXPECT_TRUE(now == after) << "a failure was reported as success:" << differing(now, after);
      }
      if (w.action == fileio::FaultPlan::Action::Fail) {
        EXPECT_NE(status, 2);
      }
      if (n > 400) {
        ADD_FAILURE() << "no end to the operations";
        break;
      }
    }
  }
  fs::remove_all(dir);
  fs::remove_all(usb);
  RecordProperty("runs", runs);
  EXPECT_GT(runs, 4) << "too few operations to walk";
}

const std::vector<Case> kWritingCommands = {
    {{"player", "add", "LEAGUE.TNT", "--last", "NEWMAN", "--index", "10.2"}},
    {{"player", "edit", "LEAGUE.TNT", "2", "--last", "OTHER", "--index", "20"}},
    {{"player", "delete", "LEAGUE.TNT", "3"}},
    {{"import", "players", "LEAGUE.TNT", "new.csv"}},
    {{"flights", "LEAGUE.TNT", "--auto", "2"}},
    {{"flights", "LEAGUE.TNT", "--limits", "5,10,15"}},
    {{"score", "LEAGUE.TNT", "1", "--holes", "5,4,3,5,4,4,3,5,4,5,4,3,5,4,4,3,5,4"}},
    {{"clear-score", "LEAGUE.TNT", "2"},
     {{"score", "LEAGUE.TNT", "2", "--holes", "5,4,3,5,4,4,3,5,4,5,4,3,5,4,4,3,5,4"}}},
    {{"reset", "LEAGUE.TNT", "--add", "--clear", "--update"}},
    {{"reset", "LEAGUE.TNT", "--season"}},
    {{"tournament", "open", "LEAGUE.TNT", "--course", "1"}},
    {{"tournament", "new", "SPRING"}},
    {{"tournament", "delete", "LEAGUE.TNT"}},
    {{"course", "add", "NEW TEES", "--men-slope", "120"}},
    {{"course", "edit", "1", "--men-slope", "131"}},
    {{"course", "delete", "2"}},
    {{"settings", "set", "menPercent=90"}},
    {{"report", "LEAGUE.TNT", "--competition", "callaway", "--sort", "net", "--grouping", "individual",
      "--flight", "total", "--out", "callaway.txt"}},
    {{"stats", "LEAGUE.TNT", "2", "--fairways", "7", "--greens", "8", "--sand", "1", "--putts", "31"},
     {{"settings", "set", "allowStats=Y"}}},
    {{"history", "LEAGUE.TNT", "2", "--row", "1", "--score", "90", "--putts", "33"}},
    {{"status", "LEAGUE.TNT", "--reverse", "1,2"}},
    {{"group", "LEAGUE.TNT", "--method", "random", "--size", "3"}},
    {{"group", "LEAGUE.TNT", "--remove", "2"}},
    // The pairs are printed before the round (which counts the groups afresh in the settings, as
    // every opening does); scoring the round then writes the points and the last competition.
    {{"report", "LEAGUE.TNT", "--competition", "robin", "--grouping", "group", "--add-to-totals"},
     {{"group", "LEAGUE.TNT", "--method", "robin", "--robin-size", "12", "--robin-round", "3"},
      {"grouplist", "LEAGUE.TNT"}}},
    {{"restore", "@usb", "LEAGUE.TNT"},
     {{"backup", "@usb", "LEAGUE.TNT"},
      {"player", "add", "LEAGUE.TNT", "--last", "LATE"},
      {"settings", "set", "menPercent=80"}}},
};

INSTANTIATE_TEST_SUITE_P(WritingCommands, EveryOperation, ::testing::ValuesIn(kWritingCommands));

}  // namespace
}  // namespace teebrook
