/*
 * Declares the table that maps each command word to its Command, and the functions that fill it,
 * one per subsystem. allCommands calls every add function into a single map, and runCli looks up
 * the first word after the global options there.
 */
#pragma once
#include <map>
#include <string>

#include "app/cli_support.h"

namespace teebrook::cli {

// Every command of teebrook-cli by its first word.
std::map<std::string, Command> allCommands();

// The commands of each subsystem.
void addDataCommands(std::map<std::string, Command>& commands);
void addScoringCommands(std::map<std::string, Command>& commands);
void addSetupCommands(std::map<std::string, Command>& commands);
void addResultsCommands(std::map<std::string, Command>& commands);
void addPlayerCommands(std::map<std::string, Command>& commands);
void addListingCommands(std::map<std::string, Command>& commands);
void addGroupCommands(std::map<std::string, Command>& commands);
void addHistoryCommands(std::map<std::string, Command>& commands);
void addStatusCommands(std::map<std::string, Command>& commands);
void addBackupCommands(std::map<std::string, Command>& commands);

}  // namespace teebrook::cli
