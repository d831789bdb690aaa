#include "listings/handicap_report.h"

#include <algorithm>
#include <array>

#include "data/utilities.h"

namespace teebrook {
namespace {

constexpr int kBottom = 54;

// Adds the first n characters of a text field as stored, blanks included, to the line.
template <std::size_t N>
void addLeading(std::string& line, const Text<N>& field, std::size_t n) {
  std::array<char, N> shown = field.bytes();
  n = std::min(n, N);
  std::replace(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(n), '\0', ' ');  // never written
  appendAnsi(line, std::string_view(shown.data(), n));
}

template <std::size_t N>
std::string leading(const Text<N>& field, std::size_t n) {
  std::string s;
  addLeading(s, field, n);
  return s;
}

// Prints the line without its trailing blanks. Every player takes a dozen lines, so the lines are
// built in one buffer that keeps its room.
void printTrimmed(Report& out, std::string& line) {
  line.erase(line.find_last_not_of(' ') + 1);
  out.prnline(line);
  out.pagechk(kBottom);
}

// The 20 history slots, newest first, four to a line: the date and the differential of each.
void postedScores(Report& out, const PlayerRecord& p, std::string& line) {
  for (std::size_t first = 0; first < kHistory; first += 4) {
    line.assign(5, ' ');
    for (std::size_t k = first; k < first + 4; ++k) {
      if (k > first) line += "   ";
      if (p.postedDates[k].empty()) {
        line.append(14, ' ');
      } else {
        addLeading(line, p.postedDates[k], 8);
        line += "  ";
        appendFmtdec(line, p.postedDiffs[k], 4);
      }
    }
    printTrimmed(out, line);
  }
}

void statistics(Report& out, const PlayerRecord& p, std::string& line) {
  const auto block = [&](std::string_view title, const std::array<Int, kHistory>& values) {
    out.prnline(title);
    out.pagechk(kBottom);
    line.clear();
    for (Int v : values) appendFmtint(line, v, 3);
    printTrimmed(out, line);
  };
  block("     FAIRWAYS HIT", p.fairwaysHistory);
  block("     SAND SAVES", p.sandSavesHistory);
  block("     GREENS IN REGULATION", p.greensHistory);
  block("     PUTTS", p.puttsHistory);
}

}  // namespace

void handicapReport(State& s, ReportChannel& channel, const HandicapRequest& r) {
  const std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  s.platform.feedback.busy(true);
  const bool summary = r.content != HandicapContent::StatsOnly;
  const bool scores =
      r.content == HandicapContent::SummaryScores || r.content == HandicapContent::ScoresStats;
  const bool stats = r.content != HandicapContent::Summary && r.content != HandicapContent::SummaryScores &&
                     s.settings.allowStats.is("Y");
  Report out(s, channel, 'P');
  std::string line;
  line.reserve(128);
  out.prnopen();
  out.prnbold(true);
  out.prnline("     " + s.course.courseName.rightTrimmed() + "    " + "        " + reportDate(s));
  out.prnbold(false);
  out.pagechk(kBottom);
  for (int record : selectPlayers(players, recordOrder(players), r.select)) {
    const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
    if (p.postedDates[0].empty()) continue;  // no score posted yet
    out.prnbold(true);
    if (summary) {
      out.prnline("     " + leading(p.firstName, 10) + " " + leading(p.lastName, 15) + "ESC:" +
                  numtext(static_cast<long long>(p.escLimit)) + "  GAMES:" + fmtint(p.scoresPosted, 3) +
                  " HCINDEX: " + fmtdec(p.handicapIndex, 4) + "   HCAP: " + fmtint(p.handicap, 2));
    } else {
      out.prnline("     " + leading(p.firstName, 10) + " " + p.lastName.rightTrimmed());
    }
    out.prnbold(false);
    out.pagechk(kBottom);
    out.prnline(" ");
    out.pagechk(kBottom);
    if (scores) postedScores(out, p, line);
    if (stats) statistics(out, p, line);
    out.endLine();  // a blank line between players
    out.pagechk(kBottom);
  }
  out.prnclose();
  s.platform.feedback.busy(false);
}

}  // namespace teebrook
