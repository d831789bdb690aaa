#include "data/record_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "data/utilities.h"

namespace teebrook {
namespace {

// JSON under construction. A writer asks for room for the most its piece can take, writes through a
// pointer and then marks how far it got: a whole dump costs no check per character.
class JsonText {
 public:
  char* room(std::size_t n) {
    if (size_ + n > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, size_ + n + 4096));
    return bytes_.data() + size_;
  }
  void wrote(char* end) { size_ = static_cast<std::size_t>(end - bytes_.data()); }
  void append(std::string_view s) { wrote(std::copy(s.begin(), s.end(), room(s.size()))); }
  std::string_view text() const { return {bytes_.data(), size_}; }
  void clear() { size_ = 0; }
  std::string take() && {
    bytes_.resize(size_);
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  std::size_t size_ = 0;
};

// The most characters one value can take: "-32768", "-2.2250738585072014e-308", "\u0000" per byte.
constexpr std::size_t kMaxInt = 6;
constexpr std::size_t kMaxFloat = 32;
constexpr std::size_t kMaxEscaped = 6;

char* putEscaped(char* p, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      *p++ = '\\';
      *p++ = c;
    } else if (u < 0x20) {
      p = std::copy_n("\\u00", 4, p);
      *p++ = kHex[u >> 4];
      *p++ = kHex[u & 15];
    } else {
      *p++ = c;
    }
  }
  return p;
}

// Scores, totals and indexes are mostly whole numbers or tenths. Below 100000 the shortest decimal
// of such a value is its tenths written out (no exponent is shorter, and no other number of tenths
// reads back to it, as the spacing of values there is far below a tenth): that is cheap to write,
// and std::to_chars, which gives the same text, takes the rest.
template <class F>
char* putFloat(char* p, F v) {
  if (!std::isfinite(v)) return std::copy_n("null", 4, p);  // JSON has no NaN or infinity
  if (v != 0 && v > -100000 && v < 100000) {
    const double x = static_cast<double>(v) * 10;
    const long tenths = static_cast<long>(x < 0 ? x - 0.5 : x + 0.5);
    // Both are exact, so the quotient is the value that "tenths / 10" reads back as.
    if (static_cast<F>(tenths) / F(10) == v) {
      if (tenths < 0) *p++ = '-';
      const long whole = std::abs(tenths) / 10, tenth = std::abs(tenths) % 10;
      p = std::to_chars(p, p + kMaxFloat, whole).ptr;
      if (tenth == 0) return p;
      *p++ = '.';
      *p++ = static_cast<char>('0' + tenth);
      return p;
    }
  }
  return std::to_chars(p, p + kMaxFloat, v).ptr;
}

// Most whole numbers in a record have one or two digits.
char* put(char* p, std::int16_t v) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
      "81828384858687888990919293949596979899";
  if (v >= 0 && v < 10) {
    *p++ = static_cast<char>('0' + v);
    return p;
  }
  if (v >= 10 && v < 100) return std::copy_n(kPairs + 2 * v, 2, p);
  return std::to_chars(p, p + kMaxInt, v).ptr;
}
char* put(char* p, float v) {
  return putFloat(p, v);
}
char* put(char* p, double v) {
  return putFloat(p, v);
}
// Text is trimmed of trailing blanks and turned into UTF-8. Most text is plain ASCII with nothing to
// escape, which reads the same in both code pages and is copied as it stands.
template <std::size_t N>
char* put(char* p, const Text<N>& t) {
  const std::string_view raw = t.rightTrimmedRaw();
  bool plain = true;
  for (char c : raw) {
    const auto u = static_cast<unsigned char>(c);
    plain &= u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
  }
  *p++ = '"';
  p = plain ? std::copy(raw.begin(), raw.end(), p) : putEscaped(p, ansiToUtf8(raw));
  *p++ = '"';
  return p;
}
template <class T, std::size_t N>
char* put(char* p, const std::array<T, N>& a) {
  *p++ = '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i) p = std::copy_n(", ", 2, p);
    p = put(p, a[i]);
  }
  *p++ = ']';
  return p;
}

