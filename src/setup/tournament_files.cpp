/*
 * Handles choosing, creating and deleting tournament files apart from any widgets. Free functions
 * list the .TNT files of the data folder, match names without regard to case, complete a typed
 * name into a .TNT name, and open a tournament with handicaps recomputed on a course.
 * TournamentFileForm holds the window's fields and acts on the shared State: activate reloads
 * files and courses, chooseFile and chooseCourse set the selection, and continueOn opens the
 * chosen file or creates the new one, setting tntLoaded. openTournamentAtStart drives the same
 * form without a window.
 */
#include "setup/tournament_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "data/backup.h"
#include "data/data_files.h"
#include "data/file_io.h"
#include "data/utilities.h"
#include "scoring/handicap.h"
#include "setup/course_form.h"

namespace teebrook {
namespace fs = std::filesystem;

namespace {

// The first n characters of a UTF-8 text, never cutting a character in two.
std::string firstCharacters(const std::string& text, std::size_t n) {
  std::size_t at = 0;
  // Each pass steps over one lead byte and then its continuation bytes (10xxxxxx). For "AÉB" with
  // n = 2, the count stops with at = 3, giving "AÉ".
  for (std::size_t chars = 0; at < text.size() && chars < n; ++chars) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

// Tests only the last three characters, so a name such as "XTNT" with no dot also passes.
bool endsWithTnt(const std::string& name) {
  return name.size() >= 3 && upperCase(name.substr(name.size() - 3)) == "TNT";
}

}  // namespace

// With the error_code form, an unreadable folder ends the loop instead of throwing, which gives an
// empty list. Names need more than four characters, so a bare ".tnt" is left out. Sorting on
// upper-cased names puts "alpha.tnt" before "Beta.TNT".
std::vector<std::string> listTournamentFiles(const State& s) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(s.dataFolder, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ec) && name.size() > 4 && upperCase(name.substr(name.size() - 4)) == ".TNT")
      out.push_back(name);
  }
  std::sort(out.begin(), out.end(),
            [](const std::string& a, const std::string& b) { return upperCase(a) < upperCase(b); });
  return out;
}

std::optional<std::string> findFileNoCase(const State& s, const std::string& name) {
  return findNoCase(s.dataFolder, name);
}

// Trims and upper-cases the text first, so every result is upper case. On a refusal, error is set
// and name is left empty.
CompletedName completeName(const std::string& typed) {
  const std::string name = upperCase(trim(typed));
  CompletedName r;
  // Whatever was typed, the file stays a plain file of the data folder.
  if (name.find_first_of("/\\:*?\"<>|") != std::string::npos || name.find("..") != std::string::npos ||
      std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; })) {
    r.error = "Bad Filename!";
    return r;
  }
  const auto dot = name.find('.');
  // A name with no dot keeps its first eight characters: "TOURNAMENT" becomes "TOURNAME.TNT". A
  // dotted name between 5 and 11 characters loses its last four: "GOLF.DOC" becomes "GOLF.TNT".
  // "AB.C" (4 characters) and "LONGNAME.TEXT" (13) give Error #5.
  if (dot == std::string::npos) {
    r.name = firstCharacters(name, 8) + ".TNT";
  } else if (name.find(".TNT") != std::string::npos) {
    r.name = name;
  } else if (name.back() == '.') {
    r.name = name + "TNT";
  } else if (name.size() > 11 || name.size() < 5) {
    r.error = "Error #5";  // the extension cannot be put in place
    return r;
  } else {
    r.name = name.substr(0, name.size() - 4) + ".TNT";
  }
  // Typing just "." or ".TNT" leaves an empty base, which is refused below.
  const std::string base = r.name.substr(0, r.name.find('.'));
  // A name that holds ".TNT" but ends otherwise ("X.TNT.BAK") would be another kind of file.
  if (base.empty() || !isBareFileName(r.name) || tournamentNameRefusal(r.name)) {
    r.error = "Bad Filename!";
    r.name.clear();
  }
  return r;
}

