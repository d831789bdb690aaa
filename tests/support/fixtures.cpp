/*
 * Builds fixtures for the tests: a unique temporary folder, raw byte files, players, posted
 * rounds, a standard course, and tournament files encoded from player records. Started puts a
 * program state on that folder with fake services. Its members are built in declaration order,
 * folder, then fakes, then state, so the state gets an existing folder and live fakes before
 * opnfiles runs. FolderFiles lets a test snapshot a folder's files and put exactly those back.
 */
#include "support/fixtures.h"

#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>

namespace teebrook::test {

TempFolder::TempFolder() {
  // Process id plus a counter keeps names apart between folders of one process and between test
  // processes running at once.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("teebrook-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears anything left under the same name by an earlier process that had this process id.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Adds owner permissions first, so a folder a test made read-only can still be removed. The
  // error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A file that cannot be opened yields an empty vector, because the stream iterator starts at its
  // end.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  // trunc drops the old contents, so a shorter write leaves no trailing bytes behind.
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

PlayerRecord makePlayer(const std::string& last, const std::string& first, int handicap, int sex) {
  PlayerRecord p;
  p.lastName = last;
  p.firstName = first;
  p.handicap = static_cast<Int>(handicap);
  p.sex = static_cast<Int>(sex);
  p.inCompetition = "Y";
  p.flight = 1;
  return p;
}

void postRounds(PlayerRecord& p, const std::vector<PostedRound>& rounds) {
  // Only the first kHistory rounds get slots.
  for (std::size_t k = 0; k < rounds.size() && k < kHistory; ++k) {
    p.postedScores[k] = static_cast<Int>(rounds[k].score);
    p.postedDiffs[k] = rounds[k].diff;
    p.puttsHistory[k] = static_cast<Int>(rounds[k].putts);
    char date[16];
    // Slot k is dated with day k + 1, so slot 0 is 05-01-26 and slot 9 is 05-10-26.
    std::snprintf(date, sizeof date, "05-%02d-26", static_cast<int>(k + 1));
    p.postedDates[k] = date;
  }
  // Set to every round given, even when some did not fit in the history.
  p.scoresPosted = static_cast<Int>(rounds.size());
}

std::vector<PostedRound> fiveRounds() {
  return {{90, 17.0f, 30}, {85, 12.3f, 31}, {88, 14.0f, 32}, {84, 11.5f, 33}, {83, 10.2f, 34}};
}

CourseRecord makeCourse(bool eighteenNumbered) {
  CourseRecord c;
  c.courseName = "TEST COURSE";
  c.menPars = {4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
  c.ladiesPars = c.menPars;
  // Either stroke indexes 1 to 18 over the round, or 1 to 9 repeated within each nine.
  c.menHandicapHoles =
      eighteenNumbered ? std::array<Int, 18>{7, 3, 17, 1, 11, 15, 9, 5, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14}
                       : std::array<Int, 18>{4, 2, 9, 1, 6, 8, 5, 3, 7, 4, 8, 1, 6, 2, 9, 5, 3, 7};
  c.ladiesHandicapHoles = c.menHandicapHoles;
  c.menParTotal = 72;
  c.ladiesParTotal = 72;
  c.menRatings[2] = 71.2f;
  c.menSlopes[2] = 125;
  c.ladiesRatings[2] = 73.4f;
  c.ladiesSlopes[2] = 130;
  return c;
}

void writeTournament(const std::filesystem::path& p, const std::vector<PlayerRecord>& players) {
  writeBytes(p, encodeAll(players));
}

std::vector<PlayerRecord> readTournament(const std::filesystem::path& p) {
  return decodeAll<PlayerRecord>(readBytes(p));
}

Started::Started() : state(folder.path(), fakes.platform()) {
  // Runs after every member is constructed, so the state's services already point at the fakes.
  opnfiles(state);
}

void Started::openTournament(const std::vector<PlayerRecord>& players, const std::string& name) {
  writeTournament(folder / name, players);
  // The name is written inside the folder, then opened by that bare name.
  openTournamentFile(state, name);
}

}  // namespace teebrook::test

namespace teebrook::test {

void Started::useCourse(const CourseRecord& c) {
  state.course = c;
  writeCourse(state, 1);
  // Counted again from the course file after the write, so the count includes the new setting.
  state.courseCount = state.courseFile.count();
  state.currentCourse = 1;
}

std::vector<PlayerRecord> Started::players() const {
  // Reads whatever file the state names now, so it follows any open, create or reopen.
  return readTournament(folder / state.tournamentPath);
}

FolderFiles folderFiles(const std::filesystem::path& folder) {
  FolderFiles files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    // The lock file and anything that is not a regular file are left out of the snapshot.
    if (name != "teebrook.lock" && e.is_regular_file()) files[name] = readBytes(e.path());
  }
  return files;
}

void putFolderFiles(const std::filesystem::path& folder, const FolderFiles& files) {
  // Every entry goes first, subfolders and the lock included, so the folder ends with exactly the
  // snapshot's files.
  for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
  for (const auto& [name, bytes] : files) writeBytes(folder / name, bytes);
}

}  // namespace teebrook::test
