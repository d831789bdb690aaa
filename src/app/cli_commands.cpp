/*
 * Builds the command table by having each subsystem insert its commands into one map; an entry
 * added later would replace an earlier one with the same word.
 */
#include "app/cli_commands.h"

namespace teebrook::cli {

std::map<std::string, Command> allCommands() {
  std::map<std::string, Command> commands;
  addDataCommands(commands);
  addScoringCommands(commands);
  addSetupCommands(commands);
  addResultsCommands(commands);
  addPlayerCommands(commands);
  addListingCommands(commands);
  addGroupCommands(commands);
  addHistoryCommands(commands);
  addStatusCommands(commands);
  addBackupCommands(commands);
  return commands;
}

}  // namespace teebrook::cli