// The path is set, and the old file closed, before the open is tried. In the callback, a player
// with index 0 or NaN keeps the stored handicap. Otherwise the handicap is index × the third slope
// of the player's sex (sex 1 uses the ladies values) / 113 + 0.001, passed to toInteger. For
// example, index 10.0 on slope 130 gives 11.504. A percentage other than 100 then scales that
// result the same way, e.g. 12 at 90 percent gives 10.801 before toInteger.
bool openExistingTournament(State& s, const std::string& name, int course) {
  s.tournamentPath = name;
  s.tournamentFile.close();
  if (!openTournamentFile(s, name).ok) return false;
  s.currentCourse = course;
  if (course > 0) readCourse(s, course);
  const CourseRecord& c = s.course;
  const SettingsRecord& st = s.settings;
  bldidx(s, [&](PlayerRecord& p, int) {
    if (p.handicapIndex == 0 || std::isnan(p.handicapIndex)) return;
    const int slope = p.sex == 1 ? c.ladiesSlopes[2] : c.menSlopes[2];
    p.handicap = toInteger(slope * static_cast<double>(p.handicapIndex) / 113 + 0.001);
    if (st.menPercent != 100 || st.ladiesPercent != 100) {
      const int percent = p.sex == 1 ? st.ladiesPercent : st.menPercent;
      p.handicap = toInteger(p.handicap * percent / 100.0 + 0.001);
    }
  });
  return true;
}

bool TournamentFileForm::present(const std::string& text) {
  // A name counts only when it sorts after "1": one beginning with "0" or punctuation is blank.
  const std::string t = trim(text);
  // Because this is a string comparison, "1" alone fails and "10" passes.
  return !t.empty() && t > "1";
}

// The course is reset to 0 and then set to the first combo entry's record, which also makes that
// course current in State.
void TournamentFileForm::activate() {
  chosen.clear();
  newName.clear();
  files = listTournamentFiles(s_);
  courses = courseListEntries(s_);
  course = 0;
  if (!courses.empty()) chooseCourse(entryRecord(courses.front()));
}

// A record of 0 or less only clears the form's choice. A positive one also sets s_.currentCourse
// and reads that course into State at once, before Continue.
void TournamentFileForm::chooseCourse(int record) {
  course = record;
  if (record > 0) {
    s_.currentCourse = record;
    readCourse(s_, record);
  }
}

// chosen is always set. An empty, missing or unreadable file, or a first player whose course is
// not in the list, leaves the course choice unchanged.
void TournamentFileForm::chooseFile(const std::string& name) {
  chosen = trim(name);
  // The first player's course, read without touching the tournament that is loaded now.
  RecordFile f;
  if (!f.open(s_.pathOf(chosen), kPlayerLength, RecordFile::Mode::ReadOnly) || f.count() == 0) return;
  PlayerRecord first;
  if (!readRecord(f, 1, first)) return;
  for (const std::string& e : courses) {
    if (entryRecord(e) == first.courseNumber) {
      chooseCourse(first.courseNumber);
      return;
    }
  }
}

void TournamentFileForm::newNameLeft() {
  chosen.clear();
}

// Steps run in order: refusal check, confirmation, closing the file if it is the loaded
// tournament, an existence check, then removal and a folder sync. The check uses symlink_status,
// so a dangling link still counts as present. Returns true only after removal and sync both
// succeed; it then clears chosen and relists the files.
bool TournamentFileForm::deleteFile() {
  if (chosen.empty()) return false;
  Feedback& fb = s_.platform.feedback;
  if (auto why = tournamentFileRefusal(s_.dataFolder, chosen)) {
    fb.message(*why, "Attention", Icon::Warning);
    return false;
  }
  if (fb.ask("Are You Sure You Want To Delete " + chosen + "?", "Attention!", Buttons::YesNo,
             Icon::Critical) != Answer::Yes) {
    return false;
  }
  if (s_.tournamentPath == chosen) {
    s_.tournamentFile.close();
    s_.tournamentPath.clear();
  }
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(s_.pathOf(chosen), ec))) {
    fb.message("File Not Found!", "Attention", Icon::Warning);
    return false;
  }
  std::string why;
  if (!fileio::remove(s_.pathOf(chosen), why) || !fileio::syncFolder(s_.dataFolder, why)) {
    fb.message(why, "Attention", Icon::Warning);
    return false;
  }
  chosen.clear();
  files = listTournamentFiles(s_);
  return true;
}

// Follows the create branch of continueOn without side effects. It gives nothing when a file is
// chosen, no name is present or no course is set. It also gives nothing when the typed name
// already exists (continueOn refuses it) or its completion exists (continueOn opens it).
std::optional<std::string> TournamentFileForm::fileToCreate() const {
  if (!chosen.empty() || !present(newName) || course <= 0) return std::nullopt;
  const std::string name = upperCase(trim(newName));
  if (findFileNoCase(s_, name)) return std::nullopt;
  const CompletedName completed = completeName(name);
  if (!completed.error.empty() || findFileNoCase(s_, completed.name)) return std::nullopt;
  return completed.name;
}

