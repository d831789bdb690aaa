/*
 * Runs the backup and restore window without its widgets. open() sets the mode and picks a
 * starting folder. openAt() rebuilds the folder list as the chain from the drive root down to the
 * open folder, followed by that folder's sorted subfolders. The copy button runs backupFiles, or
 * readRestoreSet then restoreFiles, on the open folder or on a chosen snapshot. A highlighted
 * folder that differs from the open one is opened by the first press and used by the next press,
 * in copy() and addFolder() alike. Retryable problems loop through withRetry, which asks the user
 * before each new try.
 */
#include "data/backup_form.h"

#include <algorithm>

#include "data/utilities.h"

namespace teebrook {
namespace fs = std::filesystem;

namespace {

// The folder without a separator at its end (but a drive's top keeps its own).
fs::path tidy(const fs::path& p) {
  // lexically_normal keeps a trailing separator as an empty filename, so "/srv/golf/" becomes
  // "/srv/golf". A root such as "/" equals its root_path and is kept as it is.
  fs::path n = p.lexically_normal();
  if (!n.has_filename() && n != n.root_path()) n = n.parent_path();
  return n;
}

// This is a prefix test on generic strings with a boundary check, so "/media/usb2" is not under
// "/media/usb" because the next character is '2', not '/'. A root that ends in '/', such as "/",
// takes every absolute folder.
bool under(const fs::path& folder, const fs::path& root) {
  const std::string f = folder.generic_string(), r = tidy(root).generic_string();
  if (f.compare(0, r.size(), r) != 0) return false;
  return f.size() == r.size() || r.back() == '/' || f[r.size()] == '/';
}

}  // namespace

void BackupForm::open(const std::string& mainTag, const fs::path& startFolder) {
  // Any tag but "R" means a backup. Snapshots are listed only for a restore.
  mode = mainTag == "R" ? Mode::Restore : Mode::Backup;
  const bool restoring = mode == Mode::Restore;
  title = restoring ? "Restore Files" : "Backup";
  copyCaption = restoring ? "Restore" : "&Backup";
  newFolderShown = !restoring;
  newFolder.clear();
  snapshots = restoring ? listSnapshots(s_) : std::vector<Snapshot>{};
  snapshot = -1;
  // openFolder outlives a closed window because the form object keeps it. If it can no longer be
  // read, the start folder is tried, then that folder's root. If all three fail, the list stays as
  // it was.
  if (!openFolder.empty() && openAt(openFolder)) return;
  if (!openAt(startFolder)) openAt(startFolder.root_path());
}

bool BackupForm::openAt(const fs::path& folder) {
  std::error_code ec;
  // tidy makes "/a/b/" and "/a/b" the same path, which matters for the lastOnDrive_ keys and for
  // comparing with entry paths.
  const fs::path at = tidy(fs::absolute(folder, ec));
  if (ec || !fs::is_directory(at, ec)) return false;
  std::vector<FolderEntry> inside;
  // The iterator is made before any member changes, so a folder that cannot be listed leaves
  // folders, openFolder and highlighted untouched.
  fs::directory_iterator it(at, fs::directory_options::skip_permission_denied, ec);
  if (ec) return false;
  std::vector<FolderEntry> list;
  // The chain gets depths 0, 1, 2 and so on. For "/srv/golf" it is "/" (0), "srv" (1), "golf" (2),
  // and the subfolders get depth 3.
  fs::path walk = at.root_path();
  list.push_back({walk, walk.string(), 0, true});
  for (const fs::path& part : at.relative_path()) {
    if (part.empty()) continue;
    walk /= part;
    list.push_back({walk, part.string(), static_cast<int>(list.size()), true});
  }
  const int depth = static_cast<int>(list.size());
  while (it != fs::directory_iterator()) {
    std::error_code kind;
    const std::string name = it->path().filename().string();
    // Dot-named entries and non-folders are left out. An entry whose kind cannot be read is simply
    // not shown.
    if (!name.empty() && name[0] != '.' && it->is_directory(kind))
      inside.push_back({it->path(), name, depth, false});
    // A failing step ends the listing with what was read so far, and the folder still counts as
    // opened.
    if (it.increment(ec); ec) break;
  }
  std::sort(inside.begin(), inside.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return upperCase(a.name) < upperCase(b.name); });
  list.insert(list.end(), inside.begin(), inside.end());
  folders = std::move(list);
  openFolder = at;
  // The open folder itself is highlighted (the last entry of the chain), so openHighlightedFirst
  // finds nothing to open.
  highlighted = depth - 1;
  if (auto d = drive()) lastOnDrive_[*d] = openFolder;
  return true;
}

