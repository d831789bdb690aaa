/*
 * Lists players in or out of competition, lets the user pick some, and turns the picked players'
 * competition flags in the tournament file. `CompetitionStatusForm` keeps two string lists:
 * `players` holds the heading and then entries in name order, and `reverse` holds the picked
 * entries. `pick` and `unpick` move entries between them and refresh `countText`. `save` reads the
 * record number back from each picked entry and hands the numbers to `reverseCompetitionStatus`,
 * then rebuilds the lists with `fill`.
 */
#include "players/competition_status.h"

#include "data/ansi.h"
#include "data/utilities.h"

namespace teebrook {

std::string statusEntry(const PlayerRecord& p, int record) {
  // The last name is cut to ten bytes before conversion, so the cut counts stored bytes, not
  // converted letters.
  const std::string last = ansiToUtf8(p.lastName.raw().substr(0, 10));
  // The gross right-aligned in three places keeps the names and scores in columns.
  const std::string gross = fmtint(static_cast<long long>(roundHalfEven(p.grossTotal)), 3);
  // `save` gets the record number back from the end of this text through `entryRecord`, so the
  // record must stay last.
  return last + " " + p.firstName.str() + " " + gross + std::string(22, ' ') +
         numtext(static_cast<long long>(record));
}

bool reverseCompetitionStatus(State& s, const std::vector<int>& records, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!s.tournamentFile.readAll(bytes)) {
    error = "The players could not be read: " + s.tournamentFile.error();
    return false;
  }
  // Integer division drops a trailing partial record.
  s.playerCount = static_cast<int>(bytes.size() / kPlayerLength);
  // Marks rather than a list, so a record named twice is turned only once.
  std::vector<bool> changed(static_cast<std::size_t>(s.playerCount));
  for (int n : records) {
    // Every number is checked before any byte changes, so a bad number leaves the file untouched.
    if (n < 1 || n > s.playerCount) {
      error = "There is no player " + std::to_string(n) + " in " + s.tournamentPath + ".";
      return false;
    }
    changed[static_cast<std::size_t>(n - 1)] = true;
  }
  // Only the picked records are decoded and encoded again; the rest stay as read.
  PlayerRecord p;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (!changed[i]) continue;
    // The span points into `bytes`, so encoding writes straight into the buffer that is written
    // back.
    const auto record = std::span(bytes).subspan(i * kPlayerLength, kPlayerLength);
    decode(record, p);
    p.inCompetition = p.inCompetition.is("Y") ? "N" : "Y";
    encode(p, record);
  }
  if (!writeMarkedRecords(s.tournamentFile, bytes, changed)) {
    error = "The players could not be written: " + s.tournamentFile.error();
    return false;
  }
  return true;
}

void CompetitionStatusForm::open() {
  shown = Shown::Neither;
  players.clear();
  reverse.clear();
  countText.clear();
}

void CompetitionStatusForm::fill() {
  players.clear();
  reverse.clear();
  countText.clear();
  const std::vector<PlayerRecord>& all = currentPlayers(s_);
  s_.playerCount = static_cast<int>(all.size());
  // With no players even the heading is left out.
  if (all.empty()) {
    s_.platform.feedback.beep();
    return;
  }
  players.push_back(kStatusListHeading);
  // After `open`, only the heading is listed.
  if (shown == Shown::Neither) return;
  for (const auto& e : s_.nameOrder) {
    if (e.record < 1 || e.record > s_.playerCount) continue;
    const PlayerRecord& p = all[static_cast<std::size_t>(e.record - 1)];
    // A flag other than "Y", a blank included, lists the player as out.
    if (p.inCompetition.is("Y") == (shown == Shown::In)) players.push_back(statusEntry(p, e.record));
  }
}

void CompetitionStatusForm::displayIn() {
  shown = Shown::In;
  fill();
}

void CompetitionStatusForm::displayOut() {
  shown = Shown::Out;
  fill();
}

void CompetitionStatusForm::redoList() {
  fill();
}

void CompetitionStatusForm::pick(int index) {
  // The heading line names no player: picking it would only inflate the count.
  if (index < 1 || index >= static_cast<int>(players.size())) return;
  // Index 0 is the heading, so list indexes here match the widget rows.
  reverse.push_back(players[static_cast<std::size_t>(index)]);
  players.erase(players.begin() + index);
  countText = std::to_string(count());
}

void CompetitionStatusForm::unpick(int index) {
  if (index < 0 || index >= count()) return;
  reverse.erase(reverse.begin() + index);
  countText = std::to_string(count());
}

bool CompetitionStatusForm::save() {
  if (reverse.empty()) return true;
  std::vector<int> records;
  records.reserve(reverse.size());
  for (const std::string& e : reverse) records.push_back(entryRecord(e));
  Feedback& fb = s_.platform.feedback;
  fb.busy(true);
  std::string error;
  const bool ok = reverseCompetitionStatus(s_, records, error);
  fb.busy(false);
  if (!ok) {
    fb.message(error, "Attention", Icon::Warning);
    return false;
  }
  // Rebuilding also leaves the reverse list and the count empty.
  fill();
  return true;
}

}  // namespace teebrook
