#pragma once
// Small fixtures built in code: a temporary data folder, players and tournament files.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/state.h"
#include "support/fakes.h"

namespace teebrook::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& p);

// Every file of a folder but the lock, by name, with its bytes; and a folder made to hold exactly those.
using FolderFiles = std::map<std::string, std::vector<std::uint8_t>>;
FolderFiles folderFiles(const std::filesystem::path& folder);
void putFolderFiles(const std::filesystem::path& folder, const FolderFiles& files);
void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);

PlayerRecord makePlayer(const std::string& last, const std::string& first = "PAT", int handicap = 0,
                        int sex = 0);

// A posted round of a handicap history: the adjusted score, its differential and the putts.
struct PostedRound {
  int score;
  float diff;
  int putts = 0;
};
// Puts the rounds into the history, newest first in slot 0, dated 05-01-26, 05-02-26 and on;
// scoresPosted counts them.
void postRounds(PlayerRecord& p, const std::vector<PostedRound>& rounds);
// Five rounds whose lowest differential is 10.2 (slot 4) and highest 17.0 (slot 0, a score of 90).
std::vector<PostedRound> fiveRounds();

// A par-72 course; stroke indexes numbered 1 to 18, or 1 to 9 within each nine. Men rate 71.2 / 125,
// ladies 73.4 / 130.
CourseRecord makeCourse(bool eighteenNumbered = true);

// Writes the players as a tournament file.
void writeTournament(const std::filesystem::path& p, const std::vector<PlayerRecord>& players);
std::vector<PlayerRecord> readTournament(const std::filesystem::path& p);

// A started program on a temporary data folder with fake services.
struct Started {
  Started();
  // Writes the players as NAME and opens it as the tournament.
  void openTournament(const std::vector<PlayerRecord>& players, const std::string& name = "TEST.TNT");
  // Writes the course as course setting 1 and makes it the working course.
  void useCourse(const CourseRecord& c);
  std::vector<PlayerRecord> players() const;
  TempFolder folder;
  FakePlatform fakes;
  State state;
};

}  // namespace teebrook::test
