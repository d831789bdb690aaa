/*
 * Computes quota points and writes the individual and group points reports. pointsTable turns the
 * settings into points per score relative to par, holePoints and roundPoints apply it hole by
 * hole, and qpoints scores every in-competition player with a round, stores changed points back to
 * the tournament file and ranks them. qptrpt prints that ranking for one flight or flight by
 * flight, with totals. qgrprpt sums each group's stored points and lists groups highest first.
 * QuotaLines writes each kind of line either to the grid or to the printer with a page check.
 */
#include "results/quota_report.h"

#include <algorithm>

#include "data/playing_groups.h"
#include "data/utilities.h"
#include "scoring/net_scores.h"

namespace teebrook {

PointsTable pointsTable(const SettingsRecord& s) {
  PointsTable t;
  // If every stored value is zero, the default table applies: double bogey 0, bogey 1, par 2,
  // birdie 3, eagle 4, double eagle 5.
  const bool custom = std::any_of(s.pointValues.begin(), s.pointValues.end(), [](Int v) { return v != 0; });
  for (std::size_t i = 0; i < 6; ++i) t.values[i] = custom ? s.pointValues[i] : static_cast<int>(i);
  // Triple bogey and worse have their own value, outside the six-entry table.
  t.tripleBogey = toInteger(s.tripleBogeyPoints);
  return t;
}

// Par 4 played in 3 gives overPar -1 and index 3, which is 3 points by default; better than -3
// scores 0.
int holePoints(const PointsTable& t, int overPar) {
  if (overPar >= 3) return t.tripleBogey;
  if (overPar < -3) return 0;
  return t.values[static_cast<std::size_t>(2 - overPar)];  // +2 double bogey .. -3 double eagle
}

int roundPoints(const PointsTable& t, const std::array<Int, 18>& scores, const std::array<Int, 18>& pars) {
  int points = 0;
  for (std::size_t h = 0; h < 18; ++h) {
    // Holes with no score add nothing, whatever their par.
    if (scores[h] > 0) points += holePoints(t, scores[h] - pars[h]);
  }
  return points;
}

std::vector<RankedPoints> qpoints(State& s, std::vector<PlayerRecord>& players, bool net) {
  // Reads the current course first, so the pars used below match it.
  if (s.currentCourse > 0) readCourse(s, s.currentCourse);
  const PointsTable table = pointsTable(s.settings);
  std::vector<RankedPoints> ranking;
  std::vector<bool> changed(players.size());
  bool anyChanged = false;
  for (const auto& e : s.grossOrder) {
    if (!(e.key > 0) || !recordOf(players, e.record)) continue;  // no round entered
    const auto i = static_cast<std::size_t>(e.record - 1);
    PlayerRecord& p = players[i];
    if (!p.inCompetition.is("Y")) continue;
    const Int points =
        toInteger(roundPoints(table, net ? p.netHoleScores : p.holeScores, pars(s.course, p.sex)));
    // Only records whose stored points differ are flagged, so only those get written back.
    Int& stored = net ? p.pointsNet : p.pointsGross;
    if (stored != points) {
      stored = points;
      changed[i] = anyChanged = true;
    }
    ranking.push_back({e.record, points});
  }
  // A failed write is reported, but the ranking is still returned for the report.
  if (anyChanged && !writeChangedRecords(s.tournamentFile, players, changed)) {
    s.platform.feedback.message("The points could not be saved: " + s.tournamentFile.error(), "Attention",
                                Icon::Warning);
  }
  // Highest first; equal points keep the gross order they were scored in.
  std::stable_sort(ranking.begin(), ranking.end(),
                   [](const auto& a, const auto& b) { return a.points > b.points; });
  return ranking;
}

namespace {

// The first page's headers include HCP; the repeated ones below do not.
const std::string kTitle1 = "   GR  NT NAME                              GRS  HCP  NET";
const std::string kTitle2 = "  --- --- ----                              ---  ---  ---";
// The headers repeated at the top of every further page.
const std::string kHeader1 = "   GR  NT NAME                              GRS    NET";
const std::string kHeader2 = "  --- --- ----                              ---    ---";
constexpr int kBottom = 53;

std::string playerName(const PlayerRecord& p) {
  return p.lastName.trimmed() + " " + p.firstName.trimmed();
}

std::string caption(bool net) {
  return net ? "Net" : "Gross";
}

// The lines of both reports, on the grid or the printer.
class QuotaLines {
 public:
  QuotaLines(Report& out, bool net) : out_(out), net_(net) {}

