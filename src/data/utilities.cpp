/*
 * Holds the shared conversions that windows and reports rely on. These cover half-to-even rounding
 * and its clamp to 16 bits, a lenient reader of typed numbers, and the reading and printing of
 * start times. They also cover right-aligned report numbers in which zero prints as blanks, dates,
 * the keystroke filter of text boxes, list entries that carry a record number in their last five
 * characters, window centring, and a check that a file name stays in the data folder.
 */
#include "data/utilities.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/ansi.h"

namespace teebrook {

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double f = std::floor(v);
  const double diff = v - f;
  if (diff > 0.5) return f + 1;
  if (diff < 0.5) return f;
  // Only an exact half reaches this line: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, which is
  // odd) gives -2; infinities and NaN were returned unchanged.
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::int16_t toInteger(double v) {
  if (std::isnan(v)) return 0;
  const double r = roundHalfEven(v);
  // Out-of-range values clamp instead of wrapping, so 40000.4 gives 32767.
  if (r > 32767) return 32767;
  if (r < -32768) return -32768;
  return static_cast<std::int16_t>(r);
}

// Parsing stops at the first character that is not a digit or the first point, so "12.5kg" gives
// 12.5 and "1.2.3" gives 1.2.
double val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false, digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  // A sign or point without any digit, as in "-." or an empty text, yields 0.
  if (!digits) return 0;
  // std::from_chars accepts no leading plus sign, so the sign is dropped before parsing.
  if (number.front() == '+') number.erase(0, 1);
  double v = 0;
  std::from_chars(number.data(), number.data() + number.size(), v);
  return v;
}

// Only spaces are removed; tabs stay in the result.
std::string trim(std::string_view text) {
  const auto b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string numonly(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') out += c;
  }
  return out;
}

std::optional<int> timein(std::string_view text) {
  std::string d = numonly(text);
  if (d.find_first_not_of('0') == std::string::npos) return std::nullopt;  // none, or value 0
  // Short inputs are widened to HHMM: "9" becomes "0900" and "930" becomes "0930", while "45",
  // being over 12, becomes "0450", which is 4:50. Four or more digits take the first two as hours
  // and the last two as minutes.
  if (d.size() == 1) {
    d = "0" + d + "00";
  } else if (d.size() == 2) {
    d = std::stoi(d) > 12 ? "0" + d + "0" : d + "00";
  } else if (d.size() == 3) {
    d = "0" + d;
  }
  const int hours = std::stoi(d.substr(0, 2));
  const int minutes = std::stoi(d.substr(d.size() - 2));
  int result = hours * 60 + minutes;
  // Any time before 6:00 moves on twelve hours, so "130" gives 90 + 720 = 810, and "45" gives 290
  // + 720 = 1010.
  if (result < 360) result += 720;  // 1:00 to 5:59 are afternoon times
  return result;
}

std::string ampmtime(int minutes) {
  // The hour is floored for negative minutes as well, which keeps m in 0..59: -30 gives h -1 and m
  // 30.
  int h = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60);
  const int m = minutes - h * 60;
  // Hours 6 to 11 read AM and all others PM, with hours over 12 shown less 12. For example, 810
  // minutes gives h 13 and m 30, which prints "01:30 PM", while 12:00 and 12:01 take " N ".
  std::string suffix = (h < 6 || h > 11) ? " PM" : " AM";
  if (h > 12) h -= 12;
  if (h == 12 && (m == 0 || m == 1)) suffix = " N ";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
  return buf + suffix;
}

namespace {
std::string rightAlign(std::string s, int width) {
  if (static_cast<int>(s.size()) >= width) return s;
  std::string padded(static_cast<std::size_t>(width) - s.size(), ' ');
  padded += s;
  return padded;
}
}  // namespace

std::string fmtint(long long value, int width) {
  std::string out;
  appendFmtint(out, value, width);
  return out;
}

void appendFmtint(std::string& line, long long value, int width) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  // Zero fills the whole width with blanks; a number wider than the width is appended whole, so
  // the line grows.
  if (value == 0) {
    line.append(w, ' ');
    return;
  }
  // Reports print this for every score: the digits go straight onto the line.
  char digits[24];
  const auto n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  if (w > n) line.append(w - n, ' ');
  line.append(digits, n);
}

namespace {
// A number of tenths as the reports print it: no zero before the point, "-" only when not zero.
void appendTenths(std::string& line, bool negative, long long tenths, int width) {
  char text[32];
  char* end = text;
  // The count is a magnitude; the minus appears only when it is non-zero, so nothing prints "-.0".
  // Under ten tenths there is no whole part: 4 tenths prints ".4" and 42 prints "4.2".
  if (negative && tenths != 0) *end++ = '-';
  if (tenths >= 10) end = std::to_chars(end, text + sizeof text, tenths / 10).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + tenths % 10);
  const auto n = static_cast<std::size_t>(end - text);
  if (static_cast<std::size_t>(std::max(width, 0)) > n) line.append(static_cast<std::size_t>(width) - n, ' ');
  line.append(text, n);
}
}  // namespace

std::string fmtdec(float value, int width) {
  std::string out;
  appendFmtdec(out, value, width);
  return out;
}

