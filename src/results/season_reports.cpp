#include "results/season_reports.h"

#include <algorithm>

#include "data/utilities.h"

namespace teebrook {
namespace {

const std::string kHeader1 = "   GR  NT  NAME                                                  GRS   NET";
const std::string kHeader2 = "  --- ---  ----                                                 ----  ----";
constexpr int kBottom = 58;
// Round values per printed line; the seasonal totals follow the last line.
constexpr std::size_t kRoundsPerLine = 13;

long long rounded(double v) {
  return static_cast<long long>(roundHalfEven(v));
}

void pagechk(Report& out) {
  out.pagechk(kBottom, kHeader1, kHeader2);
}

// The seasonal columns of a competition: the per-round list, the two seasonal totals, the order.
struct Seasonal {
  int competition = 1;  // 1 Standard, 2 Callaway, 4 Quota Points, 5 Hidden Hole
  bool net = false;     // the sort asks for the net total (Callaway always)
  std::string label;

  long long gross(const PlayerRecord& p) const {
    return competition == 4 ? p.seasonPointsGross : rounded(p.seasonGross);
  }
  long long netTotal(const PlayerRecord& p) const {
    switch (competition) {
      case 2:
        return p.seasonCallaway;
      case 4:
        return p.seasonPointsNet;
      case 5:
        return p.seasonHidden;
      default:
        return rounded(p.seasonNet);
    }
  }
  long long key(const PlayerRecord& p) const { return net ? netTotal(p) : gross(p); }
  long long round(const PlayerRecord& p, std::size_t k) const {
    switch (competition) {
      case 2:
        return p.roundCallaway[k];
      case 4:
        return net ? p.roundPointsNet[k] : p.roundPointsGross[k];
      case 5:
        return p.roundHidden[k];
      default:
        return rounded(net ? p.roundNet[k] : p.roundGross[k]);
    }
  }
  int handicap(const PlayerRecord& p) const {
    return competition == 2 ? p.callawayHandicap : competition == 5 ? p.hiddenHandicap : p.handicap;
  }
  // Quota Points and Hidden Hole rank only the players in competition.
  bool ranked(const PlayerRecord& p) const {
    return (competition != 4 && competition != 5) || p.inCompetition.is("Y");
  }
};

const PlayerRecord& playerOf(const std::vector<PlayerRecord>& players, int record) {
  return players[static_cast<std::size_t>(record - 1)];
}

// The records in ranking order of a key; equal keys keep file order.
template <class Key>
std::vector<int> rankBy(const std::vector<PlayerRecord>& players, const std::vector<int>& records, Key key,
                        bool descending = false) {
  std::vector<int> order = records;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const auto ka = key(playerOf(players, a)), kb = key(playerOf(players, b));
    return descending ? ka > kb : ka < kb;
  });
  return order;
}

template <class Take>
std::vector<int> recordsWhere(const std::vector<PlayerRecord>& players, Take take) {
  std::vector<int> records;
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (take(players[i])) records.push_back(static_cast<int>(i) + 1);
  }
  return records;
}

// The records of a ranking split by flight, each flight's in ranking order: entry f holds flight f
// (1 to highest); players of other flights are left out.
std::vector<std::vector<int>> byFlight(const std::vector<PlayerRecord>& players,
                                       const std::vector<int>& order, int highest) {
  std::vector<std::vector<int>> flights(static_cast<std::size_t>(std::max(highest, 0)) + 1);
  for (int record : order) {
    const int f = playerOf(players, record).flight;
    if (f >= 1 && f <= highest) flights[static_cast<std::size_t>(f)].push_back(record);
  }
  return flights;
}

// R: the most rounds any player has recorded.
int roundsRecorded(const std::vector<PlayerRecord>& players) {
  int r = 0;
  for (const auto& p : players) r = std::max<int>(r, p.roundsRecorded);
  return r;
}

std::string lastFirst(const PlayerRecord& p) {
  return p.lastName.rightTrimmed() + " " + p.firstName.rightTrimmed();
}

// The first printed line of a player: his place under "GR" or "NT", then his name.
void nameLine(Report& out, const std::string& place, const PlayerRecord& p) {
  out.prnbold(true);
  out.text(place);
  out.tab(12);
  out.text(lastFirst(p));
  out.endLine();
  out.prnbold(false);
  pagechk(out);
}

