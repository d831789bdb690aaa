#include "players/group_list.h"

#include <algorithm>

#include "data/utilities.h"
#include "players/groupings.h"

namespace teebrook {
namespace {

const std::string kHeader1 = "   NAME                        FLT  HC INDEX IC  PAID ";
const std::string kHeader2 = "   ----                        ---  -- ----- --  ---- ";
constexpr int kBottom = 56;

// The first name as stored, all twelve characters (a never-written field prints blank).
std::string storedFirstName(const PlayerRecord& p) {
  std::string first = p.firstName.str();
  std::replace(first.begin(), first.end(), '\0', ' ');
  return first;
}

class GroupList {
 public:
  GroupList(State& s, Report& out) : s_(s), out_(out) {}

  void begin() {
    if (out_.printer()) {
      out_.prnopen();
      title_ = "   " + reportHeading() + "  " + reportDate(s_);
      headings();
    } else {
      out_.gridopen("Display");
    }
  }

  void group(int g, bool first) {
    const std::string time = ampmtime(teeOffTime(g, s_.settings.teeInterval, s_.settings.startTime));
    if (out_.printer()) {
      if (!first || g != 1) {
        startLine();
        endLine();
      }
      startLine();
      out_.prnbold(true);
      out_.text("   " + time + "  GROUP" + fmtint(g, 3));
      out_.prnbold(false);
      endLine();
    } else {
      row_ += 2;  // one empty row before every group line
      out_.gridcell(row_, 2, std::string(12, ' ') + "GROUP " + fmtint(g, 3) + "  " + time);
    }
  }

  void player(const PlayerRecord& p) {
    const std::string name = p.lastName.trimmed() + " " + storedFirstName(p);
    if (out_.printer()) {
      startLine();
      rosterLine(out_, name, p);
      out_.tab(67);  // the PAID column is left empty for writing by hand
      endLine();
    } else {
      ++row_;
      out_.gridcell(row_, 2, name);
      out_.gridcell(row_, 3, p.inCompetition.str());
      out_.gridcell(row_, 5, trim(numtext(static_cast<long long>(p.handicap))));
      out_.gridcell(row_, 6, "");
    }
  }

  void end() {
    if (out_.printer()) out_.prnclose();
  }

 private:
  void headings() {
    out_.prnbold(true);
    out_.prnline(title_);
    out_.prnline(kHeader1);
    out_.prnline(kHeader2);
    out_.prnbold(false);
  }

  // A line that ends at line 56 fills the page: the next line starts a new page with an empty line
  // and the three heading lines (no page of headings alone follows the last line).
  void endLine() {
    out_.endLine();
    pageFull_ = out_.position() >= kBottom;
  }
  void startLine() {
    if (!pageFull_) return;
    pageFull_ = false;
    out_.newPage(2);
    out_.prnline("");
    headings();
  }

  State& s_;
  Report& out_;
  std::string title_;
  bool pageFull_ = false;
  int row_ = 0;
};

}  // namespace

void rosterLine(Report& out, const std::string& name, const PlayerRecord& p) {
  out.text("    " + name);
  out.tab(32);
  out.text(fmtint(p.flight, 3));
  out.tab(37);
  out.text(fmtint(p.handicap, 2));
  out.tab(41);
  out.text(fmtdec(p.handicapIndex, 4) + "  " + p.inCompetition.str());
}

void prngrp(State& s, ReportChannel& channel, char channelCode) {
  const std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  s.platform.feedback.busy(true);
  Report out(s, channel, channelCode, GridModel::Mode::Groups);
  GroupList list(s, out);
  list.begin();
  const std::size_t walk = std::min({s.slotList.size(), s.slotRecords.size(), players.size()});
  int previous = 0;
  bool first = true;
  for (std::size_t k = 0; k < walk; ++k) {
    const int record = s.slotRecords[k];
    if (record < 1 || record > static_cast<int>(players.size())) continue;
    const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
    const int g = p.groupNumber;
    // Group 1 opens the list; later a new group shows where the group number changes (above 1).
    if ((first && g == 1) || (g != previous && g > 1)) list.group(g, first);
    list.player(p);
    previous = g;
    first = false;
  }
  list.end();
  s.platform.feedback.busy(false);
}

}  // namespace teebrook
