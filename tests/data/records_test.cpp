/*
 * Checks the byte layout of the settings, course and player records against tables written from
 * the file layout. Filler gives every named element a distinct value through forEachField, encode
 * writes the record, and each value is read back from its little-endian offset. Random bytes
 * decoded and re-encoded must come back identical, so every reserved byte must survive. Further
 * tests cover Text padding, cutting, code-page conversion and comparison, and what clrplyr leaves
 * behind.
 */
#include "data/records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <random>

namespace teebrook {
namespace {

// Where each field lies in the file, written from the file layout and independent of the code.
struct Layout {
  const char* name;  // nullptr: reserved
  std::size_t offset;
  char type;                  // i Integer, f Single, d Double, t Text, b reserved bytes
  std::size_t count;          // elements; for text and bytes the width
  std::size_t textCount = 1;  // arrays of text
};

// The settings entries end at 421 + 75 = 496 bytes. For example, 9 Integers of flightLimits take
// 18 bytes, which puts allowStats at 18.
const std::vector<Layout> kSettings = {
    {"flightLimits", 0, 'i', 9},
    {"allowStats", 18, 't', 1},
    {"calcHandicaps", 19, 't', 1},
    {"startTime", 20, 'i', 1},
    {"teeInterval", 22, 'f', 1},
    {"hostDirectory", 26, 't', 15},
    {"groupNines", 41, 't', 1},
    {nullptr, 42, 'b', 10},
    {"ladiesPercent", 52, 'i', 1},
    {"menPercent", 54, 'i', 1},
    {"handicapMultiplier", 56, 'f', 1},
    {"hiddenHoles", 60, 'i', 6},
    {"pointValues", 72, 'i', 6},
    {nullptr, 84, 'b', 82},
    {nullptr, 166, 'b', 2},
    {"avgHoleScores", 168, 'f', 18},
    {"avgPlayers", 240, 'i', 1},
    {nullptr, 242, 'b', 72},
    {"seasonBestN", 314, 'i', 1},
    {"showTips", 316, 't', 1},
    {"tieBreakMethod", 317, 't', 1},
    {"groupCount", 318, 'i', 1},
    {nullptr, 320, 'b', 2},
    {"menCount", 322, 'i', 1},
    {"ladiesCount", 324, 'i', 1},
    {"lastCompetition", 326, 'i', 1},
    {"tripleBogeyPoints", 328, 'f', 1},
    {"maxCourses", 332, 'i', 1},
    {"entryMode", 334, 'i', 1},
    {nullptr, 336, 'b', 6},
    {"usaMethod", 342, 't', 1},
    {nullptr, 343, 'b', 4},
    {nullptr, 347, 'b', 2},
    {nullptr, 349, 'b', 4},
    {nullptr, 353, 'b', 4},
    {nullptr, 357, 'b', 64},
    {nullptr, 421, 'b', 75},
};

// The course entries end at 209 + 3 × 2 = 215 bytes.
const std::vector<Layout> kCourse = {
    {"courseName", 0, 't', 25},           {"menParTotal", 25, 'i', 1},
    {"ladiesParTotal", 27, 'i', 1},       {"ladiesPars", 29, 'i', 18},
    {"ladiesHandicapHoles", 65, 'i', 18}, {"menPars", 101, 'i', 18},
    {"menHandicapHoles", 137, 'i', 18},   {"menRatings", 173, 'f', 3},
    {"menSlopes", 185, 'i', 3},           {nullptr, 191, 'b', 6},
    {"ladiesRatings", 197, 'f', 3},       {"ladiesSlopes", 209, 'i', 3},
};

// postedDates is 20 texts of 8 bytes (160 bytes), so puttsHistory starts at 1070 + 160 = 1230. The
// table ends at 1422 bytes.
const std::vector<Layout> kPlayer = {
    {"firstName", 0, 't', 12},
    {"lastName", 12, 't', 15},
    {"street", 27, 't', 31},
    {"cityStateProv", 58, 't', 31},
    {"robinAdded", 89, 't', 1},
    {"zipCode", 90, 't', 10},
    {"phone", 100, 't', 12},
    {"homeCourse", 112, 't', 25},
    {"inCompetition", 137, 't', 1},
    {nullptr, 138, 'b', 2},
    {"flight", 140, 'i', 1},
    {"handicap", 142, 'i', 1},
    {"handicapIndex", 144, 'f', 1},
    {nullptr, 148, 'b', 1},
    {nullptr, 149, 'b', 1},
    {"putts", 150, 'i', 1},
    {"sex", 152, 'i', 1},
    {"escLimit", 154, 'i', 1},
    {"groupSlot", 156, 'i', 1},
    {"groupNumber", 158, 'i', 1},
    {"groupPosition", 160, 'i', 1},
    {"courseNumber", 162, 'i', 1},
    {"robinPoints", 164, 'f', 1},
    {"robinTotal", 168, 'f', 1},
    {"roundsRecorded", 172, 'i', 1},
    {"holeScores", 174, 'i', 18},
    {"netHoleScores", 210, 'i', 18},
    {"netTotal", 246, 'd', 1},
    {"grossTotal", 254, 'd', 1},
    {"roundGross", 262, 'd', 26},
    {"seasonGross", 470, 'd', 1},
    {"roundNet", 478, 'd', 26},
    {"seasonNet", 686, 'd', 1},
    {"roundPointsGross", 694, 'i', 26},
    {"seasonPointsGross", 746, 'i', 1},
    {"roundPointsNet", 748, 'i', 26},
    {"seasonPointsNet", 800, 'i', 1},
    {"roundCallaway", 802, 'i', 26},
    {"seasonCallaway", 854, 'i', 1},
    {"roundHidden", 856, 'i', 26},
    {"seasonHidden", 908, 'i', 1},
    {"hiddenHandicap", 910, 'i', 1},
    {"hiddenNet", 912, 'd', 1},
    {"callawayHandicap", 920, 'i', 1},
    {"callawayReduction", 922, 'i', 1},
    {"callawayNet", 924, 'd', 1},
    {nullptr, 932, 'b', 8},
    {"pointsGross", 940, 'i', 1},
    {"pointsNet", 942, 'i', 1},
    {"robinRound", 944, 'i', 1},
    {"robinSize", 946, 'i', 1},
    {"scoresPosted", 948, 'i', 1},
    {"postedScores", 950, 'i', 20},
    {"postedDiffs", 990, 'f', 20},
    {"postedDates", 1070, 't', 8, 20},
    {"puttsHistory", 1230, 'i', 20},
    {"sandSavesHistory", 1270, 'i', 20},
    {"sandSaves", 1310, 'i', 1},
    {"greensHistory", 1312, 'i', 20},
    {"greensInReg", 1352, 'i', 1},
    {"fairwaysHistory", 1354, 'i', 20},
    {"fairwaysHit", 1394, 'i', 1},
    {"pendingNineScore", 1396, 'i', 1},
    {"pendingNinePutts", 1398, 'i', 1},
    {"pendingNineSandSaves", 1400, 'i', 1},
    {"pendingNineFairways", 1402, 'i', 1},
    {"pendingNineGreens", 1404, 'i', 1},
    {nullptr, 1406, 'b', 2},
    {"scoreDate", 1408, 't', 8},
    {nullptr, 1416, 'b', 2},
    {nullptr, 1418, 'b', 4},
};

// An Integer takes 2 bytes, a Single 4 and a Double 8. Text and reserved bytes take their width
// times the number of texts, so roundGross is 26 × 8 = 208 bytes and seasonGross starts at 470.
std::size_t sizeOf(const Layout& l) {
  switch (l.type) {
    case 'i':
      return 2 * l.count;
    case 'f':
      return 4 * l.count;
    case 'd':
      return 8 * l.count;
    default:
      return l.count * l.textCount;
  }
}

// Gives every element of every named field a value of its own and remembers it.
struct Filler {
  // A single counter shared across all fields keeps every element's value distinct, so a field
  // written at the wrong offset shows up as a mismatch.
  int next = 1;
  struct Value {
    long i = 0;
    double d = 0;
    std::string s;
  };
  std::map<std::string, std::vector<Value>> values;
  void put(const char* name, std::int16_t& v) {
    // The first element gets -2993. Negative values also exercise sign handling in the two-byte
    // encoding.
    v = static_cast<std::int16_t>(next * 7 - 3000);
    values[name].push_back({v, 0, {}});
    ++next;
  }
  void put(const char* name, float& v) {
    // A .5 fraction is exact in a Single, so the value compares equal after widening to double in
    // Value.
    v = next + 0.5f;
    values[name].push_back({0, v, {}});
    ++next;
  }
  void put(const char* name, double& v) {
    v = next + 0.25;
    values[name].push_back({0, v, {}});
    ++next;
  }
  template <std::size_t N>
  void put(const char* name, Text<N>& t) {
    std::string s;
    // Letters cycle from an offset set by next, and they fill all N bytes. No padding or trimming
    // can then change the bytes compared.
    for (std::size_t i = 0; i < N; ++i) s += static_cast<char>('A' + (next + i) % 26);
    t = s;
    values[name].push_back({0, 0, s});
    ++next;
  }
  template <std::size_t N>
  void put(const char*, Bytes<N>&) {}
  template <class T, std::size_t N>
  void put(const char* name, std::array<T, N>& a) {
    // Elements are recorded in array order, so vals[k] belongs to element k.
    for (T& e : a) put(name, e);
  }
  template <class T>
  void operator()(const char* name, T& field) {
    // A null name is skipped, matching the nullptr entries in the tables.
    if (name) put(name, field);
  }
};

// Assembles the given number of bytes, least significant first. Callers narrow or bit_cast the
// result to the field's type.
std::int64_t littleEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t{b[at + static_cast<std::size_t>(i)]} << (8 * i);
  return static_cast<std::int64_t>(v);
}

template <class R>
void checkLayout(const std::vector<Layout>& layout, std::size_t length) {
  // The table itself covers the record without gaps.
  std::size_t at = 0;
  for (const auto& l : layout) {
    // A mismatch points at a gap or an overlap in the table, named by the field that starts there.
    ASSERT_EQ(l.offset, at) << (l.name ? l.name : "reserved");
    at += sizeOf(l);
  }
  ASSERT_EQ(at, length);

  R r;
  Filler f;
  forEachField(r, f);
  std::vector<std::uint8_t> bytes(length);
  encode(r, bytes);
  std::size_t named = 0;
  for (const auto& l : layout) {
    if (!l.name) continue;
    ++named;
    // at throws when forEachField never visited a listed name, and gtest reports that as a
    // failure.
    const auto& vals = f.values.at(l.name);
    // Text fields count texts, not width, because count holds the width.
    ASSERT_EQ(vals.size(), l.type == 't' ? l.textCount : l.count) << l.name;
    for (std::size_t k = 0; k < vals.size(); ++k) {
      switch (l.type) {
        case 'i':
          // Narrowing back to int16 restores the sign, so -2993 matches.
          EXPECT_EQ(static_cast<std::int16_t>(littleEndian(bytes, l.offset + 2 * k, 2)), vals[k].i) << l.name;
          break;
        case 'f':
          EXPECT_EQ(
              std::bit_cast<float>(static_cast<std::uint32_t>(littleEndian(bytes, l.offset + 4 * k, 4))),
              vals[k].d)
              << l.name;
          break;
        case 'd':
          EXPECT_EQ(std::bit_cast<double>(littleEndian(bytes, l.offset + 8 * k, 8)), vals[k].d) << l.name;
          break;
        default:
          // Text element k spans count bytes starting at offset + count × k.
          EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(l.offset + l.count * k),
                                bytes.begin() + static_cast<long>(l.offset + l.count * (k + 1))),
                    vals[k].s)
              << l.name;
      }
    }
  }
  // Equal counts mean forEachField visits no field that the table lacks.
  EXPECT_EQ(named, f.values.size()) << "fields the layout does not list";

  // Whatever a file holds, reserved bytes included, comes back unchanged.
  std::mt19937 gen(7);
  std::vector<std::uint8_t> noise(length);
  for (auto& b : noise) b = static_cast<std::uint8_t>(gen());
  R decoded;
  decode(noise, decoded);
  std::vector<std::uint8_t> again(length);
  encode(decoded, again);
  // An identical round trip means decode and encode keep every bit, including reserved areas and
  // text bytes that assignment would convert.
  EXPECT_EQ(again, noise);
}