// The longest matching root wins. With drives "/" and "/media/usb", the folder "/media/usb/x"
// belongs to "/media/usb".
std::optional<fs::path> BackupForm::drive() const {
  std::optional<fs::path> best;
  for (const fs::path& root : drives) {
    if (under(openFolder, root) && (!best || root.generic_string().size() > best->generic_string().size()))
      best = root;
  }
  return best;
}

bool BackupForm::chooseDrive(const fs::path& root) {
  const auto last = lastOnDrive_.find(root);
  // A remembered folder that has since gone falls back to the drive's root. If that fails too,
  // false is returned and nothing changes.
  if (last != lastOnDrive_.end() && openAt(last->second)) return true;
  return openAt(root);
}

void BackupForm::highlight(int index) {
  if (index < 0 || index >= static_cast<int>(folders.size())) return;
  highlighted = index;
  // Choosing a folder clears the snapshot choice, so the next copy() works on folders.
  snapshot = -1;
}

bool BackupForm::openEntry(int index) {
  if (index < 0 || index >= static_cast<int>(folders.size())) return false;
  snapshot = -1;
  if (openAt(folders[static_cast<std::size_t>(index)].path)) return true;
  s_.platform.feedback.beep();
  return false;
}

void BackupForm::chooseSnapshot(int index) {
  if (index < 0 || index >= static_cast<int>(snapshots.size())) return;
  snapshot = index;
}

std::string BackupForm::snapshotText(const Snapshot& snap) {
  std::string text = snap.name;
  // Each tournament follows the name after two spaces: "<name>  A.TNT  B.TNT".
  for (const std::string& t : snap.tournaments) text += "  " + t;
  return text;
}

// Returns true when this press was used to open a folder, even when the open failed and beeped.
// Callers then stop. Returns false when nothing valid is highlighted or it is already open.
bool BackupForm::openHighlightedFirst() {
  if (highlighted < 0 || highlighted >= static_cast<int>(folders.size())) return false;
  const fs::path& chosen = folders[static_cast<std::size_t>(highlighted)].path;
  if (chosen == openFolder) return false;
  if (!openAt(chosen)) s_.platform.feedback.beep();
  return true;
}

// A step returns nullopt when done, which yields true. The busy state is dropped before any
// message and set again before each retry. A retryable problem shows only its message as an
// OK/Cancel question. Any other problem shows the message with its detail and ends with false.
template <class Step>
bool BackupForm::withRetry(Step step) {
  Feedback& fb = s_.platform.feedback;
  for (;;) {
    const CopyResult r = step();
    if (!r) return true;
    fb.busy(false);
    if (!r->canRetry) {
      fb.message(problemText(*r), "Attention", Icon::Warning);
      return false;
    }
    if (fb.ask(r->message, "Attention", Buttons::OkCancel, Icon::Warning) != Answer::Ok) return false;
    fb.busy(true);
  }
}

BackupForm::Result BackupForm::copy() {
  Feedback& fb = s_.platform.feedback;
  // A valid snapshot choice skips the highlight check, because the copy then does not use the
  // folder list.
  const bool fromSnapshot =
      mode == Mode::Restore && snapshot >= 0 && snapshot < static_cast<int>(snapshots.size());
  if (!fromSnapshot && openHighlightedFirst()) return Result::Stay;
  // A tournament path of blanks only counts as no tournament.
  if (trim(s_.tournamentPath).empty()) {
    fb.message("No Tournament File Selected!", "Attention", Icon::Warning);
    return Result::Close;
  }
  fb.busy(true);
  if (mode == Mode::Backup) {
    backup();
  } else {
    restore(fromSnapshot ? snapshots[static_cast<std::size_t>(snapshot)].folder : openFolder);
  }
  // backup() and restore() may return with the busy state still set; it is cleared here.
  fb.busy(false);
  return Result::Stay;
}

