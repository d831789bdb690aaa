#pragma once
// The backup window `pthr` without its widgets: the drive and folder lists, the new folder box,
// the snapshots of a restore, and the copy in either direction.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/backup.h"
#include "data/state.h"

namespace teebrook {

// One line of the folder list: the folders from the top of the drive down to the open one, then
// the folders inside the open one.
struct FolderEntry {
  std::filesystem::path path;
  std::string name;
  int depth = 0;
  bool open = false;  // the open folder or one above it
};

class BackupForm {
 public:
  enum class Mode { Backup, Restore };
  enum class Result { Stay, Close };

  explicit BackupForm(State& state) : s_(state) {}

  Mode mode = Mode::Backup;
  std::string title = "Backup";
  std::string copyCaption = "&Backup";  // cmd1
  bool newFolderShown = true;           // Text1 and cmd2

  std::vector<std::filesystem::path> drives;  // drvList: the roots of the drives
  std::filesystem::path openFolder;           // the folder open in dirList
  std::vector<FolderEntry> folders;           // dirList
  int highlighted = -1;                       // dirList's highlighted entry
  std::string newFolder;                      // Text1
  std::vector<Snapshot> snapshots;            // restore: the snapshots, newest first
  int snapshot = -1;                          // restore: the snapshot chosen, -1 for none
  int restores = 0;                           // restores done since the window was made

  // Opening: the main window's tag "R" opens it for a restore, anything else for a backup. The
  // folder open is the one used last in this run, else the start folder.
  void open(const std::string& mainTag, const std::filesystem::path& startFolder);
  // Opens a folder in the folder list; false when it cannot be read (nothing changes).
  bool openAt(const std::filesystem::path& folder);
  // The drive of the open folder (the longest drive root it lies under).
  std::optional<std::filesystem::path> drive() const;
  // Changing the drive opens the folder last used on it, or its top. False when it cannot be read:
  // nothing changes.
  bool chooseDrive(const std::filesystem::path& root);
  // Clicking a folder highlights it (and forgets a chosen snapshot).
  void highlight(int index);
  // Double-clicking a folder opens it.
  bool openEntry(int index);
  void chooseSnapshot(int index);
  // The text of a snapshot in its list.
  static std::string snapshotText(const Snapshot& snap);

  // cmd1: "&Backup" or "Restore". Close when there is no tournament and the window must close.
  Result copy();
  // cmd2 "&Add": a new folder inside the open one.
  void addFolder();

  std::optional<std::string> tipText(int n) const;

 private:
  // A highlighted folder that is not the open one is opened first, and nothing else happens.
  bool openHighlightedFirst();
  // Runs a step until it is done, asking again while a drive or disk may just need to be put back.
  template <class Step>
  bool withRetry(Step step);
  void backup();
  void restore(const std::filesystem::path& from);

  State& s_;
  std::map<std::filesystem::path, std::filesystem::path> lastOnDrive_;
};

}  // namespace teebrook