void appendFmtdec(std::string& line, float value, int width) {
  // Zero, infinities and NaN all print as blanks.
  if (value == 0 || !std::isfinite(value)) {
    line.append(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return;
  }
  // Most values are whole tenths (differentials, indexes): a Single that is the nearest to a tenth
  // reads as that tenth. Floats are closer together than a hundredth below 100,000, so no shorter
  // or nearer decimal reads as the same value.
  if (std::abs(value) < 1e5f) {
    const double tenths = std::nearbyint(static_cast<double>(value) * 10);
    // For instance 12.3f times 10 rounds to 123, and 12.3 as a float equals the value, so it
    // prints "12.3" without decimal rounding.
    if (static_cast<float>(tenths / 10) == value) {
      appendTenths(line, value < 0, static_cast<long long>(std::abs(tenths)), width);
      return;
    }
  }
  // Round the value as it reads in decimal (a Single 0.15 or 0.25 rounds as written, half away from zero).
  char shortest[64];
  // Values that fall through use their shortest fixed decimal: 2.25f gives 22.5 tenths, which
  // rounds to 22 and fails the check above. Here it reads "2.25", and the '5' in the hundredths
  // raises it to 23, so it prints "2.3".
  const auto res = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed);
  const std::string_view dec(shortest, static_cast<std::size_t>(res.ptr - shortest));
  const bool negative = dec.front() == '-';
  const std::string_view mag = negative ? dec.substr(1) : dec;
  const auto dot = std::min(mag.find('.'), mag.size());
  // Whole parts longer than 15 digits skip the tenths arithmetic and print their integer digits
  // followed by ".0".
  if (dot > 15) {
    line += rightAlign(std::string(dec.substr(0, dec.find('.'))) + ".0", width);
    return;
  }
  long long tenths = 0;
  for (std::size_t i = 0; i < dot; ++i) tenths = tenths * 10 + (mag[i] - '0');
  tenths *= 10;
  if (dot + 1 < mag.size()) tenths += mag[dot + 1] - '0';
  if (dot + 2 < mag.size() && mag[dot + 2] >= '5') ++tenths;
  appendTenths(line, negative, tenths, width);
}

// A blank stands where a minus would go: 7 gives " 7" and -3 gives "-3".
std::string numtext(long long value) {
  std::string s = value >= 0 ? std::string(1, ' ') : std::string();
  s += std::to_string(value);
  return s;
}

std::string numtext(double value) {
  // Whole values below 1e15 print as integers, so 4.0 gives " 4"; others use up to 15 significant
  // digits, so 0.5 gives " .5" and -0.25 gives "-.25".
  if (value == std::floor(value) && std::abs(value) < 1e15) return numtext(static_cast<long long>(value));
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, r.ptr);
  // Plain numbers print without a zero before the point: .5, -.25.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return value >= 0 ? " " + s : s;
}

std::string singleText(float value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string ttltxt(std::string_view text) {
  return std::string(text) + "Teebrook";
}

std::string dateText(const Date& d) {
  char buf[32];
  // Each part keeps only its last two digits, zero padded, so a year above 99 loses its century.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", d.month % 100, d.day % 100, d.year % 100);
  return buf;
}

std::string longDateText(const Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

namespace {
char32_t toCapital(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Covers the Latin-1 small letters 0xE0 to 0xFE except the division sign 0xF7; 0xFF maps to
  // U+0178, which lies outside Latin-1.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 small letters
  if (c == 0xFF) return 0x178;
  return c;
}
bool isDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
}  // namespace

// A rejected key becomes 0 with a beep, and a mode other than 0 to 3 passes the key unchanged.
// Backspace and Tab stay below 32, so they never set selectOne.
KeyResult keyflt(char32_t key, int mode, bool hasSelection) {
  constexpr char32_t kBackspace = 8, kTab = 9, kEnter = 13;
  KeyResult r{key, false, false};
  switch (mode) {
    case 0:
      r.key = toCapital(key);
      break;
    case 1:
      if (!isDigit(key) && key != kBackspace && key != kTab && key != kEnter) r = {0, true, false};
      break;
    case 2:
      if (!isDigit(key) && key != kBackspace && key != kEnter && key != '.' && key != '-')
        r = {0, true, false};
      break;
    case 3:
      r = isDigit(key) ? KeyResult{0, true, false} : KeyResult{toCapital(key), false, false};
      break;
    default:
      break;
  }
  if (r.key >= 32 && !hasSelection) r.selectOne = true;
  // Enter survives modes 1 and 2 only to be dropped here, without a beep.
  if (r.key == kEnter) r.key = 0;
  return r;
}

std::string playerEntry(std::string_view lastNameTrimmed, std::string_view firstNameFull, int record) {
  // The 50 blanks keep the name apart from the record number, so the number sits in the last five
  // characters where entryRecord reads it.
  return std::string(lastNameTrimmed) + " " + std::string(firstNameFull) + std::string(50, ' ') +
         numtext(static_cast<long long>(record));
}

std::string courseEntry(std::string_view courseNameFull, int record) {
  return std::string(courseNameFull) + std::string(20, ' ') + numtext(static_cast<long long>(record));
}

int entryRecord(std::string_view entry) {
  // An entry ending in "   12" gives 12, because val skips the leading blanks; entries of five
  // characters or fewer are read whole.
  const std::string_view tail = entry.size() > 5 ? entry.substr(entry.size() - 5) : entry;
  return static_cast<int>(val(tail));
}

Point cntrfrm(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
  // Halves round to even: a 1024-wide screen and a 301-wide window give 361.5, which becomes 362.
  return {static_cast<int>(roundHalfEven((screenWidth - windowWidth) / 2.0)),
          static_cast<int>(roundHalfEven((screenHeight - windowHeight) / 2.0))};
}

}  // namespace teebrook

namespace teebrook {
bool isBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  }
  // Any "..", even inside a name such as "a..b", is rejected as well.
  return name.find("..") == std::string_view::npos;
}
}  // namespace teebrook
