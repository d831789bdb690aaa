/*
 * Decides which names in the data folder belong to the program and guards the writes around them.
 * isDataFileName classifies a name by its lower-cased text or extension. The refusal functions
 * turn a proposed tournament name or output path into a message for the user, or nullopt.
 * writeOutputFile writes through fileio only when outputRefusal has nothing to say. sameAsDataFile
 * catches hard links by comparing a path with each data file using fs::equivalent.
 * recoverDataFolder runs at start-up: it removes leftover temporary files, then replays each
 * journal.
 */
#include "data/data_files.h"

#include <algorithm>
#include <cctype>

#include "data/file_io.h"
#include "data/record_file.h"

namespace teebrook {
namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string_view text) {
  std::string out(text);
  // Lowers one byte at a time, ASCII only. The unsigned char cast keeps bytes above 127 from
  // reaching tolower as negative values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A name as it can be shown in a message: control characters become "?".
std::string printable(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // Each control byte becomes exactly one '?', so the shown name keeps its length.
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return out;
}

bool hasControlCharacter(std::string_view name) {
  return std::any_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// The data files of the folder that name is another name of (a hard link), if any.
std::optional<std::string> sameAsDataFile(const fs::path& folder, const fs::path& path,
                                          std::string_view except) {
  std::error_code ec;
  // A path that does not exist cannot be a link to anything. A folder that cannot be listed ends
  // the loop at once with nullopt.
  if (!fs::exists(path, ec)) return std::nullopt;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // except skips the file's own name, so it is not reported as a link of itself.
    if (name == except || !isDataFileName(name)) continue;
    std::error_code same;
    // An error from equivalent counts as "not the same file".
    if (fs::equivalent(e.path(), path, same)) return name;
  }
  return std::nullopt;
}

}  // namespace

bool isDataFileName(std::string_view name) {
  const std::string n = lowerCase(name);
  // The name is lowered first, so "Club.TNT" and "x.JNL" match. kLockFile is compared as written,
  // so it must stay lower case.
  if (n == "tntdef.txt" || n == "tntcrs.txt" || n == kLockFile) return true;
  for (const char* tail : {".tnt", ".bak", ".tail", ".jnl", ".tmp"}) {
    if (endsWith(n, tail)) return true;
  }
  return false;
}

std::optional<std::string> tournamentNameRefusal(std::string_view name) {
  const std::string lower = lowerCase(name);
  // A path, or a name no file should have, is the window's "Bad Filename!".
  if (hasControlCharacter(name) || name.find_first_of("/\\:") != std::string_view::npos ||
      lower.find("..") != std::string::npos) {
    return "Bad Filename!";
  }
  // A length of at most 4 refuses a bare ".tnt" with no name before it.
  if (lower.size() <= 4 || !endsWith(lower, ".tnt")) {
    return printable(name) +
           " is not a tournament file: a tournament file is named NAME.TNT and lies in the data folder.";
  }
  return std::nullopt;
}

std::optional<std::string> tournamentFileRefusal(const fs::path& dataFolder, std::string_view name) {
  if (auto why = tournamentNameRefusal(name)) return why;
  const std::string shown = printable(name);
  const fs::path path = dataFolder / std::string(name);
  std::error_code ec;
  // symlink_status looks at the link itself, so a symbolic link is refused as not plain even when
  // it points at a plain file. A missing file passes, for a new tournament.
  const fs::file_status st = fs::symlink_status(path, ec);
  if (fs::exists(st) && !fs::is_regular_file(st)) {
    return shown +
           " is not a plain file; Teebrook keeps a tournament only in a plain file of its data folder.";
  }
  if (auto other = sameAsDataFile(dataFolder, path, name)) {
    return shown + " is another name of " + *other + "; Teebrook does not use it as a tournament file.";
  }
  return std::nullopt;
}

std::optional<std::string> outputRefusal(const fs::path& dataFolder, const fs::path& path) {
  if (path.empty() || path.filename().empty()) return "No output file named.";
  std::error_code ec;
  const std::string shown = printable(path.string());
  if (fs::is_directory(path, ec)) return shown + " is a folder; name a file to write the report to.";
  // weakly_canonical resolves links and dots in the part that exists, so "../data/./tntdef.txt" or
  // a linked folder still lands on the data folder. When canonicalising the path fails, the name
  // test is skipped and only the hard-link test below remains.
  const fs::path folder = fs::weakly_canonical(dataFolder, ec);
  const fs::path target = fs::weakly_canonical(path, ec);
  const std::string refusal = shown + " is one of Teebrook's data files; the report is not written over it.";
  if (!ec && target.parent_path() == folder && isDataFileName(target.filename().string())) return refusal;
  // An empty except skips no name, so a link to any data file counts.
  if (sameAsDataFile(dataFolder, path, {})) return refusal;
  return std::nullopt;
}

bool writeOutputFile(const fs::path& dataFolder, const fs::path& path, std::span<const std::uint8_t> bytes,
                     std::string& error) {
  if (auto why = outputRefusal(dataFolder, path)) {
    error = *why;
    return false;
  }
  // A device or a pipe (/dev/stdout) is written into: a rename would put a file in its place.
  std::error_code ec;
  // status follows links, so a link to a device is written as a stream too. A path that does not
  // exist goes to replaceFile.
  const fs::file_status st = fs::status(path, ec);
  if (fs::exists(st) && !fs::is_regular_file(st)) return fileio::writeStream(path, bytes, error);
  return fileio::replaceFile(path, bytes, error);
}

bool writeOutputFile(const fs::path& dataFolder, const fs::path& path, std::string_view text,
                     std::string& error) {
  return writeOutputFile(dataFolder, path,
                         std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

bool copyFileSafely(const fs::path& from, const fs::path& to, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // The whole source is read before anything is written, so a failed read leaves the target as it
  // was.
  return fileio::readWhole(from, bytes, error) && fileio::replaceFile(to, bytes, error);
}

std::vector<std::string> recoverDataFolder(const fs::path& dataFolder) {
  std::vector<std::string> notes;
  std::vector<fs::path> leftovers, journals;
  std::error_code ec;
  // Paths are collected before any action, so removing files does not disturb the listing. Only
  // regular files count, and names are lower-cased for the tests.
  for (const auto& e : fs::directory_iterator(dataFolder, ec)) {
    const std::string name = lowerCase(e.path().filename().string());
    std::error_code kind;
    if (!e.is_regular_file(kind)) continue;
    if (endsWith(name, ".tmp")) leftovers.push_back(e.path());
    if (endsWith(name, ".jnl")) journals.push_back(e.path());
  }
  // A temporary file is never the only copy of anything: the rename is what makes it count.
  std::string why;
  bool removed = false;
  // remove is written before ||, so it runs for every leftover even after an earlier one
  // succeeded.
  for (const fs::path& p : leftovers) removed = fileio::remove(p, why) || removed;
  // One folder sync makes all the removals last. Temporary files go before any journal is
  // replayed.
  if (removed) fileio::syncFolder(dataFolder, why);
  for (const fs::path& j : journals) {
    fs::path data = j;
    // The data file is the journal's name without its last extension: "club.tnt.jnl" gives
    // "club.tnt".
    data.replace_extension();
    std::string note;
    // A false result becomes a note naming the data file with why. Otherwise any note that
    // replayJournal set is passed on.
    if (!replayJournal(data, note, why)) {
      notes.push_back(data.filename().string() +
                      " holds a save that was cut short and could not be undone: " + why);
    } else if (!note.empty()) {
      notes.push_back(note);
    }
  }
  return notes;
}

}  // namespace teebrook
