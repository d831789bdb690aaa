/*
 * Moves data between the stored SettingsRecord and the texts and flags of a SettingsForm, and
 * reshapes boxes as they are left. loadSettingsForm puts defaults into empty values.
 * saveSettingsForm writes the form back; when a percentage changed and players exist, it first
 * offers to rescale their handicaps. If writing the rescaled handicaps fails, it restores the old
 * percentages and writes nothing else. leaveSettingsForm compares the form with the loaded copy to
 * decide whether to ask.
 */
#include "setup/settings_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/utilities.h"

namespace teebrook {
namespace {

// Gives the shortest text that reads back as the same float, e.g. 7.5 gives "7.5" and 3 gives "3".
// Narrowing to float keeps a Single value such as 2.8 from printing its widened double digits.
std::string number(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  return std::string(buf, r.ptr);
}

// A zero shows as an empty box.
std::string nonZero(long v) {
  return v != 0 ? std::to_string(v) : std::string();
}

}  // namespace

SettingsForm loadSettingsForm(const SettingsRecord& s) {
  SettingsForm f;
  // Missing values get defaults: a blank season count, "100" percents and a "7.5" increment. The
  // raw percents (possibly 0) are kept so that Save can detect a change.
  f.seasonBest = s.seasonBestN > 0 ? std::to_string(s.seasonBestN) : "";
  f.menPercent = s.menPercent > 0 ? std::to_string(s.menPercent) : "100";
  f.ladiesPercent = s.ladiesPercent > 0 ? std::to_string(s.ladiesPercent) : "100";
  f.loadedMenPercent = s.menPercent;
  f.loadedLadiesPercent = s.ladiesPercent;
  if (s.startTime > 0) f.startTime = ampmtime(s.startTime);
  f.increment = s.teeInterval > 0 ? number(s.teeInterval) : "7.5";
  const std::string method = s.tieBreakMethod.trimmedRaw();
  // G gives 1 and H gives 2; anything else, including R or a blank, gives 0.
  f.tieBreak = method == "G" ? 1 : method == "H" ? 2 : 0;
  if (s.tripleBogeyPoints != 0) f.tripleBogey = std::to_string(toInteger(s.tripleBogeyPoints));
  f.allowStats = s.allowStats.is("Y");
  f.calcHandicaps = s.calcHandicaps.is("Y");
  // The handicap options are read only when handicaps are calculated; otherwise they keep the
  // defaults usa = true and groupNines = false. usa stays true unless "N" is stored.
  if (f.calcHandicaps) {
    f.usa = !s.usaMethod.is("N");
    f.groupNines = s.groupNines.is("Y");
  }
  f.showTips = s.showTips.is("Y");
  // byFoursomes is always loaded as false, and Save then writes entryMode 1 unless the box was
  // checked.
  f.byFoursomes = false;
  for (std::size_t i = 0; i < 6; ++i) {
    f.points[i] = nonZero(s.pointValues[i]);
    f.hiddenHoles[i] = nonZero(s.hiddenHoles[i]);
  }
  if (s.handicapMultiplier != 0) f.multiplier = number(s.handicapMultiplier);
  return f;
}

// Keeps only the digits. One or two digits are the hour, three are h:mm, and four or more give
// hh:mm from the first four. For example "9" gives 09:00 AM, "345" gives 03:45 AM and "1530" gives
// 03:30 PM.
std::string shapeStartTime(const std::string& typed) {
  std::string d = numonly(typed);
  if (d.empty()) return "";
  std::string clock;
  if (d.size() <= 2) {
    clock = d + ":00";
  } else if (d.size() == 3) {
    clock = d.substr(0, 1) + ":" + d.substr(1);
  } else {
    clock = d.substr(0, 2) + ":" + d.substr(2, 2);
  }
  // Shown as a clock time on a 12-hour face: 1:30 is 01:30 AM here, though timein reads it as 13:30.
  const int hours = std::stoi(clock.substr(0, clock.find(':')));
  const int minutes = std::stoi(clock.substr(clock.find(':') + 1));
  const int h12 = hours % 12 == 0 ? 12 : hours % 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d %s", h12, minutes % 100, hours % 24 >= 12 ? "PM" : "AM");
  return buf;
}

// Par through double eagle (indexes 2..5) become their absolute value, so "-2" becomes "2" and "0"
// becomes "". Double bogey, bogey and triple bogey keep their sign and text and are cleared only
// when zero.
void normalisePoints(SettingsForm& f) {
  for (std::size_t i = 2; i < 6; ++i) {
    const double v = std::abs(val(f.points[i]));
    f.points[i] = v == 0 ? "" : number(v);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (!f.points[i].empty() && val(f.points[i]) == 0) f.points[i].clear();
  }
  if (!f.tripleBogey.empty() && val(f.tripleBogey) == 0) f.tripleBogey.clear();
}

// For each nine, a draw that repeats an earlier hole is redrawn, so the three holes differ. They
// are sorted, then written to boxes 0..2 (front) and 3..5 (back), offset by 9 for the back nine.
void randomHiddenHoles(SettingsForm& f, Random& random) {
  for (int nine = 0; nine < 2; ++nine) {
    std::array<int, 3> holes{};
    for (int k = 0; k < 3; ++k) {
      int h = 0;
      do {
        h = 1 + static_cast<int>(random.next() * 9) + 9 * nine;
      } while (std::find(holes.begin(), holes.begin() + k, h) != holes.begin() + k);
      holes[static_cast<std::size_t>(k)] = h;
    }
    std::sort(holes.begin(), holes.end());
    for (int k = 0; k < 3; ++k)
      f.hiddenHoles[static_cast<std::size_t>(3 * nine + k)] =
          std::to_string(holes[static_cast<std::size_t>(k)]);
  }
}

void saveSettingsForm(State& s, SettingsForm& f) {
  SettingsRecord& st = s.settings;
  // countPlayers runs first so that playerCount is current for the rescale question.
  countPlayers(s);
  st.menPercent = toInteger(val(f.menPercent));
  st.ladiesPercent = toInteger(val(f.ladiesPercent));
  const bool changed = st.menPercent != f.loadedMenPercent || st.ladiesPercent != f.loadedLadiesPercent;
  if (changed && s.playerCount > 0 &&
      s.platform.feedback.ask("Change Player Handicaps to New Percentage?", "Attention", Buttons::YesNo,
                              Icon::Question) == Answer::Yes) {
    s.platform.feedback.busy(true);
    std::vector<PlayerRecord> players = readPlayers(s);
    std::vector<bool> scaled(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
      PlayerRecord& p = players[i];
      // Sex 1 uses the ladies' percentages; any other value uses the men's.
      const int was = p.sex == 1 ? f.loadedLadiesPercent : f.loadedMenPercent;
      const int now = p.sex == 1 ? st.ladiesPercent : st.menPercent;
      if (was <= 0) continue;  // no old percentage to scale from
      // Scales by the ratio of the new percentage to the old, e.g. 20 at 100% changed to 80% gives
      // 16. The 0.001 lifts results that float arithmetic leaves just under a whole number before
      // toInteger.
      p.handicap = toInteger(p.handicap * (static_cast<double>(now) / was) + 0.001);
      scaled[i] = true;
    }
    // Every handicap changes or none does.
    const bool written = writeChangedRecords(s.tournamentFile, players, scaled);
    s.platform.feedback.busy(false);
    // On failure the percentages go back to their loaded values, and the return skips every other
    // field and saveSettings.
    if (!written) {
      s.platform.feedback.message("The handicaps could not be saved: " + s.tournamentFile.error(),
                                  "Attention", Icon::Warning);
      st.menPercent = static_cast<Int>(f.loadedMenPercent);
      st.ladiesPercent = static_cast<Int>(f.loadedLadiesPercent);
      return;
    }
  }
  // An empty box stores 0, and so does a time timein cannot read.
  const auto time = timein(f.startTime);
  st.startTime = static_cast<Int>(f.startTime.empty() ? 0 : time.value_or(0));
  st.teeInterval = static_cast<Single>(val(f.increment));
  st.seasonBestN = toInteger(val(f.seasonBest));
  st.hostDirectory = "";
  st.allowStats = f.allowStats ? "Y" : "N";
  // Without handicap calculation both handicap options are stored blank, and the form's groupNines
  // is cleared to match.
  if (!f.calcHandicaps) {
    st.calcHandicaps = "N";
    st.groupNines = "";
    st.usaMethod = "";
    f.groupNines = false;
  } else {
    st.calcHandicaps = "Y";
    st.usaMethod = f.usa ? "Y" : "N";
    st.groupNines = f.groupNines ? "Y" : "N";
  }
  st.tieBreakMethod = f.tieBreak == 1 ? "G" : f.tieBreak == 2 ? "H" : "R";
  st.showTips = f.showTips ? "Y" : "N";
  st.entryMode = static_cast<Int>(f.byFoursomes ? 2 : 1);
  st.tripleBogeyPoints = static_cast<Single>(val(f.tripleBogey));
  for (std::size_t i = 0; i < 6; ++i) {
    st.pointValues[i] = toInteger(val(f.points[i]));
    // Hidden holes are stored as absolute values, so "-5" stores 5.
    st.hiddenHoles[i] = toInteger(std::abs(val(f.hiddenHoles[i])));
  }
  st.handicapMultiplier = static_cast<Single>(val(f.multiplier));
  saveSettings(s);
}

bool leaveSettingsForm(State& s, SettingsForm& f, const SettingsForm& loaded) {
  // An unchanged form closes without a question.
  if (f == loaded) return true;
  switch (s.platform.feedback.ask("", "Save Entries?", Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
      saveSettingsForm(s, f);
      return true;
    case Answer::No:
      return true;
    // Cancel, or any other answer, keeps the window open.
    default:
      return false;
  }
}

}  // namespace teebrook