// Checks run in this order: nothing named asks whether to exit, a new name without a course asks
// whether to exit, and a chosen file takes priority over a typed name.
TournamentFileForm::Result TournamentFileForm::continueOn() {
  Feedback& fb = s_.platform.feedback;
  if (!present(newName) && !present(chosen)) {
    return fb.ask("No File Selected. Exit Anyway?", "Attention", Buttons::YesNo, Icon::Question) ==
                   Answer::Yes
               ? Result::Closed
               : Result::Stay;
  }
  if (course <= 0 && present(newName)) {
    return fb.ask("No Course Setting. Exit Anyway?", "Attention", Buttons::YesNo, Icon::Question) ==
                   Answer::Yes
               ? Result::Closed
               : Result::Stay;
  }
  if (!chosen.empty()) {
    // A chosen name that does not end in TNT only beeps.
    if (!endsWithTnt(chosen)) {
      fb.beep();
      return Result::Stay;
    }
    if (auto why = tournamentFileRefusal(s_.dataFolder, chosen)) {
      fb.message(*why, "Attention", Icon::Warning);
      return Result::Stay;
    }
    // The busy state covers the open, which recomputes handicaps in openExistingTournament.
    fb.busy(true);
    const bool ok = openExistingTournament(s_, chosen, course);
    fb.busy(false);
    if (!ok) {
      fb.message("File Not Found!", "Attention", Icon::Warning);
      return Result::Stay;
    }
  } else {
    const std::string name = upperCase(trim(newName));
    if (name.empty()) {
      fb.beep();
      return Result::Stay;
    }
    // The name as typed is checked before completion. If "LEAGUE.TNT" exists in any case, typing
    // it gives "Filename In Use" and clears the name.
    if (findFileNoCase(s_, name)) {
      fb.message("Filename In Use", "Attention", Icon::Warning);
      newName.clear();
      return Result::Stay;
    }
    const CompletedName completed = completeName(name);
    if (!completed.error.empty()) {
      fb.message(completed.error, "Attention", Icon::Warning);
      return Result::Stay;
    }
    // An existing file of the completed name is opened as it is, in whatever case it was saved.
    const std::string file = findFileNoCase(s_, completed.name).value_or(completed.name);
    // The current tournament is closed before the new file is opened.
    s_.tournamentFile.close();
    if (!openTournamentFile(s_, file).ok) {
      fb.message("Bad Filename!", "Attention", Icon::Warning);
      return Result::Stay;
    }
    s_.currentCourse = course;
    // The player lists must be those of this file: build them in memory (nothing is written).
    loadIndexes(s_);
    files = listTournamentFiles(s_);
  }
  // Reached only after a successful open on either branch, so tntLoaded is set only when Opened is
  // returned.
  s_.tntLoaded = true;
  return Result::Opened;
}

// A stored course number from 1 to courseFile.count() is accepted. A value of 0, a negative value
// or one beyond the count produces the message.
std::optional<std::string> missingStoredCourse(const State& s, const std::string& file) {
  RecordFile f;
  PlayerRecord first;
  if (!f.open(s.pathOf(file), kPlayerLength, RecordFile::Mode::ReadOnly) || !readRecord(f, 1, first)) {
    return std::nullopt;  // no players: there is nothing to recompute
  }
  const int stored = first.courseNumber;
  if (stored >= 1 && stored <= s.courseFile.count()) return std::nullopt;
  return "The players of " + file + " are on course setting " + std::to_string(stored) +
         ", which does not exist; choose the course to attach.";
}

bool openTournamentAtStart(State& s, const std::string& name) {
  // activate fills the course list that chooseFile searches. If the stored course were not in that
  // list, the first course chosen by activate would stay attached.
  TournamentFileForm form(s);
  form.activate();
  const auto file = findFileNoCase(s, name);
  if (!file) {
    s.platform.feedback.message("File Not Found!", "Attention", Icon::Warning);
    return false;
  }
  // Nothing is guessed for a course that is gone: the tournament file window asks for one.
  if (auto why = missingStoredCourse(s, *file)) {
    s.platform.feedback.message(*why, "Attention", Icon::Warning);
    return false;
  }
  form.chooseFile(*file);
  return form.continueOn() == TournamentFileForm::Result::Opened;
}

}  // namespace teebrook
