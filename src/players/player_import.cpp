/*
 * Checks player field values as text and reads a CSV file of players into per-row maps from field
 * name to value. `readPlayerCsv` skips a leading byte-order mark and reads the header with
 * `readCsvRecord`. It rejects the whole file on an unknown column, then reads each data record. A
 * row is refused when its field count differs from the header, a non-empty field fails
 * `checkPlayerField`, or the last name is blank. Refused rows go to `refusals` with the line the
 * row started on; accepted rows go to `rows`. The line counter is advanced inside `readCsvRecord`,
 * including for line breaks within quoted fields.
 */
#include "players/player_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/utilities.h"

namespace teebrook {
namespace {

// Bytes below 32 and the byte 127 count as control characters. The cast to unsigned char lets
// bytes of 128 and above, such as UTF-8 letters, pass.
bool hasControlCharacter(std::string_view v) {
  return std::any_of(v.begin(), v.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// Also true for an empty value, so callers test emptiness separately.
bool onlyOf(std::string_view v, std::string_view allowed) {
  return v.find_first_not_of(allowed) == std::string_view::npos;
}

// One CSV record from text at pos (quoted fields may hold commas, quotes and line breaks).
bool readCsvRecord(std::string_view text, std::size_t& pos, std::vector<std::string>& fields, int& line) {
  fields.clear();
  // Returns false only once the text is used up. A final line break therefore yields no extra
  // empty record.
  if (pos >= text.size()) return false;
  std::string field;
  // A quote opens a quoted stretch anywhere in a field, not only at its start. For example,
  // ab"c,d"e reads as the single field abc,de.
  bool quoted = false;
  while (pos < text.size()) {
    const char ch = text[pos++];
    if (quoted) {
      if (ch == '"') {
        // Inside quotes, a doubled quote stands for one quote character; a single quote closes the
        // quoted stretch.
        if (pos < text.size() && text[pos] == '"') {
          field += '"';
          ++pos;
        } else {
          quoted = false;
        }
      } else {
        // Line breaks inside quotes stay in the field but are still counted, so later refusals
        // name the right line.
        if (ch == '\n') ++line;
        field += ch;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      fields.push_back(field);
      field.clear();
    } else if (ch == '\n') {
      ++line;
      break;
    } else if (ch != '\r') {
      field += ch;
    }
  }
  // The last field is always pushed. A blank line therefore comes back as one empty field, which
  // `readPlayerCsv` skips.
  fields.push_back(field);
  return true;
}

}  // namespace

const std::vector<std::string>& playerFieldNames() {
  static const std::vector<std::string> names = {"last",   "first", "index",     "handicap",
                                                 "flight", "sex",   "competing", "street",
                                                 "city",   "zip",   "phone",     "home-course"};
  return names;
}

std::optional<std::string> checkPlayerField(const std::string& field, const std::string& v) {
  if (field == "sex") {
    if (v != "man" && v != "lady") return "sex takes man or lady";
  } else if (field == "competing") {
    if (v != "yes" && v != "no") return "competing takes yes or no";
  } else if (field == "index") {
    double x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    // The character test rejects forms that `from_chars` would accept, such as 1e3. A lone "-"
    // passes that test but fails the parse. For example, 12.4 passes and 12.4x fails the
    // full-length check.
    if (v.empty() || v.size() > 6 || !onlyOf(v, "0123456789.-") || r.ec != std::errc() ||
        r.ptr != v.data() + v.size() || !std::isfinite(x)) {
      return "index takes a number such as 12.4, of up to six characters as its box takes";
    }
  } else if (field == "handicap") {
    int x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    // The four-character limit is what bounds the range: -999 and 9999 are the longest values
    // allowed.
    if (v.empty() || v.size() > 4 || r.ec != std::errc() || r.ptr != v.data() + v.size())
      return "handicap takes a whole number from -999 to 9999";
  } else if (field == "flight") {
    int x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || x < 0 || x > 299)
      return "flight takes a whole number from 0 to 299";
  } else if (hasControlCharacter(v)) {
    return field + " takes no control characters";
  }
  return std::nullopt;
}

PlayerCsv readPlayerCsv(std::string_view text) {
  PlayerCsv out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t pos = 0;
  int line = 1;
  std::vector<std::string> header;
  if (!readCsvRecord(text, pos, header, line)) {
    out.error = "the file is empty";
    return out;
  }
  const auto& names = playerFieldNames();
  for (auto& h : header) {
    // Header names are trimmed before lookup; field values in the data rows are not.
    h = trim(h);
    if (std::find(names.begin(), names.end(), h) == names.end()) {
      out.error = "line 1: unknown column " + h;
      return out;
    }
  }
  std::vector<std::string> row;
  // `at` holds the line a record starts on, because `readCsvRecord` moves `line` past the record,
  // including any quoted line breaks.
  for (int at = line; readCsvRecord(text, pos, row, line); at = line) {
    if (row.size() == 1 && row[0].empty()) continue;  // a blank line
    std::string why;
    std::map<std::string, std::string> values;
    if (row.size() != header.size()) {
      why = "it has " + std::to_string(row.size()) + " fields, the header " + std::to_string(header.size());
    }
    for (std::size_t i = 0; why.empty() && i < row.size(); ++i) {
      // Empty fields are neither checked nor stored, so a missing key in a row's map means the
      // field was empty.
      if (row[i].empty()) continue;
      if (auto bad = checkPlayerField(header[i], row[i])) why = *bad;
      values[header[i]] = row[i];
    }
    // `operator[]` inserts an empty "last" entry when the column is absent, which makes the row
    // refused here.
    if (why.empty() && trim(values["last"]).empty()) why = "Enter a Last Name!";
    if (!why.empty()) {
      out.refusals.push_back("line " + std::to_string(at) + ": " + why + "; the row is left out");
      continue;
    }
    out.rows.push_back(std::move(values));
  }
  return out;
}

}  // namespace teebrook
