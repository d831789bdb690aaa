/*
 * Makes backups, restores and snapshots of the data files. Backups and restores are staged: each
 * file is written whole under its name plus ".tmp" beside its target, then commit renames them all
 * and syncs the folder, and a failure before commit discards what was staged. backupFiles copies
 * the settings, the course settings and the chosen tournaments to another folder. readRestoreSet
 * reads and checks a backup's three files into memory, and restoreFiles stages them over the
 * working files, closing the open files only for the commit. Snapshots are timestamped folders
 * written under a "partial " name and renamed whole; the oldest ones beyond kSnapshotsKept are
 * removed.
 */
#include "data/backup.h"

#include <algorithm>
#include <cstdio>

#include "data/file_io.h"
#include "data/utilities.h"

namespace teebrook {
namespace fs = std::filesystem;

namespace {

// Staged copies end like every temporary file, so that the next start removes any a cut-short run
// leaves in the data folder.
constexpr const char* kStaged = ".tmp";
constexpr const char* kPartial = "partial ";  // a snapshot being written

std::string shown(const fs::path& folder) {
  return folder.string();
}

}  // namespace

// Missing-path, missing-device and I/O errors give a message that asks whether to continue,
// flagged true; access and busy errors are flagged false; any other error becomes the message
// itself, with an empty detail.
CopyProblem problemOf(const std::error_code& ec, const std::string& what) {
  const std::string detail = what + ": " + ec.message();
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
    return {"Drive Unavailable! Continue?", detail, true};
  if (ec == std::errc::no_such_device || ec == std::errc::no_such_device_or_address)
    return {"Device Unavailable! Continue? ", detail, true};
  if (ec == std::errc::io_error) return {"Disk Not Ready! Continue?", detail, true};
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::device_or_resource_busy || ec == std::errc::text_file_busy) {
    return {"File Networked. Exit Other Program!", detail, false};
  }
  return {detail, "", false};
}

namespace {

// The folder of a backup must be there and be a folder.
CopyResult checkFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status st = fs::status(folder, ec);
  // A missing folder isn't reported here; it falls through to the is_directory test, which yields
  // the "cannot be found" problem.
  if (ec && ec != std::errc::no_such_file_or_directory) return problemOf(ec, shown(folder));
  if (!fs::is_directory(st))
    return CopyProblem{"Drive Unavailable! Continue?", shown(folder) + " cannot be found.", true};
  return std::nullopt;
}

bool isDataFolder(const State& s, const fs::path& folder) {
  std::error_code ec;
  // equivalent compares the actual files, so another spelling of the data folder, or a link to it,
  // still matches; an error counts as not the same.
  return fs::equivalent(folder, s.dataFolder, ec);
}

struct Staged {
  fs::path staged, final;
};

void discard(const std::vector<Staged>& staged) {
  std::error_code ec;
  for (const Staged& f : staged) fs::remove(f.staged, ec);
}

// Writes a file whole under its staging name beside its final place.
bool stage(const fs::path& final, std::span<const std::uint8_t> bytes, std::vector<Staged>& staged,
           std::string& error) {
  fs::path temp = final;
  temp += kStaged;
  staged.push_back({temp, final});  // listed first, so that a failure part-way discards it too
  return writeFileAtomically(temp, bytes, error);
}

// Puts every staged file in its place; the error names the first that could not be.
bool commit(const std::vector<Staged>& staged, std::string& error) {
  for (std::size_t i = 0; i < staged.size(); ++i) {
    if (!fileio::rename(staged[i].staged, staged[i].final, error)) {
      // Files before i are already in their final places and stay there; the failing one and those
      // after it are removed.
      discard(std::vector<Staged>(staged.begin() + static_cast<std::ptrdiff_t>(i), staged.end()));
      return false;
    }
  }
  // The new names last through a power cut only once their folder is on the disk.
  return staged.empty() || fileio::syncFolder(staged.front().final.parent_path(), error);
}

std::string twoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// "2026-06-13 19-42-05": sorts by time, and fits a folder name on every system.
std::string stampOf(State& s) {
  const Date d = s.platform.clock.today();
  // The clamp keeps the hours between 00 and 23 whatever the clock returns.
  const int sec = std::clamp(s.platform.clock.secondOfDay(), 0, 86399);
  return std::to_string(d.year) + "-" + twoDigits(d.month) + "-" + twoDigits(d.day) + " " +
         twoDigits(sec / 3600) + "-" + twoDigits(sec / 60 % 60) + "-" + twoDigits(sec % 60);
}

// A snapshot's name is "<stamp>[.n] <what>": n tells apart the snapshots of one second.
struct ParsedName {
  std::string stamp;
  int sequence = 1;
};
std::optional<ParsedName> parseName(const std::string& name) {
  // In the pattern each '0' stands for any digit, and every other character must match exactly.
  static constexpr std::string_view pattern = "0000-00-00 00-00-00";
  if (name.size() < pattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    if (pattern[i] == '0' ? !digit : name[i] != pattern[i]) return std::nullopt;
  }
  ParsedName p{name.substr(0, pattern.size()), 1};
  std::size_t at = pattern.size();
  // An optional ".n" follows the stamp, running to the next space or to the end.
  if (at < name.size() && name[at] == '.') {
    const std::size_t end = name.find(' ', at);
    const std::string digits =
        name.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    // At most six digits keeps stoi within the range of int.
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    p.sequence = std::stoi(digits);
    at = end == std::string::npos ? name.size() : end;
  }
  // After the stamp and sequence only the end of the name or a space may follow, so "partial "
  // folders and other names are never listed.
  if (at < name.size() && name[at] != ' ') return std::nullopt;
  return p;
}

