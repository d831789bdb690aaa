/*
 * Ranks the playing groups and writes the group reports. rankGroups walks the slot records,
 * gathers each group's counted members and hands them to a scoring callback; groupTotals supplies
 * the Standard or Best Ball scorer, and cgrprpt supplies one that sums Callaway or Hidden Hole
 * totals after callwy or hidhole has updated the players. Both reports go through runReport, which
 * reads the players, marks the program busy, opens the Report and closes the printer, and through
 * writeGroups, which lists every member of each ranked group and then its summary. Each line goes
 * to the printer, followed by a page check, or into a grid row.
 */
#include "results/group_totals.h"

#include <algorithm>

#include "data/ansi.h"
#include "data/playing_groups.h"
#include "data/utilities.h"
#include "results/scoring_methods.h"

namespace teebrook {
namespace {

// The bottom line handed to every pagechk of these reports.
constexpr int kBottom = 53;
// Best Ball: a hole where every counted score is 20 or more adds nothing to the group's total.
constexpr int kNoBestScore = 20;

// The two header lines that pagechk repeats at the top of each further page.
struct Headers {
  std::string first, second;
};
const Headers kTitleHeaders = {
    " NAME                                                               GRS HC NET",
    " ----                                                               --- -- ---"};
const Headers kGroupTotalsHeaders = {
    "   NAME                                                             GRS HC NET",
    "   ----                                                             --- -- ---"};

// Goes through roundHalfEven rather than letting the cast alone drop the fraction.
int rounded(double v) {
  return static_cast<int>(roundHalfEven(v));
}

// The first n characters of a text field as stored; bytes never written print as blanks.
std::string leading(const std::string& raw, std::size_t n) {
  // A stored field shorter than n gives fewer than n characters; nothing pads it here.
  std::string s = raw.substr(0, n);
  // Blanks out NULs before ansiToUtf8 converts the text.
  std::replace(s.begin(), s.end(), '\0', ' ');
  return ansiToUtf8(s);
}

// A round entered as a total only has no hole scores.
bool hasHoleScores(const PlayerRecord& p) {
  // All-zero hole scores, as for a total-only round, give false.
  return std::any_of(p.holeScores.begin(), p.holeScores.end(), [](Int v) { return v > 0; });
}

// Members without hole scores add their rounded total straight to g.total, and the others add to
// g.holes. For example, A with 4 and 5 on holes 1 and 2 and B with only a gross of 80 give holes 4
// and 5 and a total of 80 + 9 = 89. A value is always returned, so every group that has counted
// members gets ranked.
std::optional<GroupScore> standardScore(const CountedMembers& counted, bool net) {
  GroupScore g;
  for (const PlayerRecord* p : counted) {
    if (!hasHoleScores(*p)) {
      g.total += rounded(net ? p->netTotal : p->grossTotal);
      continue;
    }
    // The played test below always reads the gross scores, so in net mode a hole counts only where
    // a gross score was entered.
    const auto& chosen = net ? p->netHoleScores : p->holeScores;
    for (std::size_t h = 0; h < 18; ++h) {
      if (p->holeScores[h] > 0) g.holes[h] += chosen[h];
    }
  }
  // g.total already holds the total-only members, so this adds the per-hole sums on top.
  for (int v : g.holes) g.total += v;
  return g;
}

// A hole without a gross score was not played: its 0 is no score, so it never becomes the best
// ball. A played hole whose net comes to 0 is a score.
std::optional<GroupScore> bestBallScore(const CountedMembers& counted, bool net) {
  // Members without hole scores play no hole here and add nothing to a Best Ball.
  GroupScore g;
  std::array<bool, 18> played{};
  for (const PlayerRecord* p : counted) {
    const auto& chosen = net ? p->netHoleScores : p->holeScores;
    for (std::size_t h = 0; h < 18; ++h) {
      if (p->holeScores[h] <= 0) continue;
      // The first score on a hole starts from 20, so min keeps any lower score; scores of 22 and
      // 25 leave the hole at 20.
      if (!played[h]) g.holes[h] = kNoBestScore;
      played[h] = true;
      g.holes[h] = std::min<int>(g.holes[h], chosen[h]);
    }
  }
  // When no counted member played any hole, the group is left out of the ranking.
  if (std::none_of(played.begin(), played.end(), [](bool b) { return b; })) return std::nullopt;
  for (int v : g.holes) {
    // A hole left at 20 adds nothing, and an unplayed hole's 0 adds 0.
    if (v < kNoBestScore) g.total += v;
  }
  return g;
}

// A member's line: his name, the 18 hole scores shown, and his gross, handicap and net.
struct Member {
  std::string name;           // the grid's name cell
  std::string initialEnd;     // what follows the first name's initial on paper
  std::array<Int, 18> holes;  // the hole scores printed
  int handicap = 0;
  // Kept unrounded; it is rounded only when written.
  double net = 0;
};

// Grid columns 2 to 6 hold name, in-competition flag, gross, handicap and net; this row leaves
// columns 0 and 1 empty.
void memberRow(Report& out, const PlayerRecord& p, const Member& m) {
  const int row = out.nextRow();
  out.gridcell(row, 2, m.name);
  out.gridcell(row, 3, p.inCompetition.str());
  out.gridcell(row, 4, std::to_string(rounded(p.grossTotal)));
  out.gridcell(row, 5, std::to_string(m.handicap));
  out.gridcell(row, 6, std::to_string(rounded(m.net)));
}

// Prints gross and net in bold and the handicap plain, then checks the page against the headers
// passed in.
void memberLine(Report& out, const PlayerRecord& p, const Member& m, const Headers& more) {
  // Nine characters of the last name as stored, and the first name's initial.
  std::string line = " " + leading(p.lastName.raw(), 9) + " " + leading(p.firstName.raw(), 1) + m.initialEnd;
  for (Int v : m.holes) line += fmtint(v, 3);
  out.text(line);
  out.prnbold(true);
  out.text(" " + fmtint(rounded(p.grossTotal), 3) + " ");
  out.prnbold(false);
  out.text(fmtint(m.handicap, 2));
  out.prnbold(true);
  out.text(" " + fmtint(rounded(m.net), 3));
  out.endLine();
  // Bold is switched off only after the line ends, so the whole net figure is bold.
  out.prnbold(false);
  out.pagechk(kBottom, more.first, more.second);
}

// Writes the ranked groups, each one's members (every player of the group, in record order,
// counted or not) followed by its summary.
template <class MemberOf, class Summary>
void writeGroups(Report& out, const std::vector<PlayerRecord>& players, const std::vector<GroupScore>& ranked,
                 const Headers& more, MemberOf memberOf, Summary summary) {
  // Computed once per report, then each ranked group's members are looked up in it.
  const std::vector<PlayingGroup> groups = playingGroups(players);
  for (const GroupScore& g : ranked) {
    for (int record : groupMembers(groups, g.number)) {
      // Record numbers start at 1, hence the minus one.
      const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
      const Member m = memberOf(p);
      out.printer() ? memberLine(out, p, m, more) : memberRow(out, p, m);
    }
    summary(g);
    // The printer gets a blank line after each group, and the grid gets an empty row.
    if (out.printer()) {
      out.endLine();
      out.pagechk(kBottom, more.first, more.second);
    } else {
      out.nextRow();  // one row left empty
    }
  }
}

// The total goes in the gross column 4 or the net column 6, and the other one is left empty.
void summaryRow(Report& out, const std::string& name, const std::string& blank, bool net, int total) {
  const int row = out.nextRow();
  out.gridcell(row, 2, name);
  out.gridcell(row, 3, " ");
  out.gridcell(row, 4, net ? "" : std::to_string(total));
  out.gridcell(row, 5, blank);
  out.gridcell(row, 6, net ? std::to_string(total) : "");
}

// playerCount is set even when there are no players; an empty list returns before the busy flag is
// set, so there is no busy state to clear.
template <class Run>
void runReport(State& s, ReportChannel& channel, const ReportRequest& r, Run run) {
  std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  s.platform.feedback.busy(true);
  Report out(s, channel, r.channel);
  run(out, players);
  if (out.printer()) out.prnclose();
  s.platform.feedback.busy(false);
}

}  // namespace

// Leaves out records that are unknown, have slot or group number below 1, have no gross total
// above 0, or are not marked Y.
std::vector<GroupScore> rankGroups(const std::vector<PlayerRecord>& players,
                                   const std::vector<int>& slotRecords, const ScoreGroup& score) {
  // For example, if group 7 is met first, place[7] becomes 1 and its members go into met[0].
  // Storing index plus one lets 0 mean unseen.
  std::vector<std::size_t> place;  // by group number: 1 + its place in met, 0 while not met
  std::vector<std::pair<int, CountedMembers>> met;
  for (int record : slotRecords) {
    const PlayerRecord* p = recordOf(players, record);
    if (!p || p->groupSlot < 1 || p->groupNumber < 1 || !(p->grossTotal > 0) || !p->inCompetition.is("Y"))
      continue;
    const auto number = static_cast<std::size_t>(p->groupNumber);
    // Grows to the largest group number met, however sparse the numbers are.
    if (number >= place.size()) place.resize(number + 1);
    if (place[number] == 0) {
      met.push_back({p->groupNumber, {}});
      place[number] = met.size();
    }
    met[place[number] - 1].second.push_back(p);
  }
  std::vector<GroupScore> ranked;
  for (const auto& [number, counted] : met) {
    if (std::optional<GroupScore> g = score(counted)) {
      g->number = number;
      ranked.push_back(*g);
    }
  }
  // stable_sort keeps groups with equal totals in the order met.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const GroupScore& a, const GroupScore& b) { return a.total < b.total; });
  return ranked;
}

std::vector<GroupScore> groupTotals(const std::vector<PlayerRecord>& players,
                                    const std::vector<int>& slotRecords, GroupMode mode, bool net) {
  // The lambda is called only within rankGroups, so capturing mode and net by reference is enough.
  return rankGroups(players, slotRecords, [&](const CountedMembers& counted) {
    return mode == GroupMode::BestBall ? bestBallScore(counted, net) : standardScore(counted, net);
  });
}

void grptot(State& s, ReportChannel& channel, const ReportRequest& r) {
  runReport(s, channel, r, [&](Report& out, const std::vector<PlayerRecord>& players) {
    // Competition 6 selects Best Ball and any other value Standard; sort 1 is gross and anything
    // else net.
    const bool bestBall = r.competition == 6, net = r.sort != 1;
    const std::string label = bestBall ? "Best Ball " : "Standard-G";
    if (out.printer()) {
      out.titleBlock("  " + upperCase(label) + "     " + reportDate(s), kTitleHeaders.first,
                     kTitleHeaders.second, 1);
    } else {
      out.gridopen(std::string(net ? "Net" : "Gross") + " Sort -" + label);
    }
    const auto ranked =
        groupTotals(players, s.slotRecords, bestBall ? GroupMode::BestBall : GroupMode::Standard, net);
    // The holes shown follow the sort, net or gross, and "." follows the first initial.
    const auto memberOf = [&](const PlayerRecord& p) {
      return Member{p.lastName.trimmed() + " " + leading(p.firstName.raw(), 12), ".",
                    net ? p.netHoleScores : p.holeScores, p.handicap, p.netTotal};
    };
    const auto summary = [&](const GroupScore& g) {
      if (!out.printer()) {
        summaryRow(out, "SUMMARY GROUP " + numtext(static_cast<long long>(g.number)), " ", net, g.total);
        return;
      }
      // Group numbers of four and five digits take the blanks before them, so the hole values stay
      // under the members' scores and the total under its header.
      std::string line = fmtint(g.number, 4) + " SUMMARY";
      line.resize(std::max<std::size_t>(line.size(), 13), ' ');
      for (int v : g.holes) line += fmtint(v, 3);
      // In net mode 7 blanks move the total from under GRS to under NET, since "GRS HC " is 7
      // characters.
      line += " " + std::string(net ? 7 : 0, ' ') + fmtint(g.total, 3);
      out.prnbold(true);
      out.text(line);
      out.endLine();
      out.prnbold(false);
      out.pagechk(kBottom, kGroupTotalsHeaders.first, kGroupTotalsHeaders.second);
    };
    writeGroups(out, players, ranked, kGroupTotalsHeaders, memberOf, summary);
  });
}

void cgrprpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  runReport(s, channel, r, [&](Report& out, std::vector<PlayerRecord>& players) {
    const bool callaway = r.competition == 2, net = r.sort != 1;
    // This must run before ranking, because the scorer and memberOf below read the Callaway or
    // Hidden Hole fields it fills. Any competition other than 2 is treated as Hidden Hole.
    callaway ? callwy(s, players) : hidhole(s, players);
    const std::string label = callaway ? "CallawayT " : "Hidden HoleT ";
    if (out.printer()) {
      out.titleBlock(" " + upperCase(label) + "    " + reportDate(s), kTitleHeaders.first,
                     kTitleHeaders.second, 1);
    } else {
      out.gridopen(std::string(net ? "Net" : "Gross") + " Sort -" + label + "  ");
    }
    const auto netOf = [&](const PlayerRecord& p) { return callaway ? p.callawayNet : p.hiddenNet; };
    // Sums rounded round totals only, so g.holes stays zero, and it always returns a value. Under
    // Callaway it also adds up each member's reduction.
    const auto ranked = rankGroups(players, s.slotRecords, [&](const CountedMembers& counted) {
      GroupScore g;
      for (const PlayerRecord* p : counted) {
        g.total += rounded(net ? netOf(*p) : p->grossTotal);
        if (callaway) g.reduction += p->callawayReduction;
      }
      return std::optional<GroupScore>(g);
    });
    // The hole scores printed here are always gross, whichever sort is chosen.
    const auto memberOf = [&](const PlayerRecord& p) {
      return Member{p.lastName.rightTrimmed() + " " + leading(p.firstName.raw(), 12), ". ", p.holeScores,
                    callaway ? p.callawayHandicap : p.hiddenHandicap, netOf(p)};
    };
    const auto summary = [&](const GroupScore& g) {
      // A reduction is shown only on a net sort, and only when the group has lost strokes.
      const bool reduced = net && g.reduction > 0;
      if (!out.printer()) {
        summaryRow(out,
                   "SUMMARY GROUP" + numtext(static_cast<long long>(g.number)) +
                       (reduced ? "   RED:" + numtext(static_cast<long long>(g.reduction)) : ""),
                   "  ", net, g.total);
        return;
      }
      out.prnbold(true);
      out.text(" " + fmtint(g.number, 3) +
               (reduced ? " SUMMARY" + fmtint(g.number, 3) + "       DOUBLE PAR REDUCTION " +
                              fmtint(g.reduction, 3)
                        : " SUMMARY " + fmtint(g.number, 3)));
      // Puts the total under NET at column 76 or under GRS at column 69.
      out.tab(net ? 76 : 69);
      out.text(fmtint(g.total, 3));
      out.endLine();
      out.pagechk(kBottom, kTitleHeaders.first, kTitleHeaders.second);
      out.prnbold(false);
    };
    writeGroups(out, players, ranked, kTitleHeaders, memberOf, summary);
  });
}

}  // namespace teebrook