TEST(Records, SettingsLayout) {
  checkLayout<SettingsRecord>(kSettings, kSettingsLength);
}
TEST(Records, CourseLayout) {
  checkLayout<CourseRecord>(kCourse, kCourseLength);
}
TEST(Records, PlayerLayout) {
  checkLayout<PlayerRecord>(kPlayer, kPlayerLength);
}

// Assignment pads text with blanks to its width or cuts it to fit. trimmed drops blanks on both
// sides.
TEST(Records, TextIsCutAndPadded) {
  PlayerRecord p;
  p.lastName = "SMITH";
  // SMITH has 5 letters plus 10 blanks, giving the width of 15.
  EXPECT_EQ(p.lastName.raw(), "SMITH          ");
  p.lastName = "FEATHERSTONEHAUGH";
  // 17 letters are cut to the first 15.
  EXPECT_EQ(p.lastName.raw(), "FEATHERSTONEHAU");
  p.firstName = "  JO ";
  EXPECT_EQ(p.firstName.trimmed(), "JO");
  // Accented names are stored in the 8-bit code page, one byte a letter.
  p.lastName = "MÜLLER";
  // The UTF-8 letter becomes the single byte shown, so six letters fill six bytes.
  EXPECT_EQ(p.lastName.raw().substr(0, 6), "M\xDCLLER");
  // trimmed converts the code-page byte back to UTF-8.
  EXPECT_EQ(p.lastName.trimmed(), "MÜLLER");
  // Control characters never reach a record: Esc and Delete typed or pasted are dropped, tabs and
  // line breaks become blanks.
  p.lastName = "ESC\x1bTEST\x7f";
  EXPECT_EQ(p.lastName.trimmed(), "ESCTEST");
  p.street = "1 MAIN\tST\r\nAPT 2";
  // The tab becomes one blank, and \r\n becomes two blanks between ST and APT.
  EXPECT_EQ(p.street.trimmed(), "1 MAIN ST  APT 2");
  // A field is its text whatever blanks or never-written bytes pad it, in plain or accented letters.
  p.inCompetition.bytes() = {'\0'};
  EXPECT_TRUE(p.inCompetition.is("") && !p.inCompetition.is("Y"));
  p.firstName.bytes() = {' ', 'Y', ' '};
  // is trims the stored text but not its argument, so "Y " does not match.
  EXPECT_TRUE(p.firstName.is("Y") && !p.firstName.is("Y ") && !p.firstName.is("N"));
  p.lastName = "MÜLLER";
  // is compares against UTF-8 text, so neither the code-page spelling nor the unaccented name
  // matches.
  EXPECT_TRUE(p.lastName.is("MÜLLER") && !p.lastName.is("MULLER") && !p.lastName.is("M\xDCLLER"));
}

// clrplyr resets text to blanks and numbers to zero. Reserved areas are reset too: the number area
// to zero and the text area to a blank.
TEST(Records, ClearedPlayerIsBlankAndZero) {
  PlayerRecord p;
  p.lastName = "X";
  p.holeScores[3] = 5;
  p.reserved138.data = {1, 2};
  clrplyr(p);
  std::vector<std::uint8_t> bytes(kPlayerLength);
  encode(p, bytes);
  EXPECT_EQ(bytes[12], ' ');   // lastName blank
  EXPECT_EQ(bytes[138], 0);    // reserved number zero
  EXPECT_EQ(bytes[148], ' ');  // reserved text blank
  // holeScores[3] starts at 174 + 2 × 3 = 180, its low byte.
  EXPECT_EQ(bytes[180], 0);    // holeScores[3]
}

}  // namespace
}  // namespace teebrook