bool newerFirst(const Snapshot& a, const Snapshot& b) {
  // Dereferencing is sound here because listSnapshots keeps only names that parseName accepts.
  const ParsedName pa = *parseName(a.name), pb = *parseName(b.name);
  // Fixed-width, zero-padded stamps sort as text in time order; within one second a higher
  // sequence is newer, and a name without a suffix counts as 1.
  if (pa.stamp != pb.stamp) return pa.stamp > pb.stamp;
  return pa.sequence > pb.sequence;
}

}  // namespace

// Needs at least one character before ".TNT", which may be in any case.
bool isTournamentFileName(std::string_view name) {
  return isBareFileName(name) && name.size() > 4 &&
         upperCase(std::string(name.substr(name.size() - 4))) == ".TNT";
}

std::optional<std::string> findNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  // The exact name is tried first, then a case-blind scan of the folder; a folder that can't be
  // read gives nullopt.
  if (fs::exists(folder / std::string(name), ec)) return std::string(name);
  const std::string wanted = upperCase(std::string(name));
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string existing = e.path().filename().string();
    if (upperCase(existing) == wanted) return existing;
  }
  return std::nullopt;
}

std::string problemText(const CopyProblem& p) {
  return p.detail.empty() ? p.message : p.message + "\n" + p.detail;
}

CopyResult backupFiles(const State& s, const fs::path& folder, const std::vector<std::string>& tournaments) {
  if (auto p = checkFolder(folder)) return p;
  if (isDataFolder(s, folder)) {
    return CopyProblem{"This is Teebrook's data folder. Choose another folder for the backup.", "", false};
  }
  // The settings and course settings always go with the chosen tournaments.
  std::vector<std::string> names = {kCourseFile, kSettingsFile};
  names.insert(names.end(), tournaments.begin(), tournaments.end());
  std::vector<Staged> staged;
  std::string error;
  for (const std::string& name : names) {
    std::vector<std::uint8_t> bytes;
    // Every file is read and staged before any is renamed, so a failure here leaves the backup
    // folder's files as they were.
    if (!readWholeFile(s.pathOf(name), bytes, error) || !stage(folder / name, bytes, staged, error)) {
      discard(staged);
      return CopyProblem{"The backup could not be made: " + error + ".",
                         "The files in " + shown(folder) + " are as they were.", false};
    }
  }
  if (!commit(staged, error)) {
    return CopyProblem{"The backup in " + shown(folder) + " is not complete: " + error + ".", "", false};
  }
  return std::nullopt;
}

CopyResult readRestoreSet(const State& s, const fs::path& folder, const std::string& tournament,
                          RestoreSet& set) {
  if (!isTournamentFileName(tournament)) return CopyProblem{"No Tournament File Selected!", "", false};
  if (auto p = checkFolder(folder)) return p;
  if (isDataFolder(s, folder)) {
    return CopyProblem{
        "The files cannot be restored from Teebrook's data folder itself. Choose the folder of a "
        "backup.",
        "", false};
  }
  struct Wanted {
    std::string name, working, kind;
    std::size_t length;
  };
  const Wanted wanted[] = {
      {tournament, findNoCase(s.dataFolder, tournament).value_or(tournament), "tournament", kPlayerLength},
      {kCourseFile, kCourseFile, "course settings", kCourseLength},
      {kSettingsFile, kSettingsFile, "settings", kSettingsLength},
  };
  const std::string nothing = "Nothing was restored.";
  set = RestoreSet{folder, wanted[0].working, {}};
  for (const Wanted& w : wanted) {
    const auto found = findNoCase(folder, w.name);
    if (!found) return CopyProblem{w.name + " is not in " + shown(folder) + ". " + nothing, "", false};
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readWholeFile(folder / *found, bytes, error)) {
      return CopyProblem{"The files could not be read: " + error + ". " + nothing, "", false};
    }
    // Each file must be a whole number of records; an empty tournament or course file passes, an
    // empty settings file does not.
    if (bytes.size() % w.length != 0 || (bytes.empty() && w.kind == "settings")) {
      return CopyProblem{*found + " in " + shown(folder) + " is not a whole " + w.kind + " file. " + nothing,
                         "", false};
    }
    set.files.emplace_back(w.working, std::move(bytes));
  }
  return std::nullopt;
}

