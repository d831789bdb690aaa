/*
 * Holds the roster window's state without its widgets: the box texts, the player list, the marks,
 * the flight limits and the reset choices. It reads and writes player records through the State's
 * tournament file. The window copies its widgets into `boxes` before calling a method and redraws
 * from the fields afterwards. Edits keep the name, handicap and net orders in step by changing
 * only the selected record's key and re-sorting with `srtidx`. Adding rebuilds both orders from
 * every record. `appendPlayers`, `autoSetFlights` and `flightOf` take the State directly and do
 * not need a RosterForm.
 */
#include "players/roster_form.h"

#include <algorithm>

#include "data/utilities.h"
#include "players/groupings.h"
#include "scoring/handicap.h"
#include "scoring/posting.h"

namespace teebrook {

KeyResult handicapKeyFilter(char32_t key, bool hasSelection) {
  // A "-" is accepted the way a digit would be. `keyflt` is asked about '0' with the same mode,
  // only its `selectOne` flag is kept, and the key returned is '-'.
  if (key == '-')
    return keyflt('0', 1, hasSelection).selectOne ? KeyResult{'-', false, true}
                                                  : KeyResult{'-', false, false};
  return keyflt(key, 1, hasSelection);
}

// Limits are read as rising upper bounds. For example, with limits {10, 18, 0, ...}: a handicap of
// 5 gives 1, 15 gives 2 (10 < 15 <= 18), and 25 gives 0 because no later pair brackets it. A zero
// first limit turns flights off entirely.
int flightOf(const std::array<Int, 9>& limits, int handicap) {
  if (limits[0] == 0) return 0;
  if (limits[0] >= handicap) return 1;
  for (std::size_t n = 1; n < 9; ++n) {
    if (limits[n] >= handicap && limits[n - 1] < handicap) return static_cast<int>(n) + 1;
  }
  return 0;
}

void upfsome(State& s) {
  udfsome(s);
}

int RosterForm::slope(int sex) const {
  // A sex of 1 (Lady) takes the ladies' slope list and any other value the men's. Both are read at
  // element 2.
  return sex == 1 ? s_.course.ladiesSlopes[2] : s_.course.menSlopes[2];
}
int RosterForm::percent(int sex) const {
  return sex == 1 ? s_.settings.ladiesPercent : s_.settings.menPercent;
}

int RosterForm::inCompetitionCount() const {
  int n = 0;
  for (const auto& p : currentPlayers(s_)) n += p.inCompetition.is("Y") ? 1 : 0;
  return n;
}

void RosterForm::open(const std::string& mainTag) {
  // The marks and choices live only while the window is open.
  search.clear();
  changed = deleteMark = perFlightMark = false;
  addToTotals = clearScores = updateHandicaps = clearSeason = false;
  const auto& fl = s_.settings.flightLimits;
  // Limits of 0 or less show as empty boxes.
  for (std::size_t i = 0; i < 9; ++i) limits[i] = fl[i] > 0 ? std::to_string(fl[i]) : "";
  if (s_.currentCourse > 0) readCourse(s_, s_.currentCourse);
  // A zero percentage is replaced by 100 and saved, so `percent()` never returns 0 afterwards.
  if (s_.settings.menPercent == 0 || s_.settings.ladiesPercent == 0) {
    if (s_.settings.menPercent == 0) s_.settings.menPercent = 100;
    if (s_.settings.ladiesPercent == 0) s_.settings.ladiesPercent = 100;
    saveSettings(s_);
  }
  // Only the men's percentage is shown in the panel.
  percentText = std::to_string(s_.settings.menPercent) + "%";
  const bool stats = s_.settings.allowStats.is("Y"), calc = s_.settings.calcHandicaps.is("Y");
  check2Visible = stats || calc;
  check2Caption = !stats && calc   ? "Update Handicaps"
                  : stats && !calc ? "Update Statistics"
                                   : "Update All Handicaps/Stats";
  check2Enabled = false;
  boxes = PlayerBoxes{};
  flightCount = 0;
  playerCountText = std::to_string(inCompetitionCount());
  clearTab = mainTag == "C";
  players.clear();
  selected = 0;
  // The "C" tag is tested through `clearTab` first, so its numeric value is never used as a
  // record.
  const int record = static_cast<int>(val(mainTag));
  if (!clearTab && record > 0 && readPlayer(s_, record)) {
    players = {playerEntry(s_.player.lastName.trimmed(), s_.player.firstName.str(), record)};
    selectPlayer(record);
  }
}

void RosterForm::findPlayers() {
  if (trim(search).empty()) return;
  // Names are stored in upper case by `copyInto`, so the search is upper-cased to match.
  players = fillist(s_, upperCase(search), 0);
}

bool RosterForm::selectPlayer(int record) {
  PlayerRecord p;
  // On failure only `selected` is reset; the boxes keep whatever they showed before.
  if (record < 1 || !readRecord(s_.tournamentFile, record, p)) {
    selected = 0;
    return false;
  }
  selected = record;
  // The full record is kept so that Edit starts from it, and fields without boxes, such as scores,
  // survive the write.
  loaded_ = p;
  boxes.lastName = p.lastName.trimmed();
  boxes.firstName = p.firstName.trimmed();
  boxes.street = p.street.trimmed();
  boxes.city = p.cityStateProv.trimmed();
  boxes.zip = p.zipCode.trimmed();
  boxes.phone = p.phone.trimmed();
  boxes.homeCourse = p.homeCourse.trimmed();
  boxes.inCompetition = p.inCompetition.is("Y");
  boxes.sex = p.sex == 1 ? 1 : 0;
  boxes.index = singleText(p.handicapIndex);
  boxes.handicap = std::to_string(p.handicap);
  boxes.flight = std::to_string(p.flight);
  // Kept apart so that Edit can tell whether the handicap changed and the orders need re-sorting.
  loadedHandicap_ = p.handicap;
  changed = false;
  return true;
}

void RosterForm::flightFromLimits(int handicap) {
  // A flight of 0 from `flightOf` leaves the flight box as the user typed it.
  if (const int f = flightOf(s_.settings.flightLimits, handicap); f > 0) boxes.flight = std::to_string(f);
}

void RosterForm::indexLeft() {
  const double index = val(boxes.index);
  // An empty or zero index leaves the handicap and flight alone.
  if (index == 0) return;
  int h = courseHandicap(index, slope(boxes.sex));
  if (percent(boxes.sex) != 100) h = percentAllowance(h, percent(boxes.sex));
  // A computed handicap of 0 is not written to the box, but it is still passed on to set the
  // flight.
  if (h != 0) boxes.handicap = std::to_string(h);
  flightFromLimits(h);
}

void RosterForm::handicapLeft() {
  // Runs only while the index is empty or zero. Once the index has been derived here, leaving the
  // handicap box again does nothing more, so the percentage is applied once.
  if (val(boxes.index) != 0) return;
  int h = toInteger(val(boxes.handicap));
  boxes.index = singleText(indexFromHandicap(h, slope(boxes.sex)));
  if (percent(boxes.sex) != 100) {
    h = percentAllowance(h, percent(boxes.sex));
    boxes.handicap = std::to_string(h);
  }
  flightFromLimits(h);
}

void RosterForm::sexChanged(int sex) {
  boxes.sex = sex == 1 ? 1 : 0;
  indexLeft();  // only while the index box holds a value, as the index box itself does
}

void RosterForm::copyInto(PlayerRecord& p) const {
  p.lastName = upperCase(trim(boxes.lastName));
  p.firstName = upperCase(trim(boxes.firstName));
  p.street = upperCase(trim(boxes.street));
  p.cityStateProv = upperCase(trim(boxes.city));
  p.zipCode = upperCase(trim(boxes.zip));
  p.phone = upperCase(trim(boxes.phone));
  p.homeCourse = upperCase(trim(boxes.homeCourse));
  p.handicapIndex = static_cast<Single>(val(trim(boxes.index)));
  p.handicap = toInteger(val(trim(boxes.handicap)));
  const int flight = toInteger(val(trim(boxes.flight)));
  // A missing, zero or negative flight is stored as flight 1.
  p.flight = static_cast<Int>(flight <= 0 ? 1 : flight);
  p.inCompetition = boxes.inCompetition ? "Y" : "N";
  p.sex = static_cast<Int>(boxes.sex);
  // The record is tied to the course currently chosen.
  p.courseNumber = static_cast<Int>(s_.currentCourse);
}

void RosterForm::showCounts() {
  playerCountText = std::to_string(countPlayers(s_));
}

bool RosterForm::edit() {
  bool ok = true;
  if (selected > 0) {
    // The loaded record is the base, so only box fields are overwritten.
    PlayerRecord p = loaded_;
    copyInto(p);
    // A new handicap changes the nets of a round already entered: both go in one write.
    const bool rerankIt = p.handicap != loadedHandicap_ && p.grossTotal > 0;
    // The new handicap is applied to an already entered round before the single write. The net
    // order is then updated below.
    if (rerankIt) rerankScores(p, s_.course);
    ok = writeRecord(s_.tournamentFile, selected, p);
    if (!ok) {
      s_.platform.feedback.message("The player could not be saved: " + s_.tournamentFile.error(), "Attention",
                                   Icon::Warning);
    } else {
      // Each order is touched only when its key changed: the name order re-sorts with code 2, the
      // handicap order with 21, and the net order with 23.
      if (p.lastName != loaded_.lastName) {
        for (auto& e : s_.nameOrder) {
          if (e.record == selected) e.key = nameKey(p);
        }
        srtidx(s_, 2);
      }
      if (p.handicap != loadedHandicap_) {
        for (auto& e : s_.handicapOrder) {
          if (e.record == selected) e.key = p.handicap;
        }
        srtidx(s_, 21);
      }
      if (rerankIt) {
        s_.player = p;
        for (auto& e : s_.netOrder) {
          if (e.record == selected) e.key = p.netTotal;
        }
        srtidx(s_, 23);
      }
    }
  }
  // With no player selected nothing is written and the result stays true, but the screen is still
  // cleared.
  clearScreen();
  showCounts();
  changed = false;
  return ok;
}

PlayerRecord RosterForm::newRecord() const {
  PlayerRecord p;
  copyInto(p);
  return p;
}

bool appendPlayers(State& s, const std::vector<PlayerRecord>& players) {
  const int first = countPlayers(s) + 1;
  // An empty list writes nothing and reports success.
  if (players.empty()) return true;
  // The new records go in at the end through the journal: all or none.
  const std::uint64_t before = s.tournamentFile.generation();
  if (!s.tournamentFile.writeRun(first, encodeAll(players))) return false;
  keepWritten(s, before, first, players);
  // Both orders afresh from every record, entry k being record k.
  const std::vector<PlayerRecord>& all = currentPlayers(s);
  // Both orders are rebuilt by position, so `currentPlayers` must list record k at index k - 1.
  s.nameOrder.clear();
  s.handicapOrder.clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    s.nameOrder.push_back({static_cast<int>(i) + 1, nameKey(all[i])});
    s.handicapOrder.push_back({static_cast<int>(i) + 1, all[i].handicap});
  }
  srtidx(s, 2);
  srtidx(s, 21);
  upfsome(s);
  return true;
}

