#pragma once
// Which files of the data folder are whose: the names a tournament file may have, the files no
// argument may reach, output files written whole beside their place, the clean-up at start-up and
// the safe copy of a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace teebrook {

// The folder lock both programs take.
inline constexpr const char* kLockFile = "teebrook.lock";

// Why a name is not a tournament file's name, from the name alone, or nullopt.
std::optional<std::string> tournamentNameRefusal(std::string_view name);

// Why a name given for a tournament file is not one, or nullopt when it is: a plain name of the
// data folder (no folder, no control characters) ending in ".TNT" in any case, naming no other
// kind of file. A file already there must be a plain file and not another name of the settings or
// course file.
std::optional<std::string> tournamentFileRefusal(const std::filesystem::path& dataFolder,
                                                 std::string_view name);

// True for the program's own files: settings and courses, tournament files, their ".bak", ".tail",
// journal and temporary copies, and the lock.
bool isDataFileName(std::string_view name);

// Why an output file may not be written at path, or nullopt: it is (or leads to) a file of the data
// folder that holds data, or a folder.
std::optional<std::string> outputRefusal(const std::filesystem::path& dataFolder,
                                         const std::filesystem::path& path);

// Writes an output file (a report as text, CSV or PDF) beside its place and renames it there when it
// is complete; refused for the paths outputRefusal names. On failure nothing is left at path that
// was not there before, and error says why.
bool writeOutputFile(const std::filesystem::path& dataFolder, const std::filesystem::path& path,
                     std::span<const std::uint8_t> bytes, std::string& error);
bool writeOutputFile(const std::filesystem::path& dataFolder, const std::filesystem::path& path,
                     std::string_view text, std::string& error);

// Copies a file whole: the copy is written beside its place, synced and renamed there.
bool copyFileSafely(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// Start-up on a data folder: removes the temporary files of a rewrite that was cut short and undoes
// every save in place that was cut short. Returns what the user should hear.
std::vector<std::string> recoverDataFolder(const std::filesystem::path& dataFolder);

}  // namespace teebrook
