#pragma once
// The player fields as the command line and a CSV import give them, checked as the roster window's
// boxes would take them, and the reading of a CSV file of players.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teebrook {

// The field names, in the window's order (flags with "--", CSV header words without).
const std::vector<std::string>& playerFieldNames();

// Why a value does not fit its field, or nullopt. Numbers are taken as their boxes take them: the
// index up to six characters of digits, "." and "-"; the handicap a whole number of up to four
// characters; the flight a whole number from 0 to 299. No text may hold control characters.
std::optional<std::string> checkPlayerField(const std::string& field, const std::string& value);

struct PlayerCsv {
  std::optional<std::string> error;                      // the file cannot be used at all
  std::vector<std::map<std::string, std::string>> rows;  // the rows that can be added, by field
  std::vector<std::string> refusals;                     // "line N: why; the row is left out"
};

// Reads a CSV file of players: a header row naming fields, then one player to a row. Quoted fields
// may hold commas, quotes and line breaks; a byte-order mark before the header is skipped, as
// spreadsheet programs write one.
PlayerCsv readPlayerCsv(std::string_view text);

}  // namespace teebrook
