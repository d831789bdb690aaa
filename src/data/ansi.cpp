/*
 * Converts text between Windows-1252 and UTF-8. A byte becomes a code point by identity, except
 * 0x80 to 0x9F, which come from kHigh. The reverse, ansiByteOf, uses identity for the same ranges
 * and otherwise searches kHigh, giving '?' when no byte matches. UTF-8 is encoded and decoded here
 * by hand. The decoder checks the lead byte's form, the length left in the text and each
 * continuation byte.
 */
#include "data/ansi.h"

#include <array>

namespace teebrook {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point in one to four bytes; for example 0xE9 gives 0xC3 (0xC0 | 3) and then
// 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ansiByteOf(char32_t cp) {
  // ASCII and 0xA0 to 0xFF map to the same byte; anything else is a linear search of the 32 table
  // entries, with '?' when none matches.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is malformed.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4. A stray
  // continuation byte or 0xF8 and above gives 0.
  std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  // A sequence cut short by the end of the text counts as malformed.
  if (len == 0 || i + len > s.size()) return 0;
  cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  return len;
}

}  // namespace

char32_t ansiCodePoint(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

std::string ansiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  appendAnsi(out, ansi);
  return out;
}

void appendAnsi(std::string& out, std::string_view ansi) {
  for (char c : ansi) appendUtf8(out, ansiCodePoint(static_cast<unsigned char>(c)));
}

bool utf8ToPrintableAnsi(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(utf8, i, cp);
    // Rejects malformed input, multi-byte encodings of ASCII, C0 controls, DEL and the C1 code
    // points 0x80 to 0x9F, even where kHigh maps those back to a byte.
    if (len == 0 || (len > 1 && cp < 0x80) || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
      return false;
    const char byte = ansiByteOf(cp);
    // ansiByteOf signals "no byte" with '?', so only a '?' that was really in the text passes.
    if (byte == '?' && cp != '?') return false;
    out += byte;
    i += len;
  }
  return true;
}

std::string utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(utf8, i, cp);
    if (len == 0) {
      // A malformed byte is copied unchanged, so reading the result as Windows-1252 still shows
      // it.
      out += utf8[i++];
    } else {
      out += ansiByteOf(cp);
      i += len;
    }
  }
  return out;
}

int compareAnsi(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t x = ansiCodePoint(static_cast<unsigned char>(a[i]));
    const char32_t y = ansiCodePoint(static_cast<unsigned char>(b[i]));
    // Comparing code points instead of raw bytes means bytes 0x80 to 0x9F sort by their table code
    // points.
    if (x != y) return x < y ? -1 : 1;
  }
  // With an equal common prefix, the shorter text comes first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace teebrook
