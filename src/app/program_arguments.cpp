/*
 * Defines the desktop program's command line. programHelp holds the help data that --help prints
 * and the manual page is made from. parseProgramArguments turns the argument list into
 * ProgramArguments in two steps: a loop that records options and stops at the first error, then
 * cross-checks that reconcile a tournament file with --demo and --data.
 */
#include "app/program_arguments.h"

#include "data/utilities.h"

namespace teebrook {
namespace {

// The extension is compared in capitals, so "league.tnt" passes; a stem is also required.
bool isTournamentPath(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return upperCase(ext) == ".TNT" && !p.stem().empty();
}

}  // namespace

const HelpDoc& programHelp() {
  static const HelpDoc doc{
      "teebrook",
      "run golf tournaments and leagues",
      "[--data DIR] [--demo] [FILE.TNT]",
      "Teebrook is the desktop program with which a golf club captain or league secretary runs amateur\n"
      "tournaments and leagues: a roster with handicap indexes, course settings, hole-by-hole score entry\n"
      "with net scores and tie-breaks, a 20-round handicap history, flights, playing groups with tee\n"
      "times, and results for stroke play, Callaway, Skins, Quota Points, Hidden Hole, Best Ball and\n"
      "Round Robin, on screen or printed.",
      {{"Options",
        {
            {"--data DIR",
             "keeps the data files in DIR (default: the per-user folder\n"
             "~/.local/share/Teebrook)"},
            {"--demo", "uses the folder demo/ of the data folder, filled with a demo league the first time"},
            {"FILE.TNT", "opens this tournament file at start; its folder becomes the data folder"},
            {"--help", "shows this text and exits"},
            {"--version", "shows the version and exits"},
        },
        ""}},
      {},
      "The data folder holds tntdef.txt (the settings), tntcrs.txt (the course settings) and one\n"
      "tournament file *.TNT per tournament or league. Only one copy of the program works on a data\n"
      "folder at a time.",
      {"teebrook-cli(1)"},
  };
  return doc;
}

ProgramArguments parseProgramArguments(const std::vector<std::string>& args,
                                       const std::filesystem::path& start) {
  ProgramArguments a;
  std::optional<std::filesystem::path> file;
  // The loop stops at the first usage error, so only that error is reported.
  for (std::size_t i = 0; i < args.size() && a.error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      a.help = true;
    } else if (arg == "--version") {
      a.version = true;
    } else if (arg == "--demo") {
      a.demo = true;
    } else if (arg == "--data") {
      // A missing or empty value after --data is an error; otherwise the value is consumed here,
      // so the loop doesn't read it again as an argument.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        a.error = "--data needs a folder";
      } else {
        // With an absolute value, operator/ discards start, so absolute folders stay as given;
        // lexically_normal then removes "." and ".." parts without touching the disk.
        a.dataFolder = (start / args[++i]).lexically_normal();
      }
    } else if (arg.rfind("-", 0) == 0) {
      a.error = "unknown option " + arg;
    } else if (file) {
      a.error = "only one tournament file can be opened";
    } else if (!isTournamentPath(arg)) {
      a.error = arg + " is not a tournament file (.TNT)";
    } else {
      file = (start / arg).lexically_normal();
    }
  }
  // --help and --version skip the cross-checks, since the program exits without opening anything.
  if (!a.error.empty() || a.help || a.version) return a;
  if (file) {
    if (a.demo) {
      a.error = "--demo opens the demo league; it takes no tournament file";
    } else if (a.dataFolder && *a.dataFolder != file->parent_path()) {
      a.error = "a tournament file is opened from its own folder; leave out --data";
    } else {
      // Only the file's name is kept; the file is later found through the data folder, which
      // becomes its parent folder.
      a.dataFolder = file->parent_path();
      a.tournament = file->filename().string();
    }
  }
  return a;
}

}  // namespace teebrook
