/*
 * Opens the data folder's files (settings, courses and one tournament's players), applies the
 * settings defaults, and keeps decoded copies of the player records together with sorted orders
 * over them. opnfiles runs at start, reopen closes and reopens the same files, and shutdn closes
 * them. s.decodedPlayers is a cache that counts as valid only while decodedCurrent is set and
 * decodedGeneration equals the tournament file's generation; currentPlayers, keepWritten,
 * readPlayers and buildIndexes each check or reset that pair. buildIndexes walks every record once
 * to fill the name, handicap, gross and net orders and the group slot lists, which srtidx then
 * sorts and fillist reads back against the cached players.
 */
#include "data/state.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

#include "data/ansi.h"
#include "data/data_files.h"
#include "data/utilities.h"

namespace teebrook {
namespace fs = std::filesystem;

namespace {

// The message names the file and its strayBytes() count; what is the record kind inserted into the
// text, such as "course" or "player".
std::string strayNote(const RecordFile& f, const char* what) {
  return f.path().filename().string() + " ends with " + std::to_string(f.strayBytes()) +
         " bytes that do not make a whole " + what + " record. They are left out, and kept in " +
         f.path().filename().string() + ".tail before anything is added to the file.";
}

// Opens a file for reading and writing, or else for reading only; a note says what went wrong.
void openOrNote(RecordFile& f, const fs::path& path, std::size_t length, std::vector<std::string>& notes) {
  // The first attempt uses the default mode; on success only the file's own note, if it has one,
  // is passed on.
  if (f.open(path, length)) {
    if (!f.note().empty()) notes.push_back(f.note());
    return;
  }
  // The error is copied before the read-only attempt, so the note gives the reason the first open
  // failed.
  const std::string why = f.error();
  if (f.open(path, length, RecordFile::Mode::ReadOnly)) {
    notes.push_back(why + ". Teebrook can read it but cannot save changes to it.");
  } else {
    notes.push_back(why + ". Teebrook starts without it; nothing can be saved in " +
                    path.parent_path().string() + ".");
  }
}

// Reads the settings record; a file cut short gives what it holds, the rest zero.
void readSettings(State& s, std::vector<std::string>* notes) {
  // Only a short or unreadable record takes the byte path below; bytes starts zeroed, so a file of
  // 100 bytes fills the first 100 and leaves the rest zero.
  if (readRecord(s.settingsFile, 1, s.settings)) return;
  std::array<std::uint8_t, kSettingsLength> bytes{};
  std::ifstream in(s.pathOf(kSettingsFile), std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto got = in.gcount();
  decode(bytes, s.settings);
  // No note is made when nothing was read (a missing or empty file simply gives all-zero settings)
  // or when the caller passes nullptr, as reopen does.
  if (got > 0 && notes) {
    notes->push_back(
        std::string(kSettingsFile) + " holds only " + std::to_string(got) + " of the " +
        std::to_string(kSettingsLength) +
        " bytes of the settings. The settings it holds are used, the rest start from zero, and the "
        "old contents are kept in " +
        kSettingsFile + ".tail.");
  }
}

// Every value other than "N", blank included, becomes "Y".
void applyShowTipsDefault(State& s) {
  if (!s.settings.showTips.is("N")) s.settings.showTips = "Y";
}

}  // namespace

// The order matters: the folder exists before recoverDataFolder runs, and the settings are read
// before the defaults are applied and written back. Failures of directory creation are ignored
// here and show up as open notes instead.
std::vector<std::string> opnfiles(State& s) {
  std::error_code ec;
  if (!fs::is_directory(s.dataFolder, ec)) fs::create_directories(s.dataFolder, ec);
  std::vector<std::string> notes = recoverDataFolder(s.dataFolder);
  openOrNote(s.settingsFile, s.pathOf(kSettingsFile), kSettingsLength, notes);
  readSettings(s, &notes);
  // The start defaults, written once (and not at all when the record already holds them).
  applyShowTipsDefault(s);
  if (s.settings.menPercent == 0) s.settings.menPercent = 100;
  if (s.settings.ladiesPercent == 0) s.settings.ladiesPercent = 100;
  // maxCourses is set on every start, whatever the record held.
  s.settings.maxCourses = 1000;
  // A file opened read-only is not written; the defaults then live only in memory.
  if (s.settingsFile.writable()) writeSettings(s);
  openOrNote(s.courseFile, s.pathOf(kCourseFile), kCourseLength, notes);
  if (s.courseFile.strayBytes() > 0) notes.push_back(strayNote(s.courseFile, "course"));
  s.courseCount = s.courseFile.count();
  return notes;
}

// Closes and reopens all three files, discarding their notes; the tournament is reopened only when
// a path is set. Unlike opnfiles, the percentages are not defaulted again and no course count is
// read.
void reopen(State& s) {
  s.settingsFile.close();
  s.tournamentFile.close();
  s.courseFile.close();
  std::vector<std::string> ignored;
  openOrNote(s.settingsFile, s.pathOf(kSettingsFile), kSettingsLength, ignored);
  if (!s.tournamentPath.empty())
    openOrNote(s.tournamentFile, s.pathOf(s.tournamentPath), kPlayerLength, ignored);
  openOrNote(s.courseFile, s.pathOf(kCourseFile), kCourseLength, ignored);
  readSettings(s, nullptr);
  applyShowTipsDefault(s);
  if (s.settingsFile.writable()) writeSettings(s);
}

void shutdn(State& s) {
  s.platform.help.close();
  s.settingsFile.close();
  s.courseFile.close();
  s.tournamentFile.close();
}

bool writeSettings(State& s) {
  return writeRecord(s.settingsFile, 1, s.settings);
}
// Writes the settings and shows a warning carrying the file's error when the write fails.
bool saveSettings(State& s) {
  if (writeSettings(s)) return true;
  s.platform.feedback.message("The settings could not be saved: " + s.settingsFile.error() + ".", "Attention",
                              Icon::Warning);
  return false;
}
bool readCourse(State& s, int n) {
  return readRecord(s.courseFile, n, s.course);
}
bool writeCourse(State& s, int n) {
  return writeRecord(s.courseFile, n, s.course);
}
bool readPlayer(State& s, int n) {
  return readRecord(s.tournamentFile, n, s.player);
}
bool writePlayer(State& s, int n) {
  return writeRecord(s.tournamentFile, n, s.player);
}

// Reads into the caller's record rather than s.player and warns on failure.
bool readPlayerRecord(State& s, int n, PlayerRecord& p) {
  if (readRecord(s.tournamentFile, n, p)) return true;
  s.platform.feedback.message(
      "Player " + std::to_string(n) + " could not be read from " + s.tournamentPath + ".", "Attention",
      Icon::Warning);
  return false;
}

// Also stores the count in s.playerCount.
int countPlayers(State& s) {
  return s.playerCount = s.tournamentFile.count();
}

namespace {

// Room for as many players as a tournament can hold: pages never touched cost no memory, and
// players added later go in without moving the others.
void reserveForEveryPlayer(std::vector<PlayerRecord>& players) {
  players.reserve(static_cast<std::size_t>(kMaxPlayers));
}

}  // namespace

// Returns the cached decode when it is flagged current, its generation matches the file, and its
// size fits the bytes (10 players need exactly 10 * kPlayerLength bytes); otherwise decodes every
// record again. When the file gives no view, the cache is emptied and marked stale.
const std::vector<PlayerRecord>& currentPlayers(State& s) {
  std::span<const std::uint8_t> bytes;
  if (!s.tournamentFile.view(bytes)) {
    s.decodedCurrent = false;
    s.decodedPlayers = {};
    return s.decodedPlayers;
  }
  if (s.decodedCurrent && s.decodedGeneration == s.tournamentFile.generation() &&
      s.decodedPlayers.size() * kPlayerLength == bytes.size())
    return s.decodedPlayers;
  s.decodedPlayers = {};
  reserveForEveryPlayer(s.decodedPlayers);
  // The vector is sized before the walk, so each record decodes into its own slot by index.
  s.decodedPlayers.resize(bytes.size() / kPlayerLength);
  walkRecords(s.tournamentFile, bytes,
              [&](std::size_t i, auto record) { decode(record, s.decodedPlayers[i]); });
  s.decodedCurrent = true;
  s.decodedGeneration = s.tournamentFile.generation();
  return s.decodedPlayers;
}

// The cache is moved out to the caller, so it is marked stale first; the next currentPlayers call
// decodes afresh.
std::vector<PlayerRecord> readPlayers(State& s) {
  currentPlayers(s);
  s.decodedCurrent = false;
  return std::move(s.decodedPlayers);
}

// Brings the cache up to date after players written from record first on, given the generation
// before the write. Example: with 10 cached players, first = 11 and two written gives from = 10
// and a cache of 12; first = 12 gives from = 11 > 10 and the cache is dropped.
void keepWritten(State& s, std::uint64_t before, int first, const std::vector<PlayerRecord>& written) {
  const auto from = static_cast<std::size_t>(first - 1);
  // Only a write that followed straight on from the kept players can be taken over.
  if (!s.decodedCurrent || s.decodedGeneration != before || s.tournamentFile.generation() != before + 1 ||
      first < 1 || from > s.decodedPlayers.size()) {
    s.decodedCurrent = false;
    return;
  }
  if (s.decodedPlayers.size() < from + written.size()) s.decodedPlayers.resize(from + written.size());
  // What a read of the file gives for each record written.
  std::array<std::uint8_t, kPlayerLength> bytes;
  for (std::size_t i = 0; i < written.size(); ++i) {
    encode(written[i], bytes);
    decode(bytes, s.decodedPlayers[from + i]);
  }
  s.decodedGeneration = s.tournamentFile.generation();
}

// A refused name returns before anything is closed, so the current tournament stays open. After
// that the current file is closed first; if every open fails, r.ok stays false and tntLoaded is
// left as it was.
OpenResult openTournamentFile(State& s, std::string_view name, RecordFile::Mode mode) {
  OpenResult r;
  if (auto why = tournamentFileRefusal(s.dataFolder, name)) {
    r.notes.push_back(*why);
    return r;
  }
  s.tournamentFile.close();
  if (!s.tournamentFile.open(s.pathOf(name), kPlayerLength, mode)) {
    const std::string why = s.tournamentFile.error();
    // A file that can be read but not written is opened to be read, and the user told.
    std::error_code ec;
    // A missing file is not retried read-only, and a read-only request is not retried at all, so
    // the first error is what the caller sees.
    if (mode == RecordFile::Mode::ReadOnly || !fs::exists(s.pathOf(name), ec) ||
        !s.tournamentFile.open(s.pathOf(name), kPlayerLength, RecordFile::Mode::ReadOnly)) {
      r.notes.push_back(why);
      return r;
    }
    r.notes.push_back(why + ". Teebrook can read it but cannot save changes to it.");
  }
  r.ok = true;
  if (!s.tournamentFile.note().empty()) r.notes.push_back(s.tournamentFile.note());
  if (s.tournamentFile.strayBytes() > 0) r.notes.push_back(strayNote(s.tournamentFile, "player"));
  std::error_code ec;
  // A failing size query simply skips the note about too many records.
  if (const auto size = fs::file_size(s.pathOf(name), ec); !ec && size / kPlayerLength > kMaxPlayers) {
    r.notes.push_back(std::string(name) + " holds " + std::to_string(size / kPlayerLength) +
                      " player records, more than a tournament can hold; Teebrook works with the first "
                      "32,767 and leaves the rest in the file as they are.");
  }
  s.tournamentPath = std::string(name);
  s.tntLoaded = true;
  countPlayers(s);
  return r;
}

// The course number comes from player 1; with no readable first player it is 0 and no course is
// read.
void useStoredCourse(State& s) {
  PlayerRecord first;
  s.currentCourse = readRecord(s.tournamentFile, 1, first) ? first.courseNumber : 0;
  if (s.currentCourse > 0) readCourse(s, s.currentCourse);
}

namespace {

// The rank of each byte in code-point order, so that keys compare as a binary text comparison does.
const std::array<std::uint8_t, 256>& ansiRank() {
  // Sorts the 256 byte values by ansiCodePoint and then inverts the order, so rank[b] is the place
  // of byte b; the byte with the lowest code point gets rank 0.
  static const std::array<std::uint8_t, 256> rank = [] {
    std::array<int, 256> bytes;
    for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = i;
    std::sort(bytes.begin(), bytes.end(), [](int a, int b) {
      return ansiCodePoint(static_cast<unsigned char>(a)) < ansiCodePoint(static_cast<unsigned char>(b));
    });
    std::array<std::uint8_t, 256> r{};
    for (int i = 0; i < 256; ++i)
      r[static_cast<std::size_t>(bytes[static_cast<std::size_t>(i)])] = static_cast<std::uint8_t>(i);
    return r;
  }();
  return rank;
}

using RankedKey = std::array<std::uint8_t, kNameKeyLength>;

// With each byte replaced by its rank, std::array's lexicographic < follows code-point order.
RankedKey rankedKey(const NameKey& k) {
  const auto& rank = ansiRank();
  RankedKey r;
  for (std::size_t i = 0; i < k.size(); ++i) r[i] = rank[static_cast<unsigned char>(k[i])];
  return r;
}

// Sorts nameOrder by the keys' ranks; the exchanges are those of the text comparison. The exchange
// sort compares each key many times over, so every key is first replaced by its place among the
// distinct keys (one ordinary sort): the exchange sort then compares and moves small numbers, with
// the same exchanges as on the keys themselves.
void sortNames(NameIndex& names) {
  // Example: keys B, A, B give byKey 1, 0, 2 and places A = 0, B = 1, so ranked holds (0,1),
  // (1,0), (2,1). Equal keys share a place and therefore compare equal in the exchange sort just
  // as the keys did.
  const std::size_t n = names.size();
  std::vector<RankedKey> keys(n);
  std::vector<int> byKey(n);
  for (std::size_t i = 0; i < n; ++i) {
    keys[i] = rankedKey(names[i].key);
    byKey[i] = static_cast<int>(i);
  }
  std::sort(byKey.begin(), byKey.end(), [&](int a, int b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
  });
  std::vector<IndexEntry<int>> ranked(n);
  int place = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(byKey[k]);
    // The place goes up only when a key differs from the one before it in sorted order.
    if (k > 0 && keys[static_cast<std::size_t>(byKey[k - 1])] != keys[i]) ++place;
    ranked[i] = {static_cast<int>(i), place};
  }
  diminishingGapSort(ranked, [](int a, int b) { return a > b; });
  NameIndex sorted(n);
  // Each sorted entry's record field is the position of its original entry in names.
  for (std::size_t i = 0; i < n; ++i) sorted[i] = names[static_cast<std::size_t>(ranked[i].record)];
  names = std::move(sorted);
}

}  // namespace

void buildIndexes(State& s, const RecordHook& hook, bool write);

// Rewrites every record whose course number or hook change alters its bytes, then saves the counts
// to the settings.
void bldidx(State& s, const RecordHook& hook) {
  buildIndexes(s, hook, true);
}
// Only reads: no hook, no record writes and no settings write.
void loadIndexes(State& s) {
  buildIndexes(s, {}, false);
}

// Rebuilds only the gross and net orders and the player count; the other orders and the cache stay
// untouched.
void rebuildTotalOrders(State& s) {
  std::span<const std::uint8_t> bytes;
  s.tournamentFile.view(bytes);
  const int n = static_cast<int>(bytes.size() / kPlayerLength);
  s.playerCount = n;
  s.grossOrder.resize(static_cast<std::size_t>(n));
  s.netOrder.resize(static_cast<std::size_t>(n));
  // Only the two totals are needed: read them where they lie instead of decoding whole records.
  const auto doubleAt = [](std::span<const std::uint8_t> record, std::size_t offset) {
    std::uint64_t v = 0;
    // The eight bytes are assembled least significant first whatever the host's byte order, then
    // reinterpreted as a double.
    for (int b = 0; b < 8; ++b) v |= std::uint64_t{record[offset + static_cast<std::size_t>(b)]} << (8 * b);
    return std::bit_cast<double>(v);
  };
  walkRecords(s.tournamentFile, bytes, [&](std::size_t i, std::span<const std::uint8_t> record) {
    const int number = static_cast<int>(i) + 1;
    s.grossOrder[i] = {number, doubleAt(record, kGrossTotalOffset)};
    s.netOrder[i] = {number, doubleAt(record, kNetTotalOffset)};
  });
  srtidx(s, 22);
  srtidx(s, 23);
}

// Everything derived from the records is cleared first. With no players, the three counts are
// zeroed and nothing is sorted.
void buildIndexes(State& s, const RecordHook& hook, bool write) {
  std::span<const std::uint8_t> records;
  s.tournamentFile.view(records);
  const int n = static_cast<int>(records.size() / kPlayerLength);
  s.playerCount = n;
  s.nameOrder.clear();
  s.handicapOrder.clear();
  s.grossOrder.clear();
  s.netOrder.clear();
  s.slotList.clear();
  s.slotRecords.clear();
  s.decodedCurrent = false;
  s.decodedPlayers.clear();
  if (n == 0) {
    s.settings.menCount = s.settings.ladiesCount = s.settings.groupCount = 0;
    if (write) writeSettings(s);
    return;
  }
  s.nameOrder.reserve(static_cast<std::size_t>(n));
  s.handicapOrder.reserve(static_cast<std::size_t>(n));
  s.grossOrder.reserve(static_cast<std::size_t>(n));
  s.netOrder.reserve(static_cast<std::size_t>(n));
  // Reserving room for every player keeps emplace_back from moving the records decoded so far.
  reserveForEveryPlayer(s.decodedPlayers);
  GroupTally groups;
  std::vector<bool> changed(static_cast<std::size_t>(n));
  bool anyChanged = false;
  std::array<std::uint8_t, kPlayerLength> updated;
  walkRecords(s.tournamentFile, records, [&](std::size_t k, std::span<const std::uint8_t> record) {
    const int i = static_cast<int>(k) + 1;
    PlayerRecord& p = s.decodedPlayers.emplace_back();
    decode(record, p);
    if (write) p.courseNumber = static_cast<Int>(s.currentCourse);
    if (hook) hook(p, i);
    if (write) {
      encode(p, updated);
      // Only records whose bytes actually change are flagged, and all of them are written together
      // after the walk.
      if (std::memcmp(updated.data(), record.data(), kPlayerLength) != 0) {
        // The kept player is what a read of the file gives once the record is written.
        decode(updated, p);
        changed[static_cast<std::size_t>(i - 1)] = anyChanged = true;
      }
    }
    groups.add(p, i);
    s.nameOrder.push_back({i, nameKey(p)});
    s.handicapOrder.push_back({i, p.handicap});
    s.netOrder.push_back({i, p.netTotal});
    s.grossOrder.push_back({i, p.grossTotal});
  });
  // s.player is left holding the last record.
  s.player = s.decodedPlayers.back();
  // When nothing changed no write is made; otherwise the cache is kept only if every changed
  // record was written, and the generation is read after that write.
  s.decodedCurrent = !anyChanged || writeChangedRecords(s.tournamentFile, s.decodedPlayers, changed);
  s.decodedGeneration = s.tournamentFile.generation();
  if (!s.decodedCurrent) s.decodedPlayers = {};
  srtidx(s, 2);
  srtidx(s, 21);
  srtidx(s, 22);
  srtidx(s, 23);
  // The counts and slot lists are stored only once every record has been tallied.
  groups.store(s);
  if (write) writeSettings(s);
}

// Only positive slots are listed; sex 0 counts as a man and every other value as a lady; the group
// count is the highest group number seen.
void GroupTally::add(const PlayerRecord& p, int record) {
  if (p.groupSlot > 0) slots_.emplace_back(p.groupSlot, record);
  (p.sex == 0 ? men_ : ladies_)++;
  highest_ = std::max<int>(highest_, p.groupNumber);
}

// Example: (slot 3, record 5), (1, 2), (3, 1) become slotList 1, 3, 3 and slotRecords 2, 5, 1, so
// the two lists stay parallel.
void GroupTally::store(State& s) {
  // Adjacent-exchange passes keep equal slots in record order, as a stable sort does.
  std::stable_sort(slots_.begin(), slots_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  s.slotList.clear();
  s.slotRecords.clear();
  s.slotList.reserve(slots_.size());
  s.slotRecords.reserve(slots_.size());
  for (const auto& [slot, record] : slots_) {
    s.slotList.push_back(slot);
    s.slotRecords.push_back(record);
  }
  s.settings.menCount = toInteger(men_);
  s.settings.ladiesCount = toInteger(ladies_);
  s.settings.groupCount = toInteger(highest_);
}

// Modes 2, 21, 22 and 23 sort the name, handicap, gross and net orders; any other mode does
// nothing.
void srtidx(State& s, int mode) {
  switch (mode) {
    case 2:
      sortNames(s.nameOrder);
      break;
    case 21:
      diminishingGapSort(s.handicapOrder, [](int a, int b) { return a > b; });
      break;
    case 22:
      diminishingGapSort(s.grossOrder, [](double a, double b) { return a > b; });
      break;
    case 23:
      diminishingGapSort(s.netOrder, [](double a, double b) { return a > b; });
      break;
    default:
      break;
  }
}

// The prefix is turned into ANSI, trimmed and cut to five characters. "XX" lists every player, and
// in mode 1 only those without a group slot; any other prefix is matched against the last-name
// part of the name key with its leading blanks removed, so an empty prefix matches every player.
std::vector<std::string> fillist(State& s, std::string_view prefix, int mode) {
  std::vector<std::string> entries;
  std::string want = trim(utf8ToAnsi(prefix));
  if (want.size() > 5) want.resize(5);
  const std::vector<PlayerRecord>& players = currentPlayers(s);
  // The player count is refreshed from the cache on each call.
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return entries;
  const bool all = want == "XX";
  const std::size_t walk = std::min(s.nameOrder.size(), players.size());
  for (std::size_t k = 0; k < walk; ++k) {
    const auto& e = s.nameOrder[k];
    // Entries whose record number falls outside the cached players are skipped.
    if (e.record < 1 || e.record > static_cast<int>(players.size())) continue;
    const PlayerRecord& p = players[static_cast<std::size_t>(e.record - 1)];
    if (all) {
      if (mode == 1 && p.groupSlot > 0) continue;
    } else {
      std::string key(e.key.begin(), e.key.begin() + decltype(PlayerRecord::lastName)::width);
      key.erase(0, key.find_first_not_of(' '));
      if (key.compare(0, want.size(), want) != 0) continue;
    }
    entries.push_back(playerEntry(p.lastName.trimmed(), p.firstName.str(), e.record));
  }
  return entries;
}

}  // namespace teebrook
