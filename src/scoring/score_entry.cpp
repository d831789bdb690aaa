/*
 * Keeps the score-entry boxes in step with the working player in State. selectPlayer reads a
 * record into s_.player, and gettnt copies its hole scores and nets into the texts. The hole
 * events work out each net with ranker and update the running totals while the user types. save
 * checks the nines, stores the round with storeRound, writes record entryRec and rebuilds the
 * total orders. scoreDirty marks typed changes so that selectPlayer and leave can ask before
 * dropping them. loading keeps the texts that gettnt puts into the boxes from counting as typed.
 */
#include "scoring/score_entry.h"

#include <algorithm>

#include "data/utilities.h"
#include "scoring/net_scores.h"

namespace teebrook {
namespace {

// Each box is read through val and toInteger, so text with no number counts as 0.
int boxValue(const std::string& text) {
  return toInteger(val(text));
}
// The stored totals are doubles and may carry fractions; the panel shows only the whole number
// that roundHalfEven gives.
std::string shown(double v) {
  return std::to_string(static_cast<long long>(roundHalfEven(v)));
}

}  // namespace

// Only the current round is zeroed; every other field of the record stays as it was.
void clrscore(PlayerRecord& p) {
  p.holeScores.fill(0);
  p.netHoleScores.fill(0);
  p.grossTotal = 0;
  p.netTotal = 0;
}

// The totals are stored as passed rather than summed again, so a total typed without hole scores
// is kept. retro runs after all four round fields are set, so it sees the new round.
void storeRound(PlayerRecord& p, const std::array<Int, 18>& holes, const std::array<Int, 18>& nets,
                double grossTotal, double netTotal, const SettingsRecord& s, const CourseRecord& c,
                const Date& today) {
  p.netTotal = netTotal;
  p.grossTotal = grossTotal;
  p.holeScores = holes;
  p.netHoleScores = nets;
  retro(p, s, c);
  if (s.calcHandicaps.is("Y")) p.scoreDate = dateText(today);
}

// Each net comes from the same ranker call that holeLeft makes, using the player's current
// handicap. For example, 4 on every hole gives a gross of 72 and a net equal to the sum of the
// eighteen ranker results.
void enterRound(PlayerRecord& p, const std::array<Int, 18>& holes, const SettingsRecord& s,
                const CourseRecord& c, const Date& today) {
  std::array<Int, 18> nets{};
  int gross = 0, net = 0;
  for (std::size_t h = 0; h < 18; ++h) {
    nets[h] = ranker(c, p.sex, p.handicap, static_cast<int>(h), holes[h]);
    gross += holes[h];
    net += nets[h];
  }
  storeRound(p, holes, nets, gross, net, s, c, today);
}

// showPars, labels and entryRec stay as they are. Emptying playerName makes playerShown false,
// which save and holeClicked check.
void ScoreEntry::clrfrm() {
  holes.fill("");
  total.clear();
  netTotal.clear();
  playerName.clear();
  playerFlight.clear();
  playerHandicap.clear();
  holeNets.fill(0);
  scoreDirty = false;
}

bool ScoreEntry::selectPlayer(int record) {
  Feedback& fb = s_.platform.feedback;
  if (scoreDirty &&
      fb.ask("Save Before Clearing?)", "Attention", Buttons::YesNo, Icon::Question) == Answer::Yes) {
    // Answering Yes runs save before the form is emptied; answering No drops the typed score.
    save();
  }
  clrfrm();
  // The working player and entryRec are reset before the read, so a failed read leaves nothing
  // from the previous player that could later be saved.
  clrplyr(s_.player);
  entryRec = 0;
  // A record that cannot be read must not be shown: its boxes would later be saved over it.
  if (!readPlayerRecord(s_, record, s_.player)) {
    clrplyr(s_.player);
    return false;
  }
  entryRec = record;
  playerName = s_.player.lastName.trimmed() + " " + s_.player.firstName.str();
  playerFlight = std::to_string(s_.player.flight);
  playerHandicap = std::to_string(s_.player.handicap);
  // loading stays set until gettnt ends.
  loading = true;
  gettnt();
  // Any sex value other than 0 is treated as a lady. The warning appears when every ladies' par,
  // or every ladies' stroke index, is 0 or below.
  if (s_.player.sex != 0) {
    const auto none = [](const std::array<Int, 18>& a) {
      return std::all_of(a.begin(), a.end(), [](Int v) { return v <= 0; });
    };
    if (none(s_.course.ladiesPars) || none(s_.course.ladiesHandicapHoles))
      fb.message("No Ladies' Pars on this Course", "Attention", Icon::Warning);
  }
  return true;
}

void ScoreEntry::fillLabels() {
  // A hole without a par or stroke index shows nothing: never the value of the player shown before.
  const PlayerRecord& p = s_.player;
  // The row is chosen by showPars and by the player's sex. Negative values add nothing to the par
  // total: 4 on every hole shows 72 in labels[18].
  const auto& row = showPars ? pars(s_.course, p.sex) : strokeIndexes(s_.course, p.sex);
  int sum = 0;
  for (std::size_t h = 0; h < 18; ++h) {
    labels[h] = row[h] > 0 ? std::to_string(row[h]) : "";
    sum += std::max<int>(row[h], 0);
  }
  labels[18] = showPars && sum > 0 ? std::to_string(sum) : "";
}

void ScoreEntry::gettnt() {
  const PlayerRecord& p = s_.player;
  fillLabels();
  for (std::size_t h = 0; h < 18; ++h) {
    // Only positive values are written. Holes without a score stay empty only because selectPlayer
    // ran clrfrm first.
    if (p.holeScores[h] > 0) holes[h] = std::to_string(p.holeScores[h]);
    if (p.netHoleScores[h] > 0) holeNets[h] = p.netHoleScores[h];
  }
  if (p.grossTotal > 0) total = shown(p.grossTotal);
  if (p.netTotal > 0) netTotal = shown(p.netTotal);
  loading = false;
  scoreDirty = false;
}

ScoreEntry::Action ScoreEntry::holeChanged(int h, const std::string& text) {
  holes[static_cast<std::size_t>(h)] = text;
  if (loading) {
    scoreDirty = false;
    return {};
  }
  scoreDirty = true;
  const int v = boxValue(text);
  // A single 1 may be the first digit of 10 to 19: a hole in one is 1 and Tab.
  if (h < 17 && v > 1 && v < 20) return {Focus::Hole, h + 1, false};
  // On the last hole, any value above 1 moves the focus to Save with a beep. When 20 or more is
  // typed, holeLeft refuses it as the focus leaves.
  if (h == 17 && v > 1) return {Focus::Save, -1, true};
  return {};
}

ScoreEntry::Action ScoreEntry::holeClicked(int) {
  // Without a player shown, the click sends the user back to the list, and the total is dropped so
  // that nothing can be saved.
  if (playerShown()) return {};
  s_.platform.feedback.message("Select a Player", "Attention", Icon::Warning);
  total.clear();
  scoreDirty = false;
  return {Focus::List, -1, false};
}

ScoreEntry::Action ScoreEntry::holeLeft(int h) {
  auto& box = holes[static_cast<std::size_t>(h)];
  Action a;
  int v = boxValue(box);
  if (v >= 20) {
    box.clear();
    v = 0;  // the net of an emptied box, not of the refused value
    a = {Focus::Hole, h, true};
  } else if (!box.empty()) {
    // A kept value is rewritten as its whole number.
    box = std::to_string(v);
  }
  holeNets[static_cast<std::size_t>(h)] = ranker(s_.course, s_.player.sex, s_.player.handicap, h, v);
  int gross = 0, net = 0;
  for (std::size_t k = 0; k < 18; ++k) {
    gross += boxValue(holes[k]);
    net += holeNets[k];
  }
  // A sum of 0 leaves the previous text in the panel.
  if (gross > 0) total = std::to_string(gross);
  if (net > 0) netTotal = std::to_string(net);
  return a;
}

ScoreEntry::Action ScoreEntry::totalLeft() {
  Action a;
  const int t = boxValue(total);
  // A total typed with holes 1 and 10 empty gives net = total − handicap. For example, 85 with
  // handicap 12 gives 73, and the focus then goes to Save.
  if (boxValue(holes[0]) == 0 && boxValue(holes[9]) == 0 && t > 0) {
    netTotal = std::to_string(t - boxValue(playerHandicap));
    a.focus = Focus::Save;
  }
  if (val(total) > 200) total = "200";
  if (val(total) < 0) total = "0";
  return a;
}

ScoreEntry::Action ScoreEntry::save() {
  if (total.empty()) return {};
  // If no player is shown or no record is open, save only beeps.
  if (!playerShown() || entryRec < 1) return {Focus::None, -1, true};
  PlayerRecord& p = s_.player;
  std::array<Int, 18> scores{};
  for (std::size_t h = 0; h < 18; ++h) scores[h] = toInteger(val(holes[h]));
  // A started nine must be complete.
  for (int first : {0, 9}) {
    // If the first hole of a nine has no score, that nine is not checked. For holes 1 to 8 typed
    // and 9 empty, the focus goes to hole 9 (h = 8) with a beep.
    if (scores[static_cast<std::size_t>(first)] <= 0) continue;
    for (int h = first; h < first + 9; ++h) {
      if (scores[static_cast<std::size_t>(h)] <= 0) return {Focus::Hole, h, true};
    }
  }
  s_.platform.feedback.busy(true);
  storeRound(p, scores, holeNets, val(total), val(netTotal), s_.settings, s_.course,
             s_.platform.clock.today());
  // On a failed write the boxes keep the score, so Save can be pressed again.
  if (!writePlayer(s_, entryRec)) {
    s_.platform.feedback.busy(false);
    s_.platform.feedback.message("The score could not be saved: " + s_.tournamentFile.error(), "Attention",
                                 Icon::Warning);
    return {Focus::Save, -1, false};
  }
  rebuildTotalOrders(s_);
  reopen(s_);
  clrfrm();
  // The working player's round is zeroed in memory only after the write, so the next player
  // selected starts empty.
  clrscore(p);
  s_.platform.feedback.busy(false);
  return {Focus::List, -1, false};
}

ScoreEntry::Action ScoreEntry::clearScore() {
  // A score counts as present only when hole 1 or hole 10 has one.
  if (boxValue(holes[0]) == 0 && boxValue(holes[9]) == 0) return {Focus::None, -1, true};
  if (entryRec < 1) return {Focus::None, -1, true};
  Feedback& fb = s_.platform.feedback;
  if (fb.ask("Clear Score?", "Attention", Buttons::YesNo, Icon::Question) != Answer::Yes) return {};
  fb.busy(true);
  clrscore(s_.player);
  holes.fill("");
  holeNets.fill(0);
  total.clear();
  netTotal.clear();
  scoreDirty = false;
  if (!writePlayer(s_, entryRec)) {
    fb.busy(false);
    fb.message("The score could not be cleared: " + s_.tournamentFile.error(), "Attention", Icon::Warning);
    return {};
  }
  rebuildTotalOrders(s_);
  // The record is read back so the working player matches the file.
  readPlayer(s_, entryRec);
  fb.busy(false);
  return {};
}

bool ScoreEntry::leave(Action& after) {
  after = {};
  if (!scoreDirty) return true;
  switch (s_.platform.feedback.ask("Save Score?", "Attention", Buttons::YesNoCancel, Icon::Question)) {
    case Answer::No:
      clrfrm();
      return true;
    case Answer::Yes:
      if (total.empty()) {  // every box emptied again: nothing to save
        clrfrm();
        return true;
      }
      after = save();
      // Saved when the form was cleared; a nine not complete or a failed write keeps the score.
      return !playerShown();
    // Cancel, or closing the question, keeps score entry open with the score unchanged.
    default:
      return false;
  }
}

void ScoreEntry::togglePars() {
  showPars = !showPars;
  // Only the labels change; the boxes and nets stay the same.
  fillLabels();
}

}  // namespace teebrook
