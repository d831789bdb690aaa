#pragma once
// Copies of the data files: a backup into a folder of the user's choice, a restore from one, and
// the snapshots the program keeps in its data folder before each reset and each restore.
//
// No copy is ever made over a file in place: every file is first written whole beside its final
// name, and the files of a set replace the old ones only once every one of them was written, so a
// failure part-way leaves the old set as it was.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"

namespace teebrook {

inline constexpr const char* kSnapshotFolder = "snapshots";
inline constexpr int kSnapshotsKept = 20;

// A tournament file name: a bare name (nothing that leads out of a folder) ending in ".TNT".
bool isTournamentFileName(std::string_view name);

// The name of an existing entry of the folder that matches without regard to case.
std::optional<std::string> findNoCase(const std::filesystem::path& folder, std::string_view name);

// Why a copy did not happen. A drive or disk that may only need to be put back is a question
// ("... Continue?") whose OK tries again.
struct CopyProblem {
  std::string message;  // what the user is told
  std::string detail;   // the folder or file and the system's reason, when the message does not say it
  bool canRetry = false;
};
using CopyResult = std::optional<CopyProblem>;  // nothing: done

// The problem of a failed step on a file or folder (what names it). A drive, device or disk that
// is not there may come back: those are questions whose OK tries again.
CopyProblem problemOf(const std::error_code& ec, const std::string& what);

// Copies the settings, the course settings and each tournament file of the data folder into the
// folder under the same names, replacing a previous backup there.
CopyResult backupFiles(const State& s, const std::filesystem::path& folder,
                       const std::vector<std::string>& tournaments);

// The three files of a restore, read and checked before anything is changed.
struct RestoreSet {
  std::filesystem::path folder;
  std::string tournament;  // the working file the tournament is restored to
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;  // working name, contents
};

// Reads the tournament file, "tntcrs.txt" and "tntdef.txt" from the folder. Refused when one is
// missing or unreadable, or is not whole records of its kind, or the folder is the data folder.
CopyResult readRestoreSet(const State& s, const std::filesystem::path& folder, const std::string& tournament,
                          RestoreSet& set);

// Puts the set in place of the working files, all three or none, and opens the data files again
// (after a failure too). When the open tournament was restored its indexes are built again.
CopyResult restoreFiles(State& s, const RestoreSet& set);

struct Snapshot {
  std::string name;  // "2026-06-13 19-42-05 reset": the date, the time and what came after it
  std::filesystem::path folder;
  std::vector<std::string> tournaments;  // the tournament files it holds
};

// The snapshots of the data folder, newest first.
std::vector<Snapshot> listSnapshots(const State& s);

// Copies the settings, the course settings and the tournament file (when it exists) into a new
// snapshot "snapshots/<date> <time> <what>" and removes the oldest beyond the newest 20.
CopyResult takeSnapshot(State& s, std::string_view what, const std::string& tournament,
                        std::string* name = nullptr);

// Takes the snapshot before a reset or a restore. When it cannot be taken, the user is asked
// whether to go on without one; false when he would rather not.
bool snapshotBefore(State& s, std::string_view what, const std::string& tournament);

// The message and its detail in one text, for a line of output or a message box.
std::string problemText(const CopyProblem& p);

}  // namespace teebrook