  // Every line ended through here checks the page against the repeated headers.
  void endLine() {
    out_.endLine();
    out_.pagechk(kBottom, kHeader1, kHeader2);
  }
  void line(const std::string& text) {
    out_.text(text);
    endLine();
  }

  // On the grid the place goes in column 0 or 1 and the points in 4 or 6. On paper, net sets the
  // handicap at 50 and points at 55, while gross prints points at 45 followed by the handicap.
  void player(const PlayerRecord& p, int place, int points) {
    if (!out_.printer()) {
      const int row = out_.nextRow();
      out_.gridcell(row, net_ ? 1 : 0, std::to_string(place));
      out_.gridcell(row, 2, " " + playerName(p));
      out_.gridcell(row, 3, p.inCompetition.trimmed());
      out_.gridcell(row, 5, std::to_string(p.handicap));
      out_.gridcell(row, net_ ? 6 : 4, std::to_string(points));
      return;
    }
    out_.tab(3);
    out_.text(fmtint(place, net_ ? 7 : 3));
    out_.tab(11);
    out_.text(playerName(p));
    if (net_) {
      out_.tab(50);
      out_.text(fmtint(p.handicap, 3));
      out_.tab(55);
      out_.text(fmtint(points, 3));
    } else {
      out_.tab(45);
      out_.text(fmtint(points, 3) + "  " + fmtint(p.handicap, 3));
    }
    endLine();
  }

  // The total of the field or of one flight; gridWord is "Total", or " Total" under All Flights.
  void total(long long sum, const std::string& gridWord) {
    if (!out_.printer()) {
      const int row = out_.nextRow();
      out_.gridcell(row, 2, gridWord);
      out_.gridcell(row, net_ ? 6 : 4, std::to_string(sum));
      return;
    }
    out_.tab(11);
    out_.text("TOTAL");
    out_.tab(net_ ? 51 : 44);
    out_.text(fmtint(sum, 4));
    endLine();
  }

  void flightHeading(int flight) {
    const std::string number = numtext(static_cast<long long>(flight));
    if (out_.printer()) {
      line("   Flight #" + number);
    } else {
      out_.gridcell(out_.nextRow(), 2, " Flight #" + number);
    }
  }

  // A member of a group with the points stored in his record.
  void member(const PlayerRecord& p) {
    const int points = net_ ? p.pointsNet : p.pointsGross;
    if (!out_.printer()) {
      // The first name is taken raw, with NULs blanked, while the printer uses the trimmed name.
      std::string first = p.firstName.str();  // as stored, with its blanks
      std::replace(first.begin(), first.end(), '\0', ' ');
      const int row = out_.nextRow();
      out_.gridcell(row, 2, p.lastName.trimmed() + " " + first);
      out_.gridcell(row, 3, p.inCompetition.trimmed());
      out_.gridcell(row, net_ ? 6 : 4, std::to_string(points));
      return;
    }
    out_.tab(11);
    out_.text(playerName(p));
    out_.tab(net_ ? 52 : 45);
    out_.text(fmtint(points, 3));
    endLine();
  }

  void groupSummary(int group, long long sum) {
    if (!out_.printer()) {
      const int row = out_.nextRow();
      out_.gridcell(row, 2, "SUMMARY GROUP " + numtext(static_cast<long long>(group)));
      out_.gridcell(row, 3, " ");
      out_.gridcell(row, 4, net_ ? "" : std::to_string(sum));
      out_.gridcell(row, 5, "  ");
      out_.gridcell(row, 6, net_ ? std::to_string(sum) : "");
      out_.nextRow();  // an empty row after each group
      return;
    }
    out_.prnbold(true);
    out_.text(" " + fmtint(group, net_ ? 8 : 3) + " ");
    out_.tab(11);
    // line ends the line after SUMMARY and checks the page, so the sum prints on the following
    // line, and the last endLine adds a blank line.
    line("SUMMARY");
    out_.prnbold(true);  // again, in case a new page began
    out_.tab(net_ ? 52 : 45);
    out_.text(fmtint(sum, 3));
    out_.endLine();
    out_.prnbold(false);
    out_.pagechk(kBottom, kHeader1, kHeader2);
    endLine();
  }

