/*
 * Keeps the selection window's choices and rules apart from its widgets. open resets every choice
 * for the mode; the choose methods keep the display and stock choices consistent with what is
 * picked; accepts refuses incomplete choices; run turns the list positions into a request for the
 * handicap report, a label run or a listing. continueOn runs accepts and then run.
 */
#include "listings/selection_form.h"

#include "data/utilities.h"
#include "listings/handicap_report.h"
#include "listings/labels.h"
#include "listings/player_listing.h"

namespace teebrook {

void SelectionForm::open(const std::string& mainTag) {
  han_ = mainTag == "HAN";
  which = 0;
  what = 0;
  stock = 0;
  flightText.clear();
  playerText.clear();
  players.clear();
  // Listings start on the display, the handicap report on the printer.
  display = !han_;
  doubleSpace = false;
}

std::vector<std::string> SelectionForm::whichEntries() const {
  std::vector<std::string> e = {"Sort by Flight", "Sort All", "Single Player"};
  if (!han_) e.push_back("All Flights");
  return e;
}

std::vector<std::string> SelectionForm::whatEntries() const {
  if (han_) return {"Handicap Summary", "Summary & Stats", "Summary/Scores", "Scores & Stats", "Stats Only"};
  return {"Alphabetical", "By Handicap", "Mailing Labels ", "Handicap Labels"};
}

std::vector<std::string> SelectionForm::stockEntries() {
  std::vector<std::string> e;
  for (const LabelStock& st : kLabelStocks) e.emplace_back(st.entry);
  return e;
}

void SelectionForm::chooseWhich(int index) {
  which = index;
}

void SelectionForm::chooseWhat(int index) {
  what = index;
  // Labels always print and start on the first stock; going back to a listing does not restore the
  // display choice.
  if (labels()) {
    display = false;
    stock = 0;
  }
}

void SelectionForm::chooseDisplay(bool d) {
  display = d && !han_ && !labels();
}

void SelectionForm::findPlayers() {
  players = fillist(s_, upperCase(trim(playerText)), 0);
}

void SelectionForm::choosePlayer(int index) {
  if (index < 0 || index >= static_cast<int>(players.size())) return;
  playerText = std::to_string(entryRecord(players[static_cast<std::size_t>(index)]));
}

int SelectionForm::flight() const {
  return static_cast<int>(val(flightText));
}

int SelectionForm::player() const {
  return static_cast<int>(val(playerText));
}

bool SelectionForm::accepts() {
  // Index 0 is "Sort by Flight", which needs a nonzero flight.
  if (which == 0 && flight() == 0) {
    s_.platform.feedback.message("No Flight Entered", "Attention", Icon::Warning);
    return false;
  }
  if (which == 2) {
    // A listing or mailing labels cannot be made for one player; nor anything for no player.
    const bool oneAllowed = han_ || what == 3;
    if (!oneAllowed || player() < 1 || player() > countPlayers(s_)) {
      s_.platform.feedback.beep();
      return false;
    }
  }
  return true;
}

bool SelectionForm::run(ReportChannel& channel) {
  PlayerSelection select;
  // The list positions line up with Which (Flight, All, SinglePlayer, AllFlights), and the
  // handicap list with HandicapContent, so a cast is enough.
  select.which = static_cast<Which>(which);
  select.flight = flight();
  select.player = player();
  if (han_) {
    handicapReport(s_, channel, {static_cast<HandicapContent>(what), select});
  } else if (labels()) {
    return printLabels(s_, channel, {what == 2 ? LabelKind::Mailing : LabelKind::Handicap, stock, select});
  } else {
    playerListing(s_, channel,
                  {what == 0 ? ListingOrder::Alphabetical : ListingOrder::ByHandicap, select,
                   display ? 'D' : 'P', doubleSpace && doubleSpaceShown()});
  }
  return true;
}

bool SelectionForm::continueOn(ReportChannel& channel) {
  return accepts() && run(channel);
}

}  // namespace teebrook
