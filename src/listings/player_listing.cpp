/*
 * Lists the selected players, either as a printed report or as rows of the display grid.
 * playerListing reads the records, refreshes the stored player count, takes nameOrder or
 * handicapOrder as asked and lets selectPlayers filter it. printedLine writes each printed row
 * through rosterLine with the phone appended. The printed path has a bold heading and checks the
 * page after every line; the display path numbers its rows and counts the players in competition.
 */
#include "listings/player_listing.h"

#include "data/utilities.h"
#include "players/group_list.h"

namespace teebrook {
namespace {

const std::string kHeader1 = "   NAME                        FLT  HC INDEX IC  GROUP  PAID ";
const std::string kHeader2 = "   ----                        ---  -- ----- --  -----  ---- ";

// The name goes in as last name, a blank, then first name; a blank phone adds nothing, yet the
// line is always ended.
void printedLine(Report& out, const PlayerRecord& p) {
  // The first name without its trailing blanks: they would push a long name past the flight column.
  rosterLine(out, p.lastName.rightTrimmed() + " " + p.firstName.rightTrimmed(), p);
  const std::string phone = p.phone.rightTrimmed();
  if (!phone.empty()) {
    out.tab(67);
    out.text(phone);
  }
  out.endLine();
}

}  // namespace

void playerListing(State& s, ReportChannel& channel, const ListingRequest& r) {
  const std::vector<PlayerRecord> players = readPlayers(s);
  // Set from the records just read and before the empty return, so a file with no players leaves
  // it at 0.
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  s.platform.feedback.busy(true);
  const std::vector<int> order =
      r.order == ListingOrder::Alphabetical ? recordsOf(s.nameOrder) : recordsOf(s.handicapOrder);
  const std::vector<int> listed = selectPlayers(players, order, r.select);
  // The count is of the players the selection took, not of the whole file.
  const auto count = static_cast<long long>(listed.size());
  Report out(s, channel, r.channel);
  if (out.printer()) {
    out.prnopen();
    out.prnbold(true);
    out.prnline("   " + reportHeading() + "  " + reportDate(s));
    out.prnline(kHeader1);
    out.prnline(kHeader2);
    out.prnbold(false);
    for (int record : listed) {
      printedLine(out, players[static_cast<std::size_t>(record - 1)]);
      // The check follows every line written, the blank line of double spacing too, with both
      // headings handed to it.
      out.pagechk(58, kHeader1, kHeader2);
      if (r.doubleSpace) {
        out.endLine();
        out.pagechk(58, kHeader1, kHeader2);
      }
    }
    out.prnline("    Total -" + numtext(count));
    out.prnclose();
  } else {
    out.gridopen("Display");
    long long inCompetition = 0;
    for (int record : listed) {
      const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
      // Anything but an "N", a blank included, counts as in competition.
      if (!p.inCompetition.is("N")) ++inCompetition;
      const int row = out.nextRow();
      out.gridcell(row, 1, std::to_string(row));
      // With no flight (below 1) the cell starts with the blank before the last name.
      out.gridcell(row, 2,
                   (p.flight >= 1 ? std::to_string(p.flight) : std::string()) + " " +
                       p.lastName.rightTrimmed() + " " + p.firstName.rightTrimmed());
      out.gridcell(row, 3, p.inCompetition.str());
      out.gridcell(row, 5, std::to_string(p.handicap));
    }
    std::string total = "Total -" + numtext(count);
    // The in-competition count is added only when the selection is not narrowed to one flight or
    // one player.
    if (r.select.which == Which::All || r.select.which == Which::AllFlights)
      total += "  In Comp." + numtext(inCompetition);
    out.gridcell(out.nextRow(), 2, total);
  }
  s.platform.feedback.busy(false);
}

}  // namespace teebrook