bool RosterForm::add() {
  if (trim(boxes.lastName).empty()) {
    s_.platform.feedback.beep();
    s_.platform.feedback.tip("Enter a Last Name!");
    return false;
  }
  // A single player goes through the same path as a batch.
  if (!appendPlayers(s_, {newRecord()})) {
    s_.platform.feedback.message("The player could not be added: " + s_.tournamentFile.error(), "Attention",
                                 Icon::Warning);
    return false;
  }
  clearScreen();
  showCounts();
  changed = false;
  return true;
}

void RosterForm::clearScreen() {
  boxes = PlayerBoxes{};
  search.clear();
  players.clear();
  selected = 0;
  // The shared current player in State is emptied as well as the boxes.
  clrplyr(s_.player);
}

bool RosterForm::deletePlayer() {
  // Set before any check, so from here on `exit()` skips its "Save Entries?" question whatever the
  // outcome.
  deleteMark = true;
  changed = false;
  Feedback& fb = s_.platform.feedback;
  if (selected <= 0) {
    fb.message("Select a Player", "Attention", Icon::Warning);
    return false;
  }
  // A whole season of a player goes with him: ask first.
  if (fb.ask("Delete Selected Player?", "Attention", Buttons::YesNo, Icon::Critical) != Answer::Yes)
    return false;
  // The record is taken before `clearScreen` resets `selected` to 0.
  const int record = selected;
  clearScreen();
  std::string backup = s_.tournamentPath;
  // The path's last four characters are swapped for ".bak", so club.dat becomes club.bak. A path
  // shorter than four characters just gets ".bak" appended.
  backup = (backup.size() >= 4 ? backup.substr(0, backup.size() - 4) : backup) + ".bak";
  std::string error;
  if (!deleteRecord(s_.tournamentFile, record, s_.pathOf(backup), error)) {
    fb.message("The player could not be deleted: " + error, "Attention", Icon::Warning);
    return false;
  }
  // Indexes are rebuilt after the file changes. The list is refilled only while players remain.
  bldidx(s_);
  if (s_.playerCount > 0) players = fillist(s_, "XX", 0);
  showCounts();
  return true;
}

