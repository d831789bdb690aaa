#pragma once
// The pocket reference of the rules of golf: eight categories of rules and their penalties,
// shown one category at a time (the window `Rule` without its widgets).
#include <string>
#include <vector>

namespace teebrook {

// One rule: its heading, what the rule says, and the penalty in stroke play and in match play.
struct RuleTopic {
  std::string heading;
  std::vector<std::string> rule;
  std::string penaltyHeading;  // "Penalty:", "Penalty for use:", ...
  std::string strokePlay;
  std::string matchPlay;
};

struct RuleCategory {
  std::string name;
  std::vector<RuleTopic> topics;
  std::vector<std::string> remark;  // a category without topics holds a remark instead
};

inline constexpr int kRuleCategoryCount = 8;

// The categories in spin order.
const std::vector<RuleCategory>& ruleCategories();

// The lines of a category as the list shows them: each topic's heading at the margin, its rule,
// the penalty heading and the two forms of play indented by two blanks; a line holding one blank
// between topics.
std::vector<std::string> categoryLines(const RuleCategory& c);

class RulesForm {
 public:
  RulesForm() { spsel(1); }

  int category = 1;
  std::string title;               // pan1
  std::vector<std::string> lines;  // List1

  // Shows category n (1 to 8).
  void spsel(int n);
  // The spin button: up (+1) shows the next category, down (-1) the previous one, round the ring.
  void spin(int direction);
};

}  // namespace teebrook