void BackupForm::backup() {
  // The list holds only the open tournament's path.
  if (!withRetry([this] { return backupFiles(s_, openFolder, {s_.tournamentPath}); })) return;
  s_.platform.feedback.busy(false);
  s_.platform.feedback.message("Done!", "Attention", Icon::Information);
}

void BackupForm::restore(const fs::path& from) {
  Feedback& fb = s_.platform.feedback;
  RestoreSet set;
  // Everything is read and checked first, so a bad set is refused before the user is asked
  // anything and before a snapshot is taken.
  if (!withRetry([&] { return readRestoreSet(s_, from, s_.tournamentPath, set); })) return;
  fb.busy(false);
  if (fb.ask("This will overprint your current files!", "Warning!", Buttons::OkCancel, Icon::Critical) !=
          Answer::Ok ||
      fb.ask("Are You Sure?", "Attention", Buttons::OkCancel, Icon::Question) != Answer::Ok) {
    return;
  }
  fb.busy(true);
  // A snapshot is taken only after both confirmations. Declining to go on without one leaves the
  // working files untouched.
  if (!snapshotBefore(s_, "restore", set.tournament)) return;
  const CopyResult r = restoreFiles(s_, set);
  // The list is rebuilt whether or not the restore worked, since snapshotBefore may have added an
  // entry. The old index could point elsewhere, so the choice is cleared.
  snapshots = listSnapshots(s_);
  snapshot = -1;
  fb.busy(false);
  if (r) {
    fb.message(problemText(*r), "Attention", Icon::Warning);
    return;
  }
  // restores counts only restores that succeeded.
  ++restores;
  fb.message("Done!", "Attention", Icon::Information);
}

void BackupForm::addFolder() {
  Feedback& fb = s_.platform.feedback;
  if (openHighlightedFirst()) return;
  const std::string name = trim(newFolder);
  // Only a bare name can be made, so a name that leads out of the open folder is refused with a
  // beep.
  if (name.empty() || !isBareFileName(name)) {
    fb.beep();
    return;
  }
  const fs::path made = openFolder / name;
  for (;;) {
    std::error_code ec;
    const bool created = fs::create_directory(made, ec);
    if (!ec && created) break;
    // create_directory gives false with no error when a folder of that name exists. It gives
    // file_exists when something else has the name. Both cases are a name in use.
    if (!ec || ec == std::errc::file_exists) {
      fb.message("Name in Use!", "Attention", Icon::Warning);
      newFolder.clear();
      return;
    }
    const CopyProblem p = problemOf(ec, made.string());
    if (!p.canRetry) {
      fb.message(problemText(p), "Attention", Icon::Warning);
      return;
    }
    if (fb.ask(p.message, "Attention", Buttons::OkCancel, Icon::Warning) != Answer::Ok) return;
  }
  // The result is not checked. If relisting fails, no entry matches made and the highlight stays
  // where it was.
  openAt(openFolder);
  // The new folder is highlighted: the next press of the copy button opens it, the one after copies.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (folders[i].path == made) highlighted = static_cast<int>(i);
  }
}

// The hints for 3 and 4 (the folder-name box and its add button) exist only for a backup, and the
// hint for 6 (the snapshot list) only for a restore. Numbers outside 1 to 6 have no tip.
std::optional<std::string> BackupForm::tipText(int n) const {
  const bool restoring = mode == Mode::Restore;
  switch (n) {
    case 1:
      return restoring ? " Select drive for restoring files " : " Select drive for backing files";
    case 2:
      return " Double-click to open folder";
    case 3:
      if (restoring) return std::nullopt;
      return " Enter a folder name";
    case 4:
      if (restoring) return std::nullopt;
      return " Adds folder or sub-folder to selected drive ";
    case 5:
      return restoring ? " Restores files from selected drive/folder "
                       : " Copies files to selected drive/folder ";
    case 6:
      if (!restoring) return std::nullopt;
      return " Snapshots taken before each reset and restore, newest first. Click one to restore it";
    default:
      return std::nullopt;
  }
}

}  // namespace teebrook