 private:
  Report& out_;
  bool net_;
};

// Record numbers start at 1.
const PlayerRecord& playerOf(const std::vector<PlayerRecord>& players, int record) {
  return players[static_cast<std::size_t>(record - 1)];
}

}  // namespace

void qptrpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  const bool net = r.sort == 2;
  const FlightChoice flights = flightChoice(r.flightText, players);
  // Scored before busy is set; this also writes changed points to the file.
  const std::vector<RankedPoints> ranking = qpoints(s, players, net);
  s.platform.feedback.busy(true);
  Report out(s, channel, r.channel);
  if (out.printer()) {
    out.titleBlock("  QUOTA POINTS " + upperCase(flights.label) + "; " + reportDate(s), kTitle1, kTitle2);
  } else {
    out.gridopen(caption(net) + " Quota Points " + flights.label);
  }
  QuotaLines lines(out, net);

  if (!flights.all) {
    int place = 0;
    long long sum = 0;
    for (const RankedPoints& e : ranking) {
      const PlayerRecord& p = playerOf(players, e.record);
      // Players with fewer than 1 point are not listed and do not add to the sum.
      if (e.points < 1 || (flights.one != 0 && p.flight != flights.one)) continue;
      lines.player(p, ++place, e.points);
      sum += e.points;
    }
    if (sum >= 1) lines.total(sum, "Total");
  } else {
    // The listed players of every flight, in ranking order, gathered in one pass.
    std::vector<std::vector<RankedPoints>> byFlight(static_cast<std::size_t>(flights.highest));
    for (const RankedPoints& e : ranking) {
      const int f = playerOf(players, e.record).flight;
      // Players with a flight below 1 are dropped from every section.
      if (e.points >= 1 && f >= 1) byFlight[static_cast<std::size_t>(f - 1)].push_back(e);
    }
    long long sum = 0;
    // The extra pass writes the last flight's total. With 2 flights: pass 1 lists flight 1; pass 2
    // writes its total, a heading and flight 2; pass 3 writes flight 2's total and stops.
    for (int f = 1; f <= flights.highest + 1; ++f) {
      if (f == 1) {
        if (out.printer()) lines.endLine();
      } else {
        lines.total(sum, " Total");  // the previous flight's, even when 0
      }
      if (f > flights.highest) break;
      if (f > 1) lines.flightHeading(f);
      sum = 0;
      int place = 0;
      for (const RankedPoints& e : byFlight[static_cast<std::size_t>(f - 1)]) {
        lines.player(playerOf(players, e.record), ++place, e.points);
        sum += e.points;
      }
    }
  }
  if (out.printer()) out.prnclose();
  s.platform.feedback.busy(false);
}

void qgrprpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  const bool net = r.sort == 2;
  // Only the updated stored points in players are used; the ranking is discarded.
  qpoints(s, players, net);
  s.platform.feedback.busy(true);

  // The points of each group's competing members, walking the groups in slot order; a group is
  // ranked once, however its members lie in the slots, and there is no limit on their number.
  struct GroupTotal {
    int group = 0;
    long long sum = 0;
  };
  std::vector<GroupTotal> totals;
  std::vector<int> entryOf;  // by group number: the index in totals, or -1
  // Walks only as far as both slot lists reach; a slot value below 1 is skipped.
  const std::size_t slots = std::min(s.slotList.size(), s.slotRecords.size());
  for (std::size_t i = 0; i < slots; ++i) {
    const PlayerRecord* p = recordOf(players, s.slotRecords[i]);
    if (!p || s.slotList[i] < 1 || !p->inCompetition.is("Y") || p->groupNumber < 1) continue;
    const auto g = static_cast<std::size_t>(p->groupNumber);
    if (g >= entryOf.size()) entryOf.resize(g + 1, -1);
    if (entryOf[g] < 0) {
      entryOf[g] = static_cast<int>(totals.size());
      totals.push_back({p->groupNumber, 0});
    }
    totals[static_cast<std::size_t>(entryOf[g])].sum += net ? p->pointsNet : p->pointsGross;
  }
  // Highest first; groups with equal sums keep the order in which they were met.
  std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) { return a.sum > b.sum; });

  Report out(s, channel, r.channel);
  if (out.printer()) {
    out.titleBlock("  QUOTA POINTST   " + reportDate(s), kHeader1, kHeader2);
  } else {
    out.gridopen(caption(net) + " Sort -Quota PointsT ");
  }
  QuotaLines lines(out, net);
  const std::vector<PlayingGroup> groups = playingGroups(players);
  for (const GroupTotal& t : totals) {
    // Because the sort is highest first, every group after the first sum of 0 or less has no
    // points either.
    if (t.sum <= 0) break;  // ranked highest first
    for (int record : groupMembers(groups, t.group)) lines.member(playerOf(players, record));
    lines.groupSummary(t.group, t.sum);
  }
  if (out.printer()) out.prnclose();
  s.platform.feedback.busy(false);
}

}  // namespace teebrook
