/*
 * Builds the demo leagues the benchmarks run on, provides the floor measurement, and measures the
 * peak memory of other programs. league() keeps one League per player count in a static map for
 * the whole process. Each League makes a temporary folder named after the process id and the size,
 * generates the demo league there and opens its tournament. Peak memory takes two hops:
 * peakMegabytes reruns this binary with --peak-memory-of, and reportPeakMemory then spawns the
 * command, waits on it with wait4, and prints ru_maxrss into a temporary file that the first
 * process reads back.
 */
#include "league_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "app/demo_league.h"
#include "data/record_file.h"

namespace teebrook::bench {

League::League(int players)
    : folder(std::filesystem::temp_directory_path() /
             ("teebrook-bench-" + std::to_string(::getpid()) + "-" + std::to_string(players))) {
  // Anything left in a folder of the same name is cleared before the new league is generated.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  state = std::make_unique<State>(folder, Platform{feedback, clock, random, help});
  opnfiles(*state);
  makeDemoLeague(*state, DemoOptions{players, 20});
  openTournamentFile(*state, kDemoTournament);
  state->currentCourse = 2;
}

League::~League() {
  // The State is destroyed first, and only then is its folder removed.
  state.reset();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder, ec);
}

League& league(int players) {
  static std::map<int, std::unique_ptr<League>> made;
  auto& slot = made[players];
  // Since a league is made only once per size, changes one benchmark makes to its State are seen
  // by the next.
  if (!slot) slot = std::make_unique<League>(players);
  return *slot;
}

std::vector<PlayerRecord> readAndDecode(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // A file that cannot be read gives an empty vector.
  if (!readWholeFile(file, bytes, error)) return {};
  // Only whole records are decoded. With a record length of 100 and a file of 250 bytes, 200 bytes
  // are decoded and the 50 left over are ignored.
  return decodeAll<PlayerRecord>(
      std::span<const std::uint8_t>(bytes).first(bytes.size() / kPlayerLength * kPlayerLength));
}

namespace {

// Runs a program and waits for it; its peak memory in KB, 0 when it could not be run.
long spawnAndMeasure(std::vector<std::string> command, const posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so argv[0] must be a path. A failed spawn or wait gives 0.
  if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), ::environ) != 0) return 0;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return 0;
  // ru_maxrss is reported in kilobytes on Linux.
  return usage.ru_maxrss;
}

}  // namespace

// A child inherits the peak of the process it was forked from, so the command is started by a
// fresh, small copy of the benchmark program instead of the benchmark itself.
double peakMegabytes(const std::vector<std::string>& command) {
  // /proc/self/exe reruns this same binary, which then handles --peak-memory-of in main().
  std::vector<std::string> helper = {"/proc/self/exe", "--peak-memory-of"};
  helper.insert(helper.end(), command.begin(), command.end());
  char name[] = "/tmp/teebrook-peak-XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The helper's standard output goes to the temporary file.
  posix_spawn_file_actions_adddup2(&actions, fd, 1);
  spawnAndMeasure(helper, &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fd);
  long kb = 0;
  if (std::FILE* f = std::fopen(name, "r")) {
    // A missing or unparsable number counts as 0 KB.
    if (std::fscanf(f, "%ld", &kb) != 1) kb = 0;
    std::fclose(f);
  }
  ::unlink(name);
  // Kilobytes to megabytes: for example, 51,200 KB becomes 50 MB.
  return static_cast<double>(kb) / 1024.0;
}

int reportPeakMemory(int argc, char** argv) {
  std::vector<std::string> command(argv + 2, argv + argc);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The command's own output is sent to /dev/null, so the printf below is the only thing written
  // to standard output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::printf("%ld\n", spawnAndMeasure(command, &actions));
  posix_spawn_file_actions_destroy(&actions);
  return 0;
}

std::map<std::string, double>& targets() {
  // A function-local static is initialised on first call, so the static initialisers in other
  // files can add to it whatever their order of initialisation.
  static std::map<std::string, double> limits;
  return limits;
}

}  // namespace teebrook::bench
