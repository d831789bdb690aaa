/*
 * Checks the rules-of-golf data from ruleCategories, the lines categoryLines lays out from a
 * category, and how RulesForm steps through the categories. Categories are numbered from 1 in
 * RulesForm but indexed from 0 in ruleCategories.
 */
#include "ui/rules_of_golf.h"

#include <gtest/gtest.h>

namespace teebrook {
namespace {

TEST(RulesOfGolf, CategoriesHoldTheirTopicsInOrder) {
  // Names and headings must match to the character, trailing spaces and colons included, as in "On
  // the Tee ".
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"Golf Equipment", {"Clubs:", "Artificial Aids:", "Foreign materials:", "Equipment Unfit For Play:"}},
      {"On the Tee ",
       {"Order of Play:", "Ball Placement:", "Ball Falling off Tee-Peg:", "Missing the Ball:",
        "Drive Assumed Out-of-Bounds or Lost"}},
      {"On the Fairway",
       {"Order of Play:", "Out-of-Bounds or Lost Ball:", "Playing the Wrong Ball:",
        "Striking the Ball More than Once in one Stroke: ", "Unplayable Lie:",
        "Ground Under Repair/Casual Water: ", "Plugged Ball on Fairway in own Pitch Mark:"}},
      {"Hazards",
       {"Grounding the Club:", "Hidden Ball/Obstructions:",
        "Casual Water/Burrowing Animals/Ground Under Repair:", "Lateral Water Hazard:"}},
      {"Interference",
       {"Assisting Play:", "Your Ball at Rest Moved:", "Your Ball in Motion Moved:",
        "Loose Impediments (natural) Affecting Stroke or Stance:",
        "Obstructions (man-made) Affecting Stroke or Stance:"}},
      {"On the Green",
       {"Hitting the Pin:", "Hitting a Ball at Rest:", "Impediments in Line of Putt:",
        "Casual Water in Line of Putt:", "Testing Surface of Green:"}},
      {"Miscellaneous Rules",
       {"Advice from Other Than Partners, Caddie:", "Misinforming Opponent on Strokes Taken:",
        "Dropping and Placing a Ball:"}},
      {"Cardinal Rule on Rules", {}},
  };
  const auto& categories = ruleCategories();
  ASSERT_EQ(categories.size(), expected.size());
  for (std::size_t c = 0; c < expected.size(); ++c) {
    SCOPED_TRACE(expected[c].first);
    EXPECT_EQ(categories[c].name, expected[c].first);
    std::vector<std::string> headings;
    for (const RuleTopic& t : categories[c].topics) headings.push_back(t.heading);
    EXPECT_EQ(headings, expected[c].second);
  }
  // The last category has no topics, only a remark of five lines.
  EXPECT_EQ(categories[7].remark.size(), 5u);
}

TEST(RulesOfGolf, EveryTopicHasItsRuleAndBothPenalties) {
  for (const RuleCategory& c : ruleCategories()) {
    // Each topic is laid out as heading, rule lines, penalty heading, then stroke play and match
    // play lines, with a " " line between topics; the remark lines close the category.
    const std::vector<std::string> lines = categoryLines(c);
    std::size_t at = 0;
    for (const RuleTopic& t : c.topics) {
      SCOPED_TRACE(t.heading);
      if (at > 0) {
        EXPECT_EQ(lines[at++], " ");
      }
      EXPECT_EQ(lines[at++], t.heading);
      ASSERT_FALSE(t.rule.empty());
      for (const std::string& r : t.rule) {
        EXPECT_EQ(lines[at++], r);
        // 55 characters is the widest rule line allowed.
        EXPECT_LE(r.size(), 55u);  // fits the list without a scroll bar
      }
      EXPECT_EQ(lines[at++], t.penaltyHeading);
      // rfind at position 0 returning 0 means the heading starts with "Penalty".
      EXPECT_EQ(t.penaltyHeading.rfind("Penalty", 0), 0u);
      EXPECT_EQ(lines[at++], "  Stroke Play: " + t.strokePlay);
      EXPECT_EQ(lines[at++], "  Match Play : " + t.matchPlay);
      EXPECT_FALSE(t.strokePlay.empty() || t.matchPlay.empty());
    }
    EXPECT_EQ(lines.size(), at + c.remark.size());
  }
  const auto first = categoryLines(ruleCategories()[0]);
  EXPECT_EQ(first[0], "Clubs:");
  EXPECT_EQ(first[1], "Maximum of 14 clubs allowed.");
}

TEST(RulesOfGolf, SpinGoesRoundTheRing) {
  // A new form opens on category 1, "Golf Equipment".
  RulesForm f;
  EXPECT_EQ(f.title, "Golf Equipment");
  // Going back from 1 wraps round to 8.
  f.spin(-1);
  EXPECT_EQ(f.category, 8);
  EXPECT_EQ(f.title, "Cardinal Rule on Rules");
  EXPECT_EQ(f.lines, ruleCategories()[7].remark);  // nothing of the first category remains
  // Going on from 8 wraps round to 1.
  f.spin(1);
  EXPECT_EQ(f.category, 1);
  for (int n = 2; n <= 8; ++n) {
    f.spin(1);
    EXPECT_EQ(f.category, n);
    EXPECT_EQ(f.lines, categoryLines(ruleCategories()[static_cast<std::size_t>(n - 1)]));
  }
  f.spsel(9);  // out of range: stays
  EXPECT_EQ(f.category, 8);
}

}  // namespace
}  // namespace teebrook