// The most characters put(value) can write (a Text<N> of bytes that each become 3 bytes of UTF-8
// or an escape).
template <class T>
struct MaxLength;
template <>
struct MaxLength<std::int16_t> : std::integral_constant<std::size_t, kMaxInt> {};
template <>
struct MaxLength<float> : std::integral_constant<std::size_t, kMaxFloat> {};
template <>
struct MaxLength<double> : std::integral_constant<std::size_t, kMaxFloat> {};
template <std::size_t N>
struct MaxLength<Text<N>> : std::integral_constant<std::size_t, 2 + kMaxEscaped * N> {};
template <class T, std::size_t N>
struct MaxLength<std::array<T, N>> : std::integral_constant<std::size_t, 2 + N*(2 + MaxLength<T>::value)> {};

class JsonWriter {
 public:
  // indent: at most kMaxIndent blanks.
  JsonWriter(JsonText& out, std::size_t indent) : out_(out), indent_(indent) {}

  // A field of a record; reserved fields (named kReserved) are left out. A name given as a literal
  // has its length known at compile time.
  template <class Name, class T>
  void operator()(const Name& name, const T& value) {
    if constexpr (requires(char* p) { put(p, value); }) {
      std::size_t length = 0;
      if constexpr (std::is_array_v<Name>) {
        length = std::extent_v<Name> - 1;
      } else {
        if (name == kReserved) return;
        length = std::char_traits<char>::length(name);
      }
      char* p = key(out_.room(length + kMaxKey + MaxLength<T>::value), std::string_view(name, length));
      out_.wrote(put(p, value));
    }
  }
  void number(std::string_view name, int v) {
    char* p = key(out_.room(name.size() + kMaxKey + 12), name);
    out_.wrote(std::to_chars(p, p + 12, v).ptr);
  }

  static constexpr std::size_t kMaxIndent = 8;

 private:
  static constexpr std::size_t kMaxKey = 2 + kMaxIndent + 4;  // ",\n", the indent, the quotes and ": "

  // ",\n" before all but the first field, then the indent and "name": (names need no escapes).
  // Inlined, a name of known length is copied without a call.
  [[gnu::always_inline]] char* key(char* p, std::string_view name) {
    if (!first_) p = std::copy_n(",\n", 2, p);
    first_ = false;
    std::copy_n("        ", kMaxIndent, p);  // room for all of them was asked for
    p += indent_;
    *p++ = '"';
    p = std::copy(name.begin(), name.end(), p);
    return std::copy_n("\": ", 3, p);
  }

  JsonText& out_;
  std::size_t indent_;
  bool first_ = true;
};

template <class R>
void appendObject(JsonText& out, const R& r, std::size_t indent, int record = 0) {
  out.append("{\n");
  JsonWriter w(out, indent + 2);
  if (record > 0) w.number("record", record);
  forEachField(r, w);
  out.append("\n");
  out.wrote(std::fill_n(out.room(indent), indent, ' '));
  out.append("}");
}

// Element i (from 0) of a JSON array of records; record is its number, 0 for none.
template <class R>
void appendElement(JsonText& out, const R& r, std::size_t i, int record) {
  out.append(i ? ",\n  " : "[\n  ");
  appendObject(out, r, 2, record);
}
// The end of an array of n elements.
void appendArrayEnd(JsonText& out, std::size_t n) {
  out.append(n == 0 ? "[]\n" : "\n]\n");
}

template <class R>
std::string arrayJson(const std::vector<R>& records, bool numbered) {
  JsonText out;
  for (std::size_t i = 0; i < records.size(); ++i)
    appendElement(out, records[i], i, numbered ? static_cast<int>(i) + 1 : 0);
  appendArrayEnd(out, records.size());
  return std::move(out).take();
}

// Parsing one value into a field of the type it has.
std::optional<std::string> parseInto(std::string_view text, std::int16_t& v) {
  long long x = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || x < -32768 || x > 32767) {
    return "a whole number from -32768 to 32767";
  }
  v = static_cast<std::int16_t>(x);
  return std::nullopt;
}

template <class F>
requires std::is_floating_point_v<F> std::optional<std::string> parseInto(std::string_view text, F& v) {
  F x = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(x))
    return "a finite number";
  v = x;
  return std::nullopt;
}

template <std::size_t N>
std::optional<std::string> parseInto(std::string_view text, Text<N>& v) {
  Text<N> t(text);
  if (t.trimmed() != text) {
    return "a text of at most " + std::to_string(N) + (N == 1 ? " character" : " characters") +
           " without surrounding blanks";
  }
  v = t;
  return std::nullopt;
}