void RosterForm::limitsLeft() {
  // All nine boxes are saved together, whichever one was left.
  for (std::size_t i = 0; i < 9; ++i) s_.settings.flightLimits[i] = toInteger(val(limits[i]));
  saveSettings(s_);
  changed = false;
}

void RosterForm::spin(int direction) {
  // Wraps within 1 to 9: from 9, +1 gives 1; from 0 or 1, -1 gives 9.
  flightCount += direction;
  if (flightCount > 9) flightCount = 1;
  if (flightCount < 1) flightCount = 9;
}

std::string RosterForm::perFlightText() const {
  if (flightCount == 0) return "";
  // Before Manual this is the shown player count divided by the flight count, truncated; for
  // example, 38 players in 4 flights gives 9. After Manual it counts the players whose flight
  // equals `flightCount`.
  if (!perFlightMark) return std::to_string(static_cast<int>(val(playerCountText)) / flightCount);
  int n = 0;
  for (const auto& p : currentPlayers(s_)) n += p.flight == flightCount ? 1 : 0;
  return std::to_string(n);
}

bool RosterForm::autoSet() {
  Feedback& fb = s_.platform.feedback;
  if (countPlayers(s_) <= 1) {
    fb.beep();
    return false;
  }
  if (flightCount == 0) {
    fb.message("Select Number of Flights", "Attention", Icon::Warning);
    return false;
  }
  // The per-flight panel goes back to the quotient even if the user then says No.
  perFlightMark = false;
  if (fb.ask("Automatically Set all Flights?", "Attention", Buttons::YesNo, Icon::Question) != Answer::Yes)
    return false;
  const bool ok = autoSetFlights(s_, flightCount);
  // The limit boxes are refreshed from the settings whether or not the write succeeded.
  for (std::size_t i = 0; i < 9; ++i) {
    const Int l = s_.settings.flightLimits[i];
    limits[i] = l != 0 ? std::to_string(l) : "";
  }
  return ok;
}

