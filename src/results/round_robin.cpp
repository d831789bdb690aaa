#include "results/round_robin.h"

#include <algorithm>
#include <numeric>

#include "data/ansi.h"
#include "data/utilities.h"

namespace teebrook {
namespace {

const std::string kMatchHeader1 =
    " NAME                                                               SCR HC PTS";
const std::string kMatchHeader2 =
    " ----                                                               --- -- ---";
const std::string kStandingsHeader1 = " NAME                                                              ";
const std::string kStandingsHeader2 = " ----                       HCAP    TOTAL";
// The header lines repeated at the top of every further page, in both modes.
const std::string kPageHeader1 =
    "   NAME                                                             GRS HC NET";
const std::string kPageHeader2 =
    "   ----                                                             --- -- ---";
constexpr int kBottom = 53;

long long rounded(double v) {
  return static_cast<long long>(roundHalfEven(v));
}

void pagechk(Report& out) {
  out.pagechk(kBottom, kPageHeader1, kPageHeader2);
}

// The grid row of a player, both modes; match mode adds the round's totals.
void gridRow(Report& out, const PlayerRecord& p, bool match) {
  const int row = out.nextRow();
  out.gridcell(row, 0, fmtdec(p.robinPoints, 4));
  out.gridcell(row, 1, fmtdec(p.robinTotal, 5));
  out.gridcell(row, 2, " " + p.lastName.trimmed() + " " + p.firstName.str());
  out.gridcell(row, 3, p.inCompetition.str());
  if (match) out.gridcell(row, 4, std::to_string(rounded(p.grossTotal)));
  out.gridcell(row, 5, std::to_string(p.handicap));
  if (match) out.gridcell(row, 6, std::to_string(rounded(p.netTotal)));
}

// The end of a player line: bold text, the handicap in normal weight, bold text.
void handicapBetween(Report& out, const std::string& before, const PlayerRecord& p,
                     const std::string& after) {
  out.prnbold(true);
  out.text(before);
  out.prnbold(false);
  out.text(fmtint(p.handicap, 2));
  out.prnbold(true);
  out.text(after);
  out.endLine();
  out.prnbold(false);
  pagechk(out);
}

void matchLine(Report& out, const PlayerRecord& p, bool net) {
  std::string line = " " + ansiToUtf8(p.lastName.raw().substr(0, 9)) + " " +
                     ansiToUtf8(p.firstName.raw().substr(0, 1)) + ".";
  for (Int h : net ? p.netHoleScores : p.holeScores) line += fmtint(h, 3);
  out.text(line);
  handicapBetween(out, " " + fmtint(rounded(net ? p.netTotal : p.grossTotal), 3) + " ", p,
                  " " + fmtdec(p.robinPoints, 5));
}

void standingsLine(Report& out, const PlayerRecord& p) {
  out.text(" " + p.lastName.str() + " " + p.firstName.str());
  handicapBetween(out, " ", p, "    " + fmtdec(p.robinTotal, 5));
}

// Scores the pairs at positions (1, 2), (3, 4), ... of the slot lists, up to position n, and stores
// the points. The record at each position, 0 where the slot lists hold nobody, is returned.
std::vector<int> scorePairs(const State& s, std::vector<PlayerRecord>& players, int n, bool net, bool add,
                            std::vector<bool>& changed) {
  const int count = static_cast<int>(players.size());
  std::vector<int> at(static_cast<std::size_t>(n) + 1, 0);
  for (int p = 1; p <= n && p <= static_cast<int>(s.slotRecords.size()); ++p) {
    const int record = s.slotRecords[static_cast<std::size_t>(p - 1)];
    if (record >= 1 && record <= count) at[static_cast<std::size_t>(p)] = record;
  }
  const auto player = [&](int record) -> PlayerRecord& {
    return players[static_cast<std::size_t>(record - 1)];
  };
  std::vector<float> points(at.size(), 0);
  // A pair with an empty position plays no match: the player present keeps 0 points.
  for (std::size_t p = 2; p < at.size(); p += 2) {
    if (at[p - 1] == 0 || at[p] == 0) continue;
    const PlayerRecord &a = player(at[p - 1]), &b = player(at[p]);
    const MatchPoints m = matchPoints(net ? a.netTotal : a.grossTotal, rounded(a.grossTotal) > 0,
                                      net ? b.netTotal : b.grossTotal, rounded(b.grossTotal) > 0);
    points[p - 1] = m.first;
    points[p] = m.second;
  }
  for (std::size_t p = 1; p < at.size(); ++p) {
    if (at[p] == 0) continue;
    PlayerRecord& pl = player(at[p]);
    const PlayerRecord before = pl;
    pl.robinPoints = points[p];
    if (add) {
      pl.robinAdded = "Y";
      pl.robinTotal += pl.robinPoints;
    }
    changed[static_cast<std::size_t>(at[p] - 1)] = !(pl == before);
  }
  return at;
}

}  // namespace

MatchPoints matchPoints(double firstTotal, bool firstPlayed, double secondTotal, bool secondPlayed) {
  if (!firstPlayed || !secondPlayed) return {firstPlayed ? 1.0f : 0.0f, secondPlayed ? 1.0f : 0.0f};
  const long long a = rounded(firstTotal), b = rounded(secondTotal);
  if (a == b) return {0.5f, 0.5f};
  return a < b ? MatchPoints{1, 0} : MatchPoints{0, 1};
}

void rrobin(State& s, ReportChannel& channel, const ReportRequest& r, RobinMode mode) {
  Feedback& fb = s.platform.feedback;
  std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  // The size and the mark of the round robin are kept in every record; record 1's are the ones read.
  const PlayerRecord& first = players.front();
  const int n = std::max<int>(first.robinSize, 0);
  const bool match = mode == RobinMode::Match;
  // The question comes before either mode runs, so the standings ask it too when the box is ticked.
  if (r.addToTotals && first.robinAdded.is("Y") &&
      fb.ask(kTotalsAlreadyUpdated, "Attention", Buttons::YesNo, Icon::Question) == Answer::Yes) {
    return;
  }
  fb.busy(true);
  const bool net = r.sort == 2;
  const std::string grouping = match ? "Grouped" : "Totals";
  const std::string words = std::string(net ? " Net " : " Gross ") + " Round Robin " + grouping;
  Report out(s, channel, r.channel, GridModel::Mode::RoundRobin);

  std::vector<int> at;
  if (match) {
    std::vector<bool> changed(players.size());
    at = scorePairs(s, players, n, net, r.addToTotals, changed);
    if (!writeChangedRecords(s.tournamentFile, players, changed)) {
      fb.busy(false);
      fb.message("The players could not be written: " + s.tournamentFile.error(), "Attention", Icon::Warning);
      return;
    }
  }

  if (out.printer()) {
    out.prnopen();
    out.prnbold(true);
    out.prnline(" " + reportHeading() + " " + upperCase(words) + "     " + reportDate(s));
    out.prnline(match ? kMatchHeader1 : kStandingsHeader1);
    out.prnline(match ? kMatchHeader2 : kStandingsHeader2);
    out.prnbold(false);
    pagechk(out);
  } else {
    out.gridopen(words);
  }

  if (match) {
    for (std::size_t p = 1; p < at.size(); ++p) {
      if (at[p] == 0) continue;
      const PlayerRecord& pl = players[static_cast<std::size_t>(at[p] - 1)];
      out.printer() ? matchLine(out, pl, net) : gridRow(out, pl, true);
      // An empty row or line after the second player of each pair.
      if (s.slotList[p - 1] % 2 == 0) {
        if (out.printer()) {
          out.endLine();
          pagechk(out);
        } else {
          out.nextRow();
        }
      }
    }
  } else {
    // The round robin is made over records 1 to N; a player deleted since leaves fewer records.
    std::vector<int> places(static_cast<std::size_t>(std::min<int>(n, s.playerCount)));
    std::iota(places.begin(), places.end(), 1);
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
      return players[static_cast<std::size_t>(a - 1)].robinTotal >
             players[static_cast<std::size_t>(b - 1)].robinTotal;
    });
    for (int record : places) {
      const PlayerRecord& pl = players[static_cast<std::size_t>(record - 1)];
      out.printer() ? standingsLine(out, pl) : gridRow(out, pl, false);
    }
  }
  if (out.printer()) out.prnclose();
  fb.busy(false);
}

}  // namespace teebrook
