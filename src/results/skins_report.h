#pragma once
// Skins: hole by hole, the one player who beat everybody else on it, on gross or on net scores.
#include <vector>

#include "data/state.h"
#include "results/individual_report.h"
#include "results/report_output.h"

namespace teebrook {

struct Skin {
  int hole = 0;    // 1 to 18
  int record = 0;  // the winner
  int score = 0;   // the winning score
  bool operator==(const Skin&) const = default;
};

// The holes won among the players of one section (record numbers), in hole order. A hole goes to
// the lowest score from 1 to 18 when nobody else has it; a shared lowest score wins nothing and
// does not carry over. Net skins take the stored net hole scores as they are.
std::vector<Skin> skins(const std::vector<PlayerRecord>& players, const std::vector<int>& section, bool net);

// `skinrpt`: the skins of the field, of one flight or of every flight, to the grid or the printer.
// Reads the players once and writes nothing back.
void skinrpt(State& s, ReportChannel& channel, const ReportRequest& r);

}  // namespace teebrook