bool autoSetFlights(State& s, int flights) {
  std::vector<PlayerRecord> all = readPlayers(s);
  if (all.empty() || flights < 1) return false;
  s.platform.feedback.busy(true);
  int inCompetition = 0;
  for (auto& p : all) {
    // Every player starts at flight 0, so players not in competition end with flight 0.
    p.flight = 0;
    inCompetition += p.inCompetition.is("Y") ? 1 : 0;
  }
  s.settings.flightLimits.fill(0);
  // q players to a flight in handicap order; the remainder goes to the last flight.
  const int q = inCompetition / flights;
  int f = 1, placed = 0;
  for (const auto& e : s.handicapOrder) {
    if (e.record < 1 || e.record > static_cast<int>(all.size())) continue;
    PlayerRecord& p = all[static_cast<std::size_t>(e.record - 1)];
    if (!p.inCompetition.is("Y")) continue;
    p.flight = static_cast<Int>(f);
    if (q == 0 || ++placed < q) continue;
    // Only the first nine flights can carry a limit.
    if (f <= 9) s.settings.flightLimits[static_cast<std::size_t>(f - 1)] = p.handicap;
    placed = 0;
    if (f < flights) ++f;
  }
  saveSettings(s);
  // Every record is offered; those whose flight stays as it was are not written.
  const bool ok = writeChangedRecords(s.tournamentFile, all, std::vector<bool>(all.size(), true));
  s.platform.feedback.busy(false);
  return ok;
}

