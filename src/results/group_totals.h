#pragma once
// Group results: the playing groups ranked by the sum of their members' scores (Standard group
// totals), by the best score of each hole (Best Ball), or by their members' Callaway or Hidden Hole
// scores. Each group is listed with all its members, then a summary line.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data/state.h"
#include "results/individual_report.h"
#include "results/report_output.h"

namespace teebrook {

// One ranked group.
struct GroupScore {
  int number = 0;  // groupNumber
  int total = 0;
  // Standard: the sum of the counted members' scores on each hole. Best Ball: the lowest counted
  // score on the hole, 20 when every counted score there was 20 or more, 0 when nobody played it.
  std::array<int, 18> holes{};
  int reduction = 0;  // Callaway: strokes the counted members lost to the double-par cap
};

// The counted members of one group: grouped, in competition, with a round entered.
using CountedMembers = std::vector<const PlayerRecord*>;
// A group's score from its counted members; nullopt when they give it nothing to be ranked by.
using ScoreGroup = std::function<std::optional<GroupScore>(const CountedMembers&)>;

// Walks the grouped players in slot order, gathers the counted ones by group and scores each group
// once. Groups without a score are left out; the rest are ranked lowest total first, equal totals
// in the order in which the walk met the groups.
std::vector<GroupScore> rankGroups(const std::vector<PlayerRecord>& players,
                                   const std::vector<int>& slotRecords, const ScoreGroup& score);

enum class GroupMode { Standard, BestBall };
// The Standard or Best Ball ranking on gross or net hole scores.
std::vector<GroupScore> groupTotals(const std::vector<PlayerRecord>& players,
                                    const std::vector<int>& slotRecords, GroupMode mode, bool net);

// `grptot`: Standard group totals (competition 1) or Best Ball (6); sort 1 is gross, any other net.
void grptot(State& s, ReportChannel& channel, const ReportRequest& r);
// `cgrprpt`: Callaway (competition 2) or Hidden Hole (5) group totals, after bringing every
// player's Callaway or Hidden Hole figures up to date; sort 1 is gross, any other net.
void cgrprpt(State& s, ReportChannel& channel, const ReportRequest& r);

}  // namespace teebrook