// The round values from column 10, four characters each; with more than one line's worth (when
// `twoLines`) the line ends after the 13th value and the rest continue below.
void roundLine(Report& out, const std::vector<long long>& values, bool twoLines) {
  out.tab(10);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (twoLines && i == kRoundsPerLine) {
      out.endLine();
      pagechk(out);
      out.tab(10);
    }
    out.text(fmtint(values[i], 4));
  }
}

// The seasonal gross and net totals, in bold, at the end of the round line.
void totalsEnd(Report& out, long long gross, long long net) {
  out.prnbold(true);
  out.text(" ");
  out.tab(64);
  out.text(fmtint(gross, 5) + fmtint(net, 6));
  out.endLine();
  out.prnbold(false);
  pagechk(out);
}

// A player's grid row; returns its number.
int gridPlayer(Report& out, int placeColumn, int place, const std::string& name, const PlayerRecord& p,
               long long gross, long long net) {
  const int row = out.nextRow();
  out.gridcell(row, placeColumn, std::to_string(place));
  out.gridcell(row, 2, " " + name);
  out.gridcell(row, 3, p.inCompetition.str());
  out.gridcell(row, 4, std::to_string(gross));
  out.gridcell(row, 6, std::to_string(net));
  return row;
}

// A total line: on the printer in bold (left on), the sums from the column; on the grid a row.
void totalLine(Report& out, const std::string& printed, int column, const std::string& shown, long long gross,
               long long net) {
  if (out.printer()) {
    out.prnbold(true);
    out.text(printed);
    out.tab(column);
    out.text(fmtint(gross, 5) + fmtint(net, 6));
    out.endLine();
    return;
  }
  const int row = out.nextRow();
  out.gridcell(row, 2, shown);
  out.gridcell(row, 4, std::to_string(gross));
  out.gridcell(row, 6, std::to_string(net));
}

struct SeasonRun {
  std::vector<PlayerRecord> players;
  FlightChoice flights;
  Seasonal c;
};

// Reads the players; false (and nothing shown) when the file holds none.
bool start(State& s, const ReportRequest& r, SeasonRun& run) {
  run.players = readPlayers(s);
  s.playerCount = static_cast<int>(run.players.size());
  if (run.players.empty()) return false;
  s.platform.feedback.busy(true);
  run.flights = flightChoice(r.flightText, run.players);
  run.c.competition = r.competition;
  return true;
}

void finish(State& s, Report& out) {
  if (out.printer()) out.prnclose();
  s.platform.feedback.busy(false);
}

}  // namespace

