#pragma once
// The one state object of the open program: working records, the open files, the open tournament
// and its sorted player indexes. Created at start-up and passed to whatever needs it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/platform.h"
#include "data/record_file.h"
#include "data/records.h"

namespace teebrook {

inline constexpr const char* kSettingsFile = "tntdef.txt";
inline constexpr const char* kCourseFile = "tntcrs.txt";

// One entry of a sorted player index: the record number and its key.
template <class K>
struct IndexEntry {
  int record = 0;
  K key{};
  bool operator==(const IndexEntry&) const = default;
};
// The key of the alphabetical order: the whole last name, then the first name, as stored (blank
// padded), so that WALLACE CAROL comes before WALLACE MATTHEW.
inline constexpr std::size_t kNameKeyLength =
    decltype(PlayerRecord::lastName)::width + decltype(PlayerRecord::firstName)::width;
using NameKey = std::array<char, kNameKeyLength>;
using NameIndex = std::vector<IndexEntry<NameKey>>;
using HandicapIndex = std::vector<IndexEntry<int>>;
using TotalIndex = std::vector<IndexEntry<double>>;

// The choices of the results window, kept while the program runs (0 = not chosen yet).
struct ResultsChoices {
  int competition = 0;  // 1 Standard .. 7 Round Robin
  int sort = 0;         // 1 Gross, 2 Net, 3 Gross/Net
  int grouping = 0;     // 1 Individual, 2 Group Totals, 3 Multiple Rounds
  int flight = 0;       // 0 Total Field, 1 All Flights, n flight n - 1
};

struct State {
  State(std::filesystem::path folder, Platform services)
      : dataFolder(std::move(folder)), platform(services) {}

  std::filesystem::path dataFolder;
  Platform platform;

  // Working copies, one per record type.
  SettingsRecord settings;
  CourseRecord course;
  PlayerRecord player;

  std::string tournamentPath;  // file name of the open tournament, empty when none is open
  bool tntLoaded = false;      // a tournament was opened or created in this run
  int currentCourse = 0;       // record number of the attached course setting, 0 = none
  int playerCount = 0;
  int courseCount = 0;

  NameIndex nameOrder;
  HandicapIndex handicapOrder;
  TotalIndex grossOrder;
  TotalIndex netOrder;
  std::vector<int> slotList;     // groupSlot values above 0, ascending
  std::vector<int> slotRecords;  // the record of the player in each slot
  ResultsChoices results;

  RecordFile settingsFile;
  RecordFile courseFile;
  RecordFile tournamentFile;
  // The players as last decoded from the tournament file's kept copy (by the index build or the
  // first reader after a change), and the file's generation then: the next reader takes them
  // instead of decoding the file again. readPlayers hands them over and clears decodedCurrent.
  std::vector<PlayerRecord> decodedPlayers;
  std::uint64_t decodedGeneration = 0;
  bool decodedCurrent = false;

  std::filesystem::path pathOf(std::string_view name) const { return dataFolder / std::string(name); }
};

// Start-up: opens the settings and course files, reads the settings and applies the start
// defaults. Returns what the user should be told (files that could not be read or written).
std::vector<std::string> opnfiles(State& s);
// Closes every file and opens the settings, tournament and course files again; reads the settings.
void reopen(State& s);
// Closes help and every file.
void shutdn(State& s);

bool writeSettings(State& s);
// writeSettings for the windows and reports that go on either way: a failure is shown as a warning.
bool saveSettings(State& s);
bool readCourse(State& s, int n);
bool writeCourse(State& s, int n);
bool readPlayer(State& s, int n);
bool writePlayer(State& s, int n);
// Reads player n into p. When there is no such record, or it cannot be read, the user is told
// "Player n could not be read from FILE." and p is left as it was.
bool readPlayerRecord(State& s, int n, PlayerRecord& p);
// playerCount from the tournament file's length.
int countPlayers(State& s);
// Every player of the open tournament, in record order, read at once. The players the index build
// decoded are handed over when the file is unchanged since; otherwise the file is decoded.
std::vector<PlayerRecord> readPlayers(State& s);
// The same for a reader that changes nothing: the decoded players stay kept for the next reader.
// Valid until the next read, write or index build of the tournament file.
const std::vector<PlayerRecord>& currentPlayers(State& s);
// After the program's own write of records first, first + 1, ... (records appended or written in
// place) the kept players take them over instead of decoding the file again, when they were current
// at generation before, the file's generation before the write.
void keepWritten(State& s, std::uint64_t before, int first, const std::vector<PlayerRecord>& written);

// The key of nameOrder: the last name, then the first name; a never-written field's zero bytes are
// blanks.
inline NameKey nameKey(const PlayerRecord& p) {
  NameKey k;
  const auto last = std::copy(p.lastName.bytes().begin(), p.lastName.bytes().end(), k.begin());
  std::copy(p.firstName.bytes().begin(), p.firstName.bytes().end(), last);
  std::replace(k.begin(), k.end(), '\0', ' ');
  return k;
}

// Opens a tournament file of the data folder as the open tournament. Returns what the user should
// be told about it (a failure to open, bytes that do not make a whole record); ok is false when
// it could not be opened.
struct OpenResult {
  bool ok = false;
  std::vector<std::string> notes;
};
OpenResult openTournamentFile(State& s, std::string_view name,
                              RecordFile::Mode mode = RecordFile::Mode::ReadWrite);

// Attaches the course setting that the first player of the open tournament stores (none when the
// tournament has no players) and reads it into the working course.
void useStoredCourse(State& s);

// The slot lists and the counts of men, ladies and the highest group (at least 1), gathered from
// the players in record order.
class GroupTally {
 public:
  void add(const PlayerRecord& p, int record);
  // Puts the slot lists into slot order (equal slots keep record order) and the counts into the
  // working settings; the settings are not written.
  void store(State& s);

 private:
  std::vector<std::pair<int, int>> slots_;  // (groupSlot, record)
  int men_ = 0, ladies_ = 0, highest_ = 1;
};

// Rebuilds the player indexes and counts of the open tournament. Every record gets courseNumber =
// currentCourse, then the hook may change it further; only records that changed are written.
using RecordHook = std::function<void(PlayerRecord&, int record)>;
void bldidx(State& s, const RecordHook& hook = {});

// Builds the same indexes and counts in memory only, writing nothing (for a command that opens a
// tournament to look at it).
void loadIndexes(State& s);

// Rebuilds grossOrder and netOrder from the totals of every record, in record order, and sorts them.
void rebuildTotalOrders(State& s);

// Sorts nameOrder (mode 2), handicapOrder (21), grossOrder (22) or netOrder (23) ascending.
void srtidx(State& s, int mode);

// The diminishing-gap exchange sort of the indexes. It is not stable, and the order it leaves
// equal keys in shows in every list, so it is kept exactly.
template <class E, class Greater>
void diminishingGapSort(std::vector<E>& a, Greater greater) {
  const int n = static_cast<int>(a.size());
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int limit = n - gap;
    for (;;) {
      int last = 0;  // 1-based position of the last exchange in this pass
      for (int i = 0; i < limit; ++i) {
        if (greater(a[static_cast<std::size_t>(i)].key, a[static_cast<std::size_t>(i + gap)].key)) {
          std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(i + gap)]);
          last = i + 1;
        }
      }
      if (last == 0) break;
      limit = last;
    }
  }
}

// The entries of a player list: players in nameOrder whose last name begins with the prefix (at most
// five letters), or all of them for "XX" (mode 1 then leaves out grouped players).
std::vector<std::string> fillist(State& s, std::string_view prefix, int mode);

}  // namespace teebrook
