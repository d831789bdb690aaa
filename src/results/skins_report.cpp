/*
 * Lists skins for the field, one flight or every flight, either as printed lines or as grid rows.
 * skinrpt reads the players, works out the flight choice and opens the printed title or the grid.
 * It then sorts the in-competition players into sections by record number and calls skins on each
 * section. Each hole won becomes one line through skinLine, and a flight heading goes before every
 * flight after the first.
 */
#include "results/skins_report.h"

#include <array>

#include "data/utilities.h"

namespace teebrook {
namespace {

const std::string kHeader1 = "  HOLE  NAME                                 GRS    NET";
const std::string kHeader2 = "  ----  ----                                 ---    ---";

std::string playerName(const PlayerRecord& p) {
  return p.lastName.trimmed() + " " + p.firstName.trimmed();
}

// The printer path writes fixed tab stops, with the score at column 45 for gross or 52 for net.
// The grid path puts the hole in column 1 for net or 0 for gross, matching the two "Hol" headings,
// and the score in column 6 or 4.
void skinLine(Report& out, const PlayerRecord& p, const Skin& skin, bool net) {
  if (out.printer()) {
    out.tab(2);
    out.text(fmtint(skin.hole, 4));
    out.tab(9);
    out.text(playerName(p));
    out.tab(net ? 52 : 45);
    out.text(fmtint(skin.score, 3));
    out.endLine();
    return;
  }
  const int row = out.nextRow();
  out.gridcell(row, net ? 1 : 0, std::to_string(skin.hole));
  out.gridcell(row, 2, " " + playerName(p));
  out.gridcell(row, 3, p.inCompetition.trimmed());
  out.gridcell(row, net ? 6 : 4, std::to_string(skin.score));
}

// Before every flight from the second on: an empty line and the flight's heading.
void flightSeparator(Report& out, int flight) {
  if (out.printer()) {
    out.prnline(" ");
    out.prnline("   Flight" + numtext(static_cast<long long>(flight)));
    return;
  }
  // This row is left empty; the heading goes on the row after it.
  out.nextRow();
  out.gridcell(out.nextRow(), 2, " Flight" + numtext(static_cast<long long>(flight)));
}

std::string gridCaption(const FlightChoice& flights, bool net) {
  std::string caption = std::string(net ? "Net" : "Gross") + " Skins Competition ";
  // With every flight shown, each flight has its own heading, so the caption needs no suffix; a
  // one of 0 means the whole field.
  if (flights.all) return caption;
  return caption + (flights.one == 0 ? "  Total Field" : flights.label);
}

}  // namespace

// best starts at 19, so only scores from 1 to 18 can win. A winner of 0 means no score in range,
// since record numbers start at 1. For scores 3, 3, 2 on a hole, the tie sets shared, then the 2
// replaces best and clears shared, so the hole is a skin.
std::vector<Skin> skins(const std::vector<PlayerRecord>& players, const std::vector<int>& section, bool net) {
  std::array<int, 18> best, winner{};
  std::array<bool, 18> shared{};
  best.fill(19);
  for (int record : section) {
    const PlayerRecord* p = recordOf(players, record);
    if (!p) continue;
    const auto& scores = net ? p->netHoleScores : p->holeScores;
    for (std::size_t h = 0; h < 18; ++h) {
      const int score = scores[h];
      if (score < 1 || score > best[h]) continue;  // not entered, or 19 and above
      if (score == best[h]) {
        shared[h] = true;
      } else {
        best[h] = score;
        winner[h] = record;
        shared[h] = false;
      }
    }
  }
  std::vector<Skin> won;
  for (std::size_t h = 0; h < 18; ++h) {
    if (winner[h] != 0 && !shared[h]) won.push_back({static_cast<int>(h) + 1, winner[h], best[h]});
  }
  return won;
}

// The player count is stored in s even when the list is empty; the beep comes only when every
// flight was asked for.
void skinrpt(State& s, ReportChannel& channel, const ReportRequest& r) {
  const std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  const FlightChoice flights = flightChoice(r.flightText, players);
  if (players.empty()) {
    if (flights.all) s.platform.feedback.beep();
    return;
  }
  s.platform.feedback.busy(true);
  // A sort of 2 selects net skins; any other value gives gross.
  const bool net = r.sort == 2;
  Report out(s, channel, r.channel);
  if (out.printer()) {
    out.titleBlock("  SKINS" + upperCase(flights.label) + "  " + reportDate(s), kHeader1, kHeader2);
  } else {
    out.gridopen(gridCaption(flights, net));
    out.gridcell(0, 0, "Hol");
    out.gridcell(0, 1, "Hol");
  }

  // The competing players of each section, gathered in one pass: the field, one flight, or every
  // flight from 1 to the highest (flight 0 belongs to none of them).
  std::vector<std::vector<int>> sections(flights.all ? static_cast<std::size_t>(flights.highest) : 1);
  // Record numbers are 1-based, index plus one; skinLine turns them back into indexes.
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    if (!p.inCompetition.is("Y")) continue;
    const int record = static_cast<int>(i) + 1;
    if (flights.all) {
      if (p.flight >= 1) sections[static_cast<std::size_t>(p.flight - 1)].push_back(record);
    } else if (flights.one == 0 || p.flight == flights.one) {
      sections[0].push_back(record);
    }
  }
  for (std::size_t k = 0; k < sections.size(); ++k) {
    // The first flight gets no separator, so flight k+1 is announced only for k above 0.
    if (flights.all && k > 0) flightSeparator(out, static_cast<int>(k) + 1);
    for (const Skin& skin : skins(players, sections[k], net)) {
      skinLine(out, players[static_cast<std::size_t>(skin.record - 1)], skin, net);
    }
  }
  // Only the printer output is closed here; the grid is left as it stands.
  if (out.printer()) out.prnclose();
  s.platform.feedback.busy(false);
}

}  // namespace teebrook
