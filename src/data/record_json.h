#pragma once
// JSON dumps of the records and the typed setting of a settings field by its name.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace teebrook {

// Field names are the record field names; reserved fields are left out; text is trimmed of trailing
// blanks; Singles and Doubles are the shortest decimal that reads back to the same value.
std::string toJson(const SettingsRecord& r);
std::string toJson(const std::vector<CourseRecord>& courses);
// Each player carries "record": its record number.
std::string toJson(const std::vector<PlayerRecord>& players);

// The same JSON as toJson(players), written to a stream a player at a time, so that a whole
// tournament is never held as text.
class PlayersJson {
 public:
  explicit PlayersJson(std::ostream& out);
  ~PlayersJson();
  // The next player, numbered from record 1 on.
  void add(const PlayerRecord& p);
  void finish();

 private:
  struct Buffer;
  void flush();

  static constexpr std::size_t kChunk = 1 << 16;
  std::ostream& out_;
  std::unique_ptr<Buffer> buffer_;
  std::size_t count_ = 0;
};

// Pieces of other JSON texts: a string, and a number as the shortest decimal that reads back to the
// same value (null when it is not finite).
std::string jsonString(std::string_view utf8);
std::string jsonNumber(float v);

// Sets one settings field from "FIELD=VALUE" (arrays: "FIELD=v1,...,vN" with every element, or
// "FIELD[i]=v"). Returns the reason when the field is unknown or the value does not fit it.
std::optional<std::string> setSettingsField(SettingsRecord& r, std::string_view assignment);

}  // namespace teebrook
