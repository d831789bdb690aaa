#pragma once
// What the fuzz targets share: a record decoded from the front of the input, zero-padded.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/records.h"

namespace teebrook::fuzz {

// Decodes the record at offset of the input (bytes past the end are zero) and checks that encoding
// it again gives the same bytes: reserved fields and odd values must survive a save untouched.
template <class R>
R decodeChecked(std::span<const std::uint8_t> data, std::size_t offset) {
  std::array<std::uint8_t, recordLength<R>()> bytes{};
  if (offset < data.size()) {
    const auto take = std::min(bytes.size(), data.size() - offset);
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), take, bytes.begin());
  }
  R r;
  decode(bytes, r);
  std::array<std::uint8_t, recordLength<R>()> again{};
  encode(r, again);
  if (again != bytes) std::abort();
  return r;
}

}  // namespace teebrook::fuzz
