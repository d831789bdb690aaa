/*
 * Tests the JSON dump of settings and player records, the number text it writes, and the parsing
 * of FIELD=VALUE assignments into a settings record. toJson takes a SettingsRecord or a vector of
 * PlayerRecord and returns text, which the checks search for exact key-and-value fragments.
 * jsonNumber formats one Single or Double, and the checks compare it with std::to_chars.
 * setSettingsField returns no value when it accepts an assignment and a message when it refuses
 * one.
 */
#include "data/record_json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace teebrook {
namespace {

// Floats print in their shortest form, so 7.5f gives "7.5" and 12.4f gives "12.4". Strings are
// JSON-escaped. Reserved fields are left out, both their names and their values.
TEST(RecordJson, SettingsDumpUsesFieldNamesAndShortestNumbers) {
  SettingsRecord s;
  s.showTips = "Y";
  s.teeInterval = 7.5f;
  s.handicapMultiplier = 12.4f;
  s.avgHoleScores[0] = 4.1f;
  s.hostDirectory = "C:\\GOLF \"X\"";
  s.reserved421 = "SECRET";
  const std::string json = toJson(s);
  EXPECT_NE(json.find("\"showTips\": \"Y\""), std::string::npos);
  EXPECT_NE(json.find("\"teeInterval\": 7.5"), std::string::npos);
  EXPECT_NE(json.find("\"handicapMultiplier\": 12.4,"), std::string::npos);
  // Array elements that were never set still appear as 0, so the array keeps its full length.
  EXPECT_NE(json.find("\"avgHoleScores\": [4.1, 0,"), std::string::npos);
  // The raw literal shows the text as it appears in the JSON: each backslash is doubled and each
  // quote becomes \".
  EXPECT_NE(json.find(R"("hostDirectory": "C:\\GOLF \"X\"")"), std::string::npos) << json;
  EXPECT_EQ(json.find("SECRET"), std::string::npos);  // reserved fields are left out
  EXPECT_EQ(json.find("reserved"), std::string::npos);
}

// Players get record numbers from 1 in vector order. The "record" key comes first, followed by
// firstName on the next line indented four spaces. Trailing padding is trimmed but leading blanks
// are kept.
TEST(RecordJson, PlayersCarryTheirRecordNumbers) {
  std::vector<PlayerRecord> ps(2);
  ps[0].lastName = "  O'NEIL";
  ps[1].lastName = "ÅBERG";
  ps[1].netTotal = 71.004;
  ps[1].postedDates[0] = "06-13-26";
  // A NaN Single has no JSON number, so it is written as null.
  ps[1].handicapIndex = std::nanf("");
  const std::string json = toJson(ps);
  EXPECT_NE(json.find("\"record\": 1,\n    \"firstName\": \"\""), std::string::npos) << json.substr(0, 80);
  EXPECT_NE(json.find("\"record\": 2,"), std::string::npos);
  EXPECT_NE(json.find("\"lastName\": \"  O'NEIL\""), std::string::npos);  // trailing blanks only
  EXPECT_NE(json.find("\"lastName\": \"ÅBERG\""), std::string::npos);
  EXPECT_NE(json.find("\"netTotal\": 71.004,"), std::string::npos);
  EXPECT_NE(json.find("\"postedDates\": [\"06-13-26\", \"\","), std::string::npos);
  EXPECT_NE(json.find("\"handicapIndex\": null"), std::string::npos);
  EXPECT_EQ(toJson(std::vector<PlayerRecord>{}), "[]\n");
}

// The text std::to_chars gives, which every number in a dump must match.
template <class F>
std::string shortest(F v) {
  // 64 bytes is ample for any shortest float or double text. Only the returned end pointer is used
  // to size the string.
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Shortest text switches to exponent form only when that is shorter. 100000 is "1e+05" (5
// characters against 6), 1e-7 is "1e-07" rather than "0.0000001", and 123456.7 stays fixed because
// "1.234567e+05" is longer.
TEST(RecordJson, NumbersAreTheShortestDecimalThatReadsBack) {
  const struct {
    double value;
    const char* json;
  } known[] = {{0.0, "0"},
               {-0.0, "-0"},
               {0.5, "0.5"},
               {-0.5, "-0.5"},
               {17.6, "17.6"},
               {-3.2, "-3.2"},
               {100.0, "100"},
               {-7.0, "-7"},
               {99999.9, "99999.9"},
               {100000.0, "1e+05"},
               {123456.7, "123456.7"},
               {0.05, "0.05"},
               {1e-7, "1e-07"},
               {74.08777570781056, "74.08777570781056"}};
  for (const auto& k : known) {
    std::vector<PlayerRecord> ps(1);
    ps[0].netTotal = k.value;
    // Matching the trailing ",\n" makes sure nothing follows the expected digits.
    EXPECT_NE(toJson(ps).find("\"netTotal\": " + std::string(k.json) + ",\n"), std::string::npos) << k.json;
  }
  // Widened to a double, 17.6f would print as 17.600000381469727.
  EXPECT_EQ(jsonNumber(17.6f), "17.6");  // a Single is written as a Single, not as the double it widens to
  EXPECT_EQ(jsonNumber(-0.0f), "-0");
  EXPECT_EQ(jsonNumber(3.4e38f), "3.4e+38");
  // Infinity becomes null, as NaN does.
  EXPECT_EQ(jsonNumber(std::numeric_limits<float>::infinity()), "null");

  std::vector<PlayerRecord> holes(1);
  // Fifteen values cover the Integer range ends. The other three of the 18 holes stay 0.
  holes[0].holeScores = {-32768, -100, -10, -9, -1, 0, 1, 9, 10, 42, 99, 100, 999, 1000, 32767};
  EXPECT_NE(
      toJson(holes).find(
          "\"holeScores\": [-32768, -100, -10, -9, -1, 0, 1, 9, 10, 42, 99, 100, 999, 1000, 32767, 0, 0, 0]"),
      std::string::npos);

  // Whole numbers and tenths, as most scores are, and the values just beside them, as Singles and
  // as Doubles (26 to a player's roundGross).
  std::vector<double> doubles;
  // Stepping by 7 over -20000..20000 gives 5715 tenths. Each produces 3 Singles and 4 Doubles, so
  // 22860 doubles fill 880 players, and the last player has 6 set and 20 zero rounds.
  for (int n = -20000; n <= 20000; n += 7) {
    const float f = static_cast<float>(n) / 10;
    for (float v : {f, std::nextafter(f, 1e9f), std::nextafter(f, -1e9f)}) {
      ASSERT_EQ(jsonNumber(v), shortest(v)) << n;
    }
    const double d = n / 10.0;
    // double{f} adds the long-digit doubles that widened Singles produce.
    doubles.insert(doubles.end(), {d, std::nextafter(d, 1e9), std::nextafter(d, -1e9), double{f}});
  }
  // This is a ceiling division, so a partial last player still gets its values.
  std::vector<PlayerRecord> ps((doubles.size() + kRounds - 1) / kRounds);
  for (std::size_t i = 0; i < doubles.size(); ++i) ps[i / kRounds].roundGross[i % kRounds] = doubles[i];
  const std::string json = toJson(ps);
  std::size_t at = 0;
  for (const PlayerRecord& p : ps) {
    std::string expected = "\"roundGross\": [";
    for (std::size_t k = 0; k < p.roundGross.size(); ++k)
      expected += (k ? ", " : "") + shortest(p.roundGross[k]);
    // Each search starts past the previous match, so every player's array is checked in order.
    at = json.find("\"roundGross\": [", at);
    ASSERT_EQ(json.substr(at, expected.size()), expected);
    ++at;
  }
}

TEST(RecordJson, ControlAndCodePageBytesInTextAreEscapedOrConverted) {
  std::vector<PlayerRecord> ps(1);
  // setRaw puts the bytes in unchanged; plain assignment would drop or blank control characters.
  // Here the record gets 8 bytes: A, two control bytes, two high bytes, 0x7f, a backslash and a
  // blank.
  ps[0].street.setRaw(std::string("A\x01\x1f\x80\xE9\x7f\\ ", 8));
  EXPECT_NE(toJson(ps).find("\"street\": \"A\\u0001\\u001f€é\x7f\\\\\""), std::string::npos);
}

TEST(RecordJson, SetSettingsFieldChecksTypes) {
  SettingsRecord s;
  EXPECT_FALSE(setSettingsField(s, "menPercent=90"));
  EXPECT_EQ(s.menPercent, 90);
  EXPECT_FALSE(setSettingsField(s, "teeInterval=7.5"));
  EXPECT_EQ(s.teeInterval, 7.5f);
  EXPECT_FALSE(setSettingsField(s, "tieBreakMethod=G"));
  EXPECT_TRUE(s.tieBreakMethod.is("G"));
  // A whole list needs exactly 6 comma-separated values, and element 3 takes the fourth value.
  EXPECT_FALSE(setSettingsField(s, "hiddenHoles=1,2,3,10,11,12"));
  EXPECT_EQ(s.hiddenHoles[3], 10);
  // The indexed form sets one element, checked against a bound of 0 to 8.
  EXPECT_FALSE(setSettingsField(s, "flightLimits[2]=27"));
  EXPECT_EQ(s.flightLimits[2], 27);

  const struct {
    const char* assignment;
    const char* says;
  } bad[] = {
      {"nosuch=1", "unknown settings field: nosuch"},
      {"menPercent=abc", "menPercent takes a whole number"},
      {"menPercent=40000", "menPercent takes a whole number from -32768 to 32767"},
      {"menPercent=12abc", "menPercent takes a whole number"},
      {"teeInterval=nan", "teeInterval takes a finite number"},
      {"showTips=YES", "showTips takes a text of at most 1 character"},
      {"hiddenHoles=1,2", "hiddenHoles takes 6 comma-separated values"},
      {"hiddenHoles=1,2,3,4,5,x", "hiddenHoles takes a whole number"},
      {"flightLimits[9]=1", "flightLimits has elements 0 to 8"},
      {"menPercent[0]=1", "menPercent is not a list"},
      {"reserved42=x", "unknown settings field"},
      {"menPercent", "expected FIELD=VALUE"},
  };
  // The snapshot is compared with operator== after every refused assignment.
  const SettingsRecord before = s;
  for (const auto& b : bad) {
    const auto why = setSettingsField(s, b.assignment);
    ASSERT_TRUE(why.has_value()) << b.assignment;
    // Offset 0 means the message starts with the expected text; details such as the field name may
    // follow.
    EXPECT_EQ(why->find(b.says), 0u) << *why;
  }
  EXPECT_EQ(s, before);  // a refused value changes nothing
}

}  // namespace
}  // namespace teebrook
