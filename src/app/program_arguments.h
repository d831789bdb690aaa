#pragma once
// The command line of the desktop program: teebrook [--data DIR] [--demo] [FILE.TNT].
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/help_doc.h"

namespace teebrook {

struct ProgramArguments {
  std::optional<std::filesystem::path> dataFolder;  // absolute; empty for the default folder
  bool demo = false;
  std::string tournament;  // a tournament file to open at start, by its name in the data folder
  bool help = false;
  bool version = false;
  std::string error;  // a usage error, to be shown with the usage text
};

// The help of the desktop program, printed by --help and made into its manual page.
const HelpDoc& programHelp();

// Reads the arguments after the program's name. Relative folders are taken from the folder the program
// was started in (start).
ProgramArguments parseProgramArguments(const std::vector<std::string>& args,
                                       const std::filesystem::path& start);

}  // namespace teebrook
