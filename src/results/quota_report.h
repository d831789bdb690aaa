#pragma once
// Quota Points: every hole scores points by its result against par, the points of the round rank
// the players, highest first; by player (`qptrpt`) or by playing group (`qgrprpt`).
#include <array>
#include <vector>

#include "data/state.h"
#include "results/individual_report.h"
#include "results/report_output.h"

namespace teebrook {

// Points for double bogey, bogey, par, birdie, eagle and double eagle (in the order of
// pointValues), and for triple bogey or worse.
struct PointsTable {
  std::array<int, 6> values{};
  int tripleBogey = 0;
};
// The settings' table when any of its six values is set, else 0, 1, 2, 3, 4, 5; the triple-bogey
// value rounded (halves to even) in both.
PointsTable pointsTable(const SettingsRecord& s);
// The points of one hole played overPar strokes against par (4 under par or better scores 0).
int holePoints(const PointsTable& t, int overPar);
// The points of a round: holes without a score are left out.
int roundPoints(const PointsTable& t, const std::array<Int, 18>& scores, const std::array<Int, 18>& pars);

struct RankedPoints {
  int record = 0;
  int points = 0;
  bool operator==(const RankedPoints&) const = default;
};

// `qpoints`: every competing player with a round gets his points on gross (pointsGross) or on net
// hole scores (pointsNet), in the players and in the file (one write of the records that changed;
// a failed write is reported to the user). Returns them ranked by points, highest first; equal
// points stay in gross order.
std::vector<RankedPoints> qpoints(State& s, std::vector<PlayerRecord>& players, bool net);

// `qptrpt`: the individual report of the field, of one flight or of every flight with its total.
void qptrpt(State& s, ReportChannel& channel, const ReportRequest& r);
// `qgrprpt`: the playing groups ranked by the points of their competing members, each group with
// its members and a summary.
void qgrprpt(State& s, ReportChannel& channel, const ReportRequest& r);

}  // namespace teebrook
