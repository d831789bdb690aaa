// A league of 32,767 players, and each writing command killed with SIGKILL part-way: every data file
// is found whole, as before the command or as after it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <map>

#include "data/records.h"
#include "support/fixtures.h"

extern char** environ;

// The largest league a file holds, less the two players the import adds. Under the sanitizers the
// same steps run on a smaller league: they check memory, not the disk, and are many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLeague = 2000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kLeague = 2000;
#else
constexpr int kLeague = 32765;
#endif
#else
constexpr int kLeague = 32765;
#endif

namespace teebrook {
namespace {
namespace fs = std::filesystem;
using Files = test::FolderFiles;

// Runs teebrook-cli; killAt > 0 has it killed at that file operation. The wait status.
int spawnCli(const fs::path& folder, const std::vector<std::string>& command, int killAt) {
  std::vector<std::string> args = {TEEBROOK_CLI, "--data", folder.string(), "--date", "06-13-2026"};
  args.insert(args.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  if (killAt > 0) env.push_back("TEEBROOK_TEST_FAULT=kill:" + std::to_string(killAt));
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) return -1;
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(KillTest, EveryFileIsOldOrNewAfterAKillOnTheLargestLeague) {
  // Memory file system where there is one: the order of the steps is what is tested, and syncs there
  // cost nothing.
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path dir = base / ("teebrook-kill-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ASSERT_EQ(spawnCli(dir, {"--seed", "3", "demo", "--players", std::to_string(kLeague), "--rounds", "1"}, 0),
            0);
  test::writeBytes(dir / "more.csv", {'l', 'a', 's', 't', '\n', 'O', 'N', 'E', '\n', 'T', 'W', 'O', '\n'});
  const Files start = test::folderFiles(dir);
  const std::vector<std::vector<std::string>> commands = {
      {"reset", "LEAGUE.TNT", "--add", "--clear", "--update"},
      {"tournament", "open", "LEAGUE.TNT", "--course", "1"},
      {"player", "delete", "LEAGUE.TNT", "17"},
      {"player", "add", "LEAGUE.TNT", "--last", "NEWMAN"},
      {"import", "players", "LEAGUE.TNT", (dir / "more.csv").string()},
      {"score", "LEAGUE.TNT", "9", "--total", "88"},
  };
  for (const auto& command : commands) {
    test::putFolderFiles(dir, start);
    ASSERT_EQ(spawnCli(dir, command, 0), 0) << command[0];
    const Files after = test::folderFiles(dir);
    for (int at : {2, 5, 7}) {  // a write cut in half, the step after it, the file after
      SCOPED_TRACE(command[0] + " " + command[1] + " killed at operation " + std::to_string(at));
      test::putFolderFiles(dir, start);
      const int status = spawnCli(dir, command, at);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      // The next start on the folder puts right what the kill cut short.
      ASSERT_EQ(spawnCli(dir, {"dump", "settings"}, 0), 0);
      for (const auto& [name, bytes] : test::folderFiles(dir)) {
        const bool old = start.count(name) && start.at(name) == bytes;
        const bool made = after.count(name) && after.at(name) == bytes;
        EXPECT_TRUE(old || made) << name << " is neither its old nor its new state";
      }
      if (!killed) {
        EXPECT_EQ(test::folderFiles(dir), after);
        break;  // the command ended before this operation
      }
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace teebrook