bool RosterForm::manual() {
  Feedback& fb = s_.platform.feedback;
  if (fb.ask("Update Players' Flights?", "Attention", Buttons::YesNo, Icon::Question) != Answer::Yes)
    return false;
  std::vector<PlayerRecord> all = readPlayers(s_);
  if (all.empty()) {
    fb.beep();
    return false;
  }
  // The per-flight panel switches to counting actual flights.
  perFlightMark = true;
  std::vector<bool> changedFlights(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    PlayerRecord& p = all[i];
    if (!p.inCompetition.is("Y")) continue;
    // Only players in competition whose limits give a different, non-zero flight are changed and
    // written; all others keep their records as they were.
    if (const int f = flightOf(s_.settings.flightLimits, p.handicap); f > 0 && f != p.flight) {
      p.flight = static_cast<Int>(f);
      changedFlights[i] = true;
    }
  }
  return writeChangedRecords(s_.tournamentFile, all, changedFlights);
}

void RosterForm::clearScoresToggled(bool on) {
  clearScores = on;
  // Updating handicaps can be chosen only together with clearing scores, and only while its box is
  // visible.
  check2Enabled = on && check2Visible;
  if (!check2Enabled) updateHandicaps = false;
}

bool RosterForm::resetOk() {
  // Only clearing scores or the season asks first; adding to totals alone runs without the
  // question.
  if ((clearScores || clearSeason) &&
      s_.platform.feedback.ask("Continue?\nBe Sure to Print or Save Before Clearing!", "Attention",
                               Buttons::OkCancel, Icon::Question) != Answer::Ok) {
    return false;
  }
  if (s_.currentCourse > 0) readCourse(s_, s_.currentCourse);
  const bool done = upscore(s_, UpscoreOptions{addToTotals, clearScores,
                                               clearScores && check2Enabled && updateHandicaps, clearSeason});
  if (done) {
    // The choices are unticked only after a successful reset.
    addToTotals = clearScores = updateHandicaps = clearSeason = false;
    check2Enabled = false;
  }
  return done;
}

bool RosterForm::exit() {
  if (deleteMark || !changed) return true;
  switch (s_.platform.feedback.ask("", "Save Entries?", Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
      // The entries of a player not added yet are saved by adding him.
      return selected > 0 ? edit() : add();
    case Answer::No:
      // Answering No discards the entries, and the window may close.
      changed = false;
      return true;
    default:
      return false;
  }
}

}  // namespace teebrook
