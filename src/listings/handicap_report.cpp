#include "listings/handicap_report.h"

#include "data/utilities.h"

namespace teebrook {
namespace {

constexpr int kBottom = 54;

// The first n characters of a text field as stored, blanks included.
template <std::size_t N>
std::string leading(const Text<N>& field, std::size_t n) {
  std::string raw = field.raw().substr(0, n);
  for (char& c : raw) {
    if (c == '\0') c = ' ';  // a field never written holds zero bytes
  }
  return ansiToUtf8(raw);
}

std::string rightTrimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The 20 history slots, newest first, four to a line: the date and the differential of each.
void postedScores(Report& out, const PlayerRecord& p) {
  for (std::size_t first = 0; first < kHistory; first += 4) {
    std::string line(5, ' ');
    for (std::size_t k = first; k < first + 4; ++k) {
      if (k > first) line += "   ";
      line += p.postedDates[k].empty() ? std::string(14, ' ')
                                       : leading(p.postedDates[k], 8) + "  " + fmtdec(p.postedDiffs[k], 4);
    }
    out.prnline(rightTrimmed(line));
    out.pagechk(kBottom);
  }
}

void statistics(Report& out, const PlayerRecord& p) {
  const auto block = [&](const char* title, const std::array<Int, kHistory>& values) {
    out.prnline(title);
    out.pagechk(kBottom);
    std::string line;
    for (Int v : values) line += fmtint(v, 3);
    out.prnline(rightTrimmed(line));
    out.pagechk(kBottom);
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
    if (scores) postedScores(out, p);
    if (stats) statistics(out, p);
    out.endLine();  // a blank line between players
    out.pagechk(kBottom);
  }
  out.prnclose();
  s.platform.feedback.busy(false);
}

}  // namespace teebrook