CopyResult restoreFiles(State& s, const RestoreSet& set) {
  std::vector<Staged> staged;
  std::string error;
  for (const auto& [name, bytes] : set.files) {
    // Staging runs while the old files are still open; only the renames need them closed.
    if (!stage(s.pathOf(name), bytes, staged, error)) {
      discard(staged);
      return CopyProblem{"The files could not be restored: " + error + ".",
                         "The working files are as they were.", false};
    }
  }
  // The open files are closed while they are replaced, and opened again whatever happens.
  s.settingsFile.close();
  s.courseFile.close();
  s.tournamentFile.close();
  const bool done = commit(staged, error);
  // Reopening runs even when the commit failed, so the program goes on with whatever files are now
  // in place.
  reopen(s);
  s.courseCount = s.courseFile.count();
  // Counts and the current course are read again from the new contents; players and indexes are
  // reloaded only when the restored tournament is the open one, compared ignoring case.
  if (s.currentCourse > 0) readCourse(s, s.currentCourse);
  if (!s.tournamentPath.empty() && upperCase(s.tournamentPath) == upperCase(set.tournament)) {
    countPlayers(s);
    loadIndexes(s);
  }
  if (!done) {
    return CopyProblem{"Only part of the files could be restored: " + error + ".",
                       "Restore the files again before going on.", false};
  }
  return std::nullopt;
}

std::vector<Snapshot> listSnapshots(const State& s) {
  std::vector<Snapshot> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(s.dataFolder / kSnapshotFolder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_directory(ec) || !parseName(name)) continue;
    Snapshot snap{name, e.path(), {}};
    std::error_code inner;
    for (const auto& f : fs::directory_iterator(e.path(), inner)) {
      const std::string file = f.path().filename().string();
      if (f.is_regular_file(inner) && isTournamentFileName(file)) snap.tournaments.push_back(file);
    }
    std::sort(snap.tournaments.begin(), snap.tournaments.end());
    out.push_back(std::move(snap));
  }
  std::sort(out.begin(), out.end(), newerFirst);
  return out;
}

CopyResult takeSnapshot(State& s, std::string_view what, const std::string& tournament, std::string* name) {
  const fs::path root = s.dataFolder / kSnapshotFolder;
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec) return problemOf(ec, shown(root));
  // What an interrupted snapshot left behind is of no use.
  for (const auto& e : fs::directory_iterator(root, ec)) {
    // Leftover "partial " folders are removed before the new snapshot is started.
    if (e.path().filename().string().rfind(kPartial, 0) == 0) fs::remove_all(e.path(), ec);
  }
  const std::vector<Snapshot> before = listSnapshots(s);
  std::string stamp = stampOf(s);
  int sequence = 0;
  for (const Snapshot& snap : before) {
    const ParsedName p = *parseName(snap.name);
    if (p.stamp == stamp) sequence = std::max(sequence, p.sequence);
  }
  // The first snapshot in a second has no suffix. With "….05 a" and "….05.2 b" already there, the
  // highest sequence is 2, so the new one gets ".3".
  if (sequence > 0) stamp += "." + std::to_string(sequence + 1);
  const std::string full = stamp + " " + std::string(what);
  const fs::path partial = root / (kPartial + full);
  // create_directory is enough because the root was created above.
  fs::create_directory(partial, ec);
  if (ec) return problemOf(ec, shown(partial));

  std::vector<std::string> files = {kSettingsFile, kCourseFile};
  // The tournament is included only when its file exists.
  if (!tournament.empty() && fs::exists(s.pathOf(tournament), ec)) files.push_back(tournament);
  std::string error;
  for (const std::string& f : files) {
    // The open tournament is copied from the copy kept of it (checked against the file on disk)
    // instead of being read again.
    bool ok = false;
    if (f == s.tournamentPath && s.tournamentFile.isOpen()) {
      ok = s.tournamentFile.copyTo(partial / f, error);
    } else {
      std::vector<std::uint8_t> read;
      ok = readWholeFile(s.pathOf(f), read, error) && writeFileAtomically(partial / f, read, error);
    }
    if (!ok) {
      fs::remove_all(partial, ec);
      return CopyProblem{"The snapshot could not be made: " + error + ".", "", false};
    }
  }
  // The rename makes the finished snapshot appear whole under its real name; until then its
  // "partial " name keeps it out of the list.
  fs::rename(partial, root / full, ec);
  if (ec) {
    CopyProblem p = problemOf(ec, shown(root / full));
    fs::remove_all(partial, ec);
    return p;
  }
  if (name) *name = full;
  const std::vector<Snapshot> after = listSnapshots(s);
  // after is sorted newest first, so removing from index kSnapshotsKept onward drops the oldest.
  for (std::size_t i = kSnapshotsKept; i < after.size(); ++i) fs::remove_all(after[i].folder, ec);
  return std::nullopt;
}

bool snapshotBefore(State& s, std::string_view what, const std::string& tournament) {
  const CopyResult r = takeSnapshot(s, what, tournament);
  // On success the caller goes on; otherwise the user decides, and only Ok goes on without a
  // snapshot.
  if (!r) return true;
  return s.platform.feedback.ask("No snapshot of the files could be taken before the " + std::string(what) +
                                     ".\n" + problemText(*r) + "\nGo on without one?",
                                 "Attention", Buttons::OkCancel, Icon::Question) == Answer::Ok;
}

}  // namespace teebrook