std::vector<std::string_view> splitCommas(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const auto comma = s.find(',', start);
    parts.push_back(
        s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

class FieldSetter {
 public:
  FieldSetter(std::string_view name, std::optional<std::size_t> index, std::string_view value)
      : name_(name), index_(index), value_(value) {}
  bool found() const { return found_; }
  const std::optional<std::string>& error() const { return error_; }

  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (requires { set(field); }) {
      if (name == kReserved || name_ != name) return;
      found_ = true;
      set(field);
    }
  }

 private:
  template <class T>
  requires requires(std::string_view s, T& f) { parseInto(s, f); }
  void set(T& field) {
    if (index_) {
      error_ = std::string(name_) + " is not a list: write " + std::string(name_) + "=VALUE";
      return;
    }
    if (auto why = parseInto(value_, field)) error_ = std::string(name_) + " takes " + *why;
  }
  template <class T, std::size_t N>
  requires requires(std::string_view s, T& f) { parseInto(s, f); }
  void set(std::array<T, N>& field) {
    if (index_) {
      if (*index_ >= N) {
        error_ = std::string(name_) + " has elements 0 to " + std::to_string(N - 1);
        return;
      }
      if (auto why = parseInto(value_, field[*index_])) error_ = std::string(name_) + " takes " + *why;
      return;
    }
    const auto parts = splitCommas(value_);
    if (parts.size() != N) {
      error_ = std::string(name_) + " takes " + std::to_string(N) + " comma-separated values, or write " +
               std::string(name_) + "[i]=VALUE";
      return;
    }
    std::array<T, N> next = field;
    for (std::size_t i = 0; i < N; ++i) {
      if (auto why = parseInto(parts[i], next[i])) {
        error_ = std::string(name_) + " takes " + *why + " in each element";
        return;
      }
    }
    field = next;
  }

  std::string_view name_;
  std::optional<std::size_t> index_;
  std::string_view value_;
  bool found_ = false;
  std::optional<std::string> error_;
};

}  // namespace

std::string toJson(const SettingsRecord& r) {
  JsonText out;
  appendObject(out, r, 0);
  out.append("\n");
  return std::move(out).take();
}

std::string toJson(const std::vector<CourseRecord>& courses) {
  return arrayJson(courses, false);
}
std::string toJson(const std::vector<PlayerRecord>& players) {
  return arrayJson(players, true);
}

struct PlayersJson::Buffer {
  JsonText text;
};

PlayersJson::PlayersJson(std::ostream& out) : out_(out), buffer_(std::make_unique<Buffer>()) {}
PlayersJson::~PlayersJson() = default;

void PlayersJson::add(const PlayerRecord& p) {
  appendElement(buffer_->text, p, count_, static_cast<int>(count_) + 1);
  ++count_;
  if (buffer_->text.text().size() >= kChunk) flush();
}

void PlayersJson::finish() {
  appendArrayEnd(buffer_->text, count_);
  flush();
}

void PlayersJson::flush() {
  const std::string_view t = buffer_->text.text();
  out_.write(t.data(), static_cast<std::streamsize>(t.size()));
  buffer_->text.clear();
}

std::string jsonString(std::string_view utf8) {
  std::string out(2 + kMaxEscaped * utf8.size(), '"');
  char* end = putEscaped(out.data() + 1, utf8);
  *end++ = '"';
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

std::string jsonNumber(float v) {
  char buf[kMaxFloat];
  return std::string(buf, putFloat(buf, v));
}

std::optional<std::string> setSettingsField(SettingsRecord& r, std::string_view assignment) {
  const auto eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    return "expected FIELD=VALUE, not '" + std::string(assignment) + "'";
  }
  std::string_view name = assignment.substr(0, eq);
  const std::string_view value = assignment.substr(eq + 1);
  std::optional<std::size_t> index;
  if (const auto open = name.find('['); open != std::string_view::npos) {
    if (name.back() != ']') return "expected FIELD[i]=VALUE, not '" + std::string(assignment) + "'";
    std::size_t i = 0;
    const auto digits = name.substr(open + 1, name.size() - open - 2);
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) {
      return "bad element number in '" + std::string(assignment) + "'";
    }
    index = i;
    name = name.substr(0, open);
  }
  FieldSetter setter(name, index, value);
  forEachField(r, setter);
  if (!setter.found()) return "unknown settings field: " + std::string(name);
  return setter.error();
}

}  // namespace teebrook
