// backup, restore and snapshots, as the backup window does them.
#include <algorithm>
#include <filesystem>

#include "app/cli_commands.h"
#include "data/backup.h"
#include "setup/tournament_files.h"

namespace teebrook::cli {
namespace {

// A tournament file named on the command line: a bare ".TNT" name, found without regard to case.
std::string tournamentFileName(const std::string& name) {
  // The name must first pass tournamentName, whose refusal comes first, and then be a tournament
  // file name; it is returned as typed.
  if (!isTournamentFileName(tournamentName(name))) throw Refusal("Bad Filename!");
  return name;
}

int backup(Context& c) {
  const Options o(c.args, {}, {});
  const auto& pos = o.positional();
  if (pos.empty() || pos.size() > 2) throw UsageError("backup DIR [FILE]");
  std::vector<std::string> files;
  if (pos.size() == 2) {
    // The file is looked up in the data folder without regard to case, and the name found on disk
    // is the one backed up.
    const auto found = findNoCase(c.state.dataFolder, tournamentFileName(pos[1]));
    if (!found) throw Refusal("File Not Found: " + pos[1]);
    files.push_back(*found);
  } else {
    // Without FILE, every tournament file listed for the data folder is backed up.
    files = listTournamentFiles(c.state);
  }
  // A CopyResult that tests true carries a problem, which becomes the refusal text.
  if (const CopyResult r = backupFiles(c.state, pos[0], files)) throw Refusal(problemText(*r));
  return kDone;
}

int restore(Context& c) {
  const Options o(c.args, {"--snapshot"}, {});
  const auto& pos = o.positional();
  std::filesystem::path from;
  std::string file;
  // With --snapshot the snapshot takes the place of DIR, so only FILE is positional; the snapshot
  // name must match a listed one exactly.
  if (const auto name = o.value("--snapshot")) {
    if (pos.size() != 1) throw UsageError("restore --snapshot NAME FILE");
    const std::vector<Snapshot> snapshots = listSnapshots(c.state);
    const auto it =
        std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return s.name == *name; });
    if (it == snapshots.end()) throw Refusal("There is no snapshot " + *name + ".");
    from = it->folder;
    file = pos[0];
  } else {
    if (pos.size() != 2) throw UsageError("restore DIR FILE | restore --snapshot NAME FILE");
    from = pos[0];
    file = pos[1];
  }
  RestoreSet set;
  if (const CopyResult r = readRestoreSet(c.state, from, tournamentFileName(file), set))
    throw Refusal(problemText(*r));
  // A snapshot is taken before anything is overwritten; if it cannot be, the restore stops with
  // kRefused and prints nothing here.
  if (!snapshotBefore(c.state, "restore", set.tournament)) return kRefused;
  if (const CopyResult r = restoreFiles(c.state, set)) throw Refusal(problemText(*r));
  return kDone;
}

int snapshots(Context& c) {
  if (c.args.size() != 1 || c.args[0] != "list") throw UsageError("snapshots list");
  for (const Snapshot& s : listSnapshots(c.state)) {
    c.out << s.name;
    // One line per snapshot: its name, then each tournament it holds, separated by tabs.
    for (const std::string& t : s.tournaments) c.out << '\t' << t;
    c.out << '\n';
  }
  return kDone;
}

}  // namespace

void addBackupCommands(std::map<std::string, Command>& commands) {
  commands["backup"] = backup;
  commands["restore"] = restore;
  commands["snapshots"] = snapshots;
}

}  // namespace teebrook::cli