HiddenRecount bestHiddenRounds(const PlayerRecord& p, int n) {
  std::vector<std::pair<int, int>> rounds;  // (hidden, gross) of each round
  for (std::size_t k = 0; k < kRounds; ++k)
    rounds.emplace_back(p.roundHidden[k], static_cast<int>(rounded(p.roundGross[k])));
  std::stable_sort(rounds.begin(), rounds.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  HiddenRecount r;
  for (const auto& [hidden, gross] : rounds) {
    if (static_cast<int>(r.counted.size()) >= n) break;
    if (hidden < 1) continue;  // a round without a hidden-hole score
    r.counted.push_back(hidden);
    r.hidden += hidden;
    r.gross += gross;
  }
  return r;
}

void mrrpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  SeasonRun run;
  if (!start(s, r, run)) return;
  const auto& players = run.players;
  const FlightChoice& flights = run.flights;
  Seasonal& c = run.c;
  c.net = r.sort == 2 || r.competition == 2;
  c.label = r.competition == 2 ? "Callaway-M " : r.competition == 4 ? "Quota Points-M" : "Standard-M ";
  Report out(s, channel, r.channel);
  const int rounds = out.printer() ? roundsRecorded(players) : 0;
  if (out.printer()) {
    out.titleBlock("  " + upperCase(c.label + flights.label) + "  " + reportDate(s), kHeader1, kHeader2);
  } else {
    out.gridopen(std::string(c.net ? "Net" : "Gross") + " Sort - " + c.label + flights.label);
  }
  // Players without a seasonal total of 1 or more are left out of the ranking.
  const std::vector<int> order = rankBy(
      players, recordsWhere(players, [&](const PlayerRecord& p) { return c.ranked(p) && c.key(p) >= 1; }),
      [&](const PlayerRecord& p) { return c.key(p); }, c.competition == 4);

  const auto write = [&](const PlayerRecord& p, int place) {
    if (!out.printer()) {
      gridPlayer(out, c.net ? 1 : 0, place, lastFirst(p), p, c.gross(p), c.netTotal(p));
      return;
    }
    nameLine(out, "  " + fmtint(place, c.net ? 7 : 3), p);
    const bool twoLines = rounds > 12;
    std::vector<long long> values;
    for (std::size_t k = 0; k < (twoLines ? 2 : 1) * kRoundsPerLine; ++k) values.push_back(c.round(p, k));
    roundLine(out, values, twoLines);
    totalsEnd(out, c.gross(p), c.netTotal(p));
  };

  if (!flights.all) {
    int place = 0;
    for (int record : order) {
      const PlayerRecord& p = playerOf(players, record);
      if (p.seasonGross > 1 && (flights.one == 0 || p.flight == flights.one)) write(p, ++place);
    }
  } else {
    const auto flightOrders = byFlight(players, order, flights.highest);
    for (int f = 1; f <= flights.highest; ++f) {
      const std::string number = numtext(static_cast<long long>(f));
      if (f > 1) {
        if (out.printer()) {
          out.prnline("   Flight #" + number);
          pagechk(out);
        } else {
          out.gridcell(out.nextRow(), 2, " Flight #" + number);
        }
      }
      int place = 0;
      long long grossSum = 0, netSum = 0;
      for (int record : flightOrders[static_cast<std::size_t>(f)]) {
        const PlayerRecord& p = playerOf(players, record);
        if (!(p.seasonGross > 0)) continue;
        write(p, ++place);
        grossSum += c.gross(p);
        netSum += c.netTotal(p);
      }
      // Bold stays on, so the next flight's separator is bold too.
      totalLine(out, "   Total", 64, " Total", grossSum, netSum);
    }
  }
  finish(s, out);
}

void mrhhrpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  SeasonRun run;
  if (!start(s, r, run)) return;
  Feedback& fb = s.platform.feedback;
  auto& players = run.players;
  // Total Field and All Flights alike rank the whole field.
  const int flight = run.flights.one;
  const std::string flightLabel = flight != 0 ? run.flights.label : "  Flight All";
  const int n = s.settings.seasonBestN;
  if (n <= 0) {
    fb.beep();
    fb.busy(false);
    return;
  }
  // The recount: seasonHidden becomes the sum of the best n hidden-hole rounds of every player in
  // competition with a current round. The gross of those rounds is shown but not stored, as
  // seasonGross is the Standard season's total.
  std::vector<long long> shownGross(players.size());
  std::vector<bool> changed(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    shownGross[i] = rounded(p.seasonGross);
    if (!(p.grossTotal > 0) || !p.inCompetition.is("Y")) continue;
    const HiddenRecount best = bestHiddenRounds(p, n);
    shownGross[i] = best.gross;
    changed[i] = p.seasonHidden != best.hidden;
    p.seasonHidden = toInteger(best.hidden);
  }
  if (std::find(changed.begin(), changed.end(), true) != changed.end() &&
      !writeChangedRecords(s.tournamentFile, players, changed)) {
    fb.busy(false);
    fb.message("The players could not be written: " + s.tournamentFile.error(), "Attention", Icon::Warning);
    return;
  }

  const std::string label = " Hidden Hole-M";
  Report out(s, channel, r.channel);
  if (out.printer()) {
    out.titleBlock("  " + upperCase(label + flightLabel) + " " + reportDate(s), kHeader1, kHeader2);
  } else {
    out.gridopen("Net Sort - " + label + flightLabel);
  }
  const std::vector<int> order = rankBy(players,
                                        recordsWhere(players,
                                                     [&](const PlayerRecord& p) {
                                                       return p.inCompetition.is("Y") &&
                                                              p.seasonHidden >= 1 &&
                                                              (flight == 0 || p.flight == flight);
                                                     }),
                                        [](const PlayerRecord& p) { return p.seasonHidden; });

  int place = 0;
  long long grossSum = 0, hiddenSum = 0;
  for (int record : order) {
    const PlayerRecord& p = playerOf(players, record);
    const long long gross = shownGross[static_cast<std::size_t>(record - 1)];
    ++place;
    grossSum += gross;
    hiddenSum += p.seasonHidden;
    if (!out.printer()) {
      gridPlayer(out, 1, place, lastFirst(p), p, gross, p.seasonHidden);
      continue;
    }
    nameLine(out, "  " + fmtint(place, 7), p);
    const HiddenRecount best = bestHiddenRounds(p, n);
    roundLine(out, std::vector<long long>(best.counted.begin(), best.counted.end()), n > 12);
    out.prnbold(true);
    out.tab(63);
    out.text(" " + fmtint(gross, 5) + fmtint(p.seasonHidden, 6));
    out.endLine();
    out.prnbold(false);
    pagechk(out);
  }
  if (flight != 0) totalLine(out, " ", 65, "Total", grossSum, hiddenSum);
  finish(s, out);
}

void mrgnrpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  SeasonRun run;
  if (!start(s, r, run)) return;
  const auto& players = run.players;
  const FlightChoice& flights = run.flights;
  Seasonal& c = run.c;
  c.label = r.competition == 2 ? " Callaway-M " : r.competition == 5 ? " Hidden Hole-M" : " Standard-M ";
  const bool hidden = r.competition == 5;
  Report out(s, channel, r.channel);
  const int rounds = out.printer() ? roundsRecorded(players) : 0;
  if (out.printer()) {
    out.titleBlock("  " + upperCase(c.label + flights.label) + "  " + reportDate(s), kHeader1, kHeader2, 3);
  }
  const std::vector<int> seasonal = recordsWhere(players, [&](const PlayerRecord& p) {
    return p.seasonGross > 0 && (!hidden || p.inCompetition.is("Y"));
  });
  const std::vector<int> grossOrder =
      rankBy(players, seasonal, [](const PlayerRecord& p) { return p.seasonGross; });
  const std::vector<int> netOrder =
      rankBy(players, seasonal, [&](const PlayerRecord& p) { return c.netTotal(p); });
  if (!out.printer()) out.gridopen("Gross/Net Sort - " + c.label + flights.label);

  const auto write = [&](int record, bool gross, int place) {
    const PlayerRecord& p = playerOf(players, record);
    if (!out.printer()) {
      const int row =
          gridPlayer(out, gross ? 0 : 1, place, p.firstName.rightTrimmed() + " " + p.lastName.rightTrimmed(),
                     p, c.gross(p), c.netTotal(p));
      out.gridcell(row, 5, std::to_string(c.handicap(p)));
      return;
    }
    out.prnbold(true);
    out.text("  ");
    out.tab(gross ? 3 : 7);
    nameLine(out, fmtint(place, 3), p);
    // Rounds 0 to R + 1, at most all 26.
    std::vector<long long> values;
    for (std::size_t k = 0; k < static_cast<std::size_t>(std::min(rounds + 2, kRounds)); ++k)
      values.push_back(c.round(p, k));
    roundLine(out, values, rounds > 12);
    totalsEnd(out, c.gross(p), c.netTotal(p));
  };
  // The candidates of one flight (or of the whole field) keep their ranking order.
  const int highest = std::max(flights.highest, flights.one);
  const auto grossByFlight = byFlight(players, grossOrder, highest);
  const auto netByFlight = byFlight(players, netOrder, highest);
  const auto run1 = [&](int f) {
    if (f < 0) return;  // no such flight
    const std::vector<int>& gross = f == 0 ? grossOrder : grossByFlight[static_cast<std::size_t>(f)];
    const std::vector<int>& net = f == 0 ? netOrder : netByFlight[static_cast<std::size_t>(f)];
    pickInTurn(
        gross, net, players.size(), [&](int rec) { return playerOf(players, rec).seasonGross > 0; },
        [&](int rec) { return playerOf(players, rec).seasonGross > 1; }, write);
  };
  if (!flights.all) {
    run1(flights.one);
  } else {
    for (int f = 1; f <= flights.highest; ++f) {
      if (f > 1) {
        const std::string separator = "   Flight" + numtext(static_cast<long long>(f));
        if (out.printer()) {
          out.prnline(" ");
          out.prnline(separator);
          out.prnline(" ");
          pagechk(out);
        } else {
          out.gridcell(out.nextRow(), 2, separator);
        }
      }
      run1(f);
    }
  }
  finish(s, out);
}

}  // namespace teebrook
