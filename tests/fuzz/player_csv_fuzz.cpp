// A CSV file of players of any bytes: every row is either taken, with fields the boxes accept, or
// refused with a reason.
#include <cstdlib>
#include <string_view>

#include "players/player_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace teebrook;
  const PlayerCsv csv = readPlayerCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& row : csv.rows) {
    for (const auto& [field, value] : row) {
      if (checkPlayerField(field, value)) std::abort();  // a taken row holds only values its boxes take
    }
  }
  return 0;
}
