#include "app/demo_league.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "data/utilities.h"
#include "players/groupings.h"
#include "players/roster_form.h"
#include "results/quota_report.h"
#include "results/round_robin.h"
#include "results/scoring_methods.h"
#include "scoring/handicap.h"
#include "scoring/net_scores.h"
#include "scoring/posting.h"
#include "scoring/score_entry.h"

namespace teebrook {
namespace {

struct CourseSpec {
  const char* name;
  std::array<Int, 18> menPars, menSi, ladiesPars, ladiesSi;
  float menRating, ladiesRating;
  Int menSlope, ladiesSlope;
};

// Two sets of tees of one course numbered 1 to 18, and a nine-numbered municipal course.
const std::array<CourseSpec, 3> kCourses = {{
    {"TEEBROOK CC BLUE TEES",
     {4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4},
     {7, 3, 17, 1, 11, 15, 9, 5, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14},
     {4, 5, 3, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4},
     {5, 3, 17, 1, 13, 15, 9, 7, 11, 10, 16, 2, 12, 4, 18, 8, 6, 14},
     72.4f,
     78.1f,
     131,
     140},
    {"TEEBROOK CC WHITE TEES",
     {4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4},
     {7, 3, 17, 1, 11, 15, 9, 5, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14},
     {4, 5, 3, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4},
     {5, 3, 17, 1, 13, 15, 9, 7, 11, 10, 16, 2, 12, 4, 18, 8, 6, 14},
     70.3f,
     75.6f,
     126,
     133},
    {"RIVERSIDE MUNICIPAL",
     {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 4, 5, 3, 4, 4, 5},
     {3, 5, 9, 1, 7, 2, 8, 6, 4, 4, 8, 2, 6, 1, 9, 5, 7, 3},
     {4, 4, 3, 5, 4, 4, 3, 5, 5, 4, 3, 4, 4, 5, 3, 4, 5, 5},
     {3, 5, 9, 1, 7, 2, 8, 6, 4, 4, 8, 2, 6, 1, 9, 5, 7, 3},
     68.6f,
     71.2f,
     117,
     122},
}};

constexpr std::array kMenFirst = {"JAMES",  "ROBERT", "MICHAEL", "WILLIAM", "DAVID",   "RICHARD",
                                  "JOSEPH", "THOMAS", "CHARLES", "DANIEL",  "MATTHEW", "ANTHONY",
                                  "MARK",   "DONALD", "STEVEN",  "PAUL",    "ANDREW",  "KENNETH",
                                  "GEORGE", "BRIAN",  "EDWARD",  "RONALD"};
constexpr std::array kLadiesFirst = {"MARY",  "PATRICIA", "LINDA",   "BARBARA", "ELIZABETH", "JENNIFER",
                                     "SUSAN", "MARGARET", "DOROTHY", "KAREN",   "NANCY",     "BETTY",
                                     "HELEN", "SANDRA",   "DONNA",   "CAROL"};
constexpr std::array kLast = {
    "ANDERSON", "BAKER",     "CAMPBELL", "CARTER", "COLLINS", "DAVIDSON", "EDWARDS", "FISHER",
    "FLEMING",  "GRAHAM",    "HARRIS",   "HUGHES", "JOHNSON", "KELLY",    "LAWSON",  "MACDONALD",
    "MARTIN",   "MITCHELL",  "MORGAN",   "MURPHY", "NELSON",  "O'BRIEN",  "PARKER",  "PATTERSON",
    "REYNOLDS", "ROBERTSON", "SANDERS",  "SCOTT",  "STEWART", "SULLIVAN", "TAYLOR",  "THOMPSON",
    "TURNER",   "WALKER",    "WALLACE",  "WATSON", "WILSON",  "WRIGHT",   "YOUNG",   "ZIMMERMAN"};
constexpr std::array kStreets = {"MAPLE AVENUE",   "OAK STREET", "FAIRWAY DRIVE",  "ELM ROAD",
                                 "LAKEVIEW COURT", "PINE LANE",  "CEDAR CRESCENT", "HIGHLAND ROAD"};
struct Town {
  const char* city;
  const char* zip;
  const char* area;
};
constexpr std::array<Town, 4> kTowns = {{{"SPRINGFIELD, IL", "62704", "217"},
                                         {"CHATHAM, IL", "62629", "217"},
                                         {"ROCHESTER, IL", "62563", "217"},
                                         {"PETERSBURG, IL", "62675", "217"}}};

class Dice {
 public:
  explicit Dice(Random& r) : r_(r) {}
  int between(int lo, int hi) { return lo + static_cast<int>(r_.next() * (hi - lo + 1)); }
  double uniform() { return r_.next(); }
  template <class A>
  const char* pick(const A& a) {
    return a[static_cast<std::size_t>(between(0, static_cast<int>(a.size()) - 1))];
  }

 private:
  Random& r_;
};

Date daysBefore(const Date& d, int days) {
  using namespace std::chrono;
  const sys_days day =
      sys_days{year{d.year} / month{static_cast<unsigned>(d.month)} / static_cast<unsigned>(d.day)} -
      std::chrono::days{days};
  const year_month_day ymd{day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

CourseRecord courseOf(const CourseSpec& c) {
  CourseRecord r;
  r.courseName = c.name;
  r.menPars = c.menPars;
  r.menHandicapHoles = c.menSi;
  r.ladiesPars = c.ladiesPars;
  r.ladiesHandicapHoles = c.ladiesSi;
  for (int h = 0; h < 18; ++h) {
    r.menParTotal = static_cast<Int>(r.menParTotal + c.menPars[static_cast<std::size_t>(h)]);
    r.ladiesParTotal = static_cast<Int>(r.ladiesParTotal + c.ladiesPars[static_cast<std::size_t>(h)]);
  }
  r.menRatings[2] = c.menRating;
  r.ladiesRatings[2] = c.ladiesRating;
  r.menSlopes[2] = c.menSlope;
  r.ladiesSlopes[2] = c.ladiesSlope;
  return r;
}

void fillSettings(SettingsRecord& st) {
  st.allowStats = "Y";
  st.calcHandicaps = "Y";
  st.groupNines = "N";
  st.usaMethod = "Y";
  st.showTips = "Y";
  st.tieBreakMethod = "R";
  st.startTime = 480;  // 08:00 AM
  st.teeInterval = 8;
  st.menPercent = 100;
  st.ladiesPercent = 100;
  st.handicapMultiplier = 3;
  st.hiddenHoles = {2, 5, 7, 11, 14, 17};
  st.pointValues = {0, 1, 2, 4, 8, 16};
  st.seasonBestN = 8;
  st.entryMode = 1;
  st.lastCompetition = 1;
  st.maxCourses = 1000;
}

// Foursomes by handicap, with the tee times of the settings (08:00 AM, every 8 minutes).
std::optional<std::string> groupDemoPlayers(State& s) {
  if (!hcapsort(s, 4, GroupMode::Standard).done) return "The demo players could not be grouped.";
  udfsome(s);
  return std::nullopt;
}

// The statistics of a round, worked out from its hole scores so that the league reads the
// same whatever the seed: a green in regulation and two putts on a hole at par, one putt on a birdie,
// a fairway on a par 4 or 5 within a stroke of par, and a sand save on every other par 3 made in par.
void enterRoundStatistics(PlayerRecord& p, const std::array<Int, 18>& holes, const std::array<Int, 18>& par) {
  int fairways = 0, greens = 0, sand = 0, putts = 0;
  for (std::size_t h = 0; h < 18; ++h) {
    const int over = holes[h] - par[h];
    greens += over <= 0 ? 1 : 0;
    putts += over < 0 ? 1 : 2;
    fairways += par[h] >= 4 && over <= 1 ? 1 : 0;
    sand += par[h] == 3 && over == 0 && h % 2 == 0 ? 1 : 0;
  }
  p.fairwaysHit = static_cast<Int>(fairways);
  p.greensInReg = static_cast<Int>(greens);
  p.sandSaves = static_cast<Int>(sand);
  p.putts = static_cast<Int>(putts);
}

// Draws the player's name until it is one the league does not have yet; when the lists run out (a
// league of thousands), middle initials tell namesakes apart.
void nameUniquely(PlayerRecord& p, Dice& dice, std::set<std::string>& taken) {
  const auto& firsts =
      p.sex == 0 ? std::span<const char* const>(kMenFirst) : std::span<const char* const>(kLadiesFirst);
  std::string first, last;
  for (int tries = 0; tries < 20; ++tries) {
    first = dice.pick(firsts);
    last = dice.pick(kLast);
    if (!taken.contains(last + ", " + first)) break;
  }
  // Middle initials " A" to " Z", then " AA" to " ZZ": enough for the largest tournament.
  for (int n = 0; taken.contains(last + ", " + first); ++n) {
    std::string initials = " ";
    if (n >= 26) initials += static_cast<char>('A' + (n - 26) / 26 % 26);
    initials += static_cast<char>('A' + n % 26);
    if (!taken.contains(last + ", " + first + initials)) first += initials;
  }
  taken.insert(last + ", " + first);
  p.firstName = first;
  p.lastName = last;
}

// Now and then a hole goes far better or worse than a player's game: a holed chip, a ball in the
// water. Without them the field's lowest scores of a hole are nearly always shared, and Skins
// would hardly ever have a winner.
int strokeOfLuck(Dice& dice) {
  const double d = dice.uniform();
  return d < 0.03 ? -1 : d > 0.93 ? 1 : 0;
}

// A round played hole by hole by a player who takes about `strokes` strokes over par: more of
// them on the harder holes.
std::array<Int, 18> playRound(const PlayerRecord& p, int strokes, const CourseRecord& c, Dice& dice) {
  const auto& par = pars(c, p.sex);
  const auto& si = strokeIndexes(c, p.sex);
  std::array<Int, 18> holes{};
  for (std::size_t h = 0; h < 18; ++h) {
    const double expected = strokes / 18.0 + (si[h] > 0 && si[h] <= strokes % 18 ? 0.5 : 0);
    const double noise = dice.uniform() * 2.2 - 1.0;
    holes[h] = static_cast<Int>(
        std::clamp<long>(std::lround(par[h] + expected + noise) + strokeOfLuck(dice), 1, 12));
  }
  return holes;
}

// The league's round robin: each week every player meets the partner of the round on net totals
// (the higher record number as the first of the pair, as the Round Robin grouping places them), and
// the points go to the running totals before the reset moves the round on.
void scoreRobinRound(std::vector<PlayerRecord>& players) {
  if (players.empty()) return;
  const PlayerRecord& first = players.front();
  for (const auto& [lower, higher] : robinPairs(first.robinSize, first.robinRound)) {
    PlayerRecord& a = players[static_cast<std::size_t>(higher - 1)];
    PlayerRecord& b = players[static_cast<std::size_t>(lower - 1)];
    const MatchPoints m = matchPoints(a.netTotal, a.grossTotal > 0, b.netTotal, b.grossTotal > 0);
    a.robinPoints = m.first;
    b.robinPoints = m.second;
    for (PlayerRecord* p : {&a, &b}) {
      p->robinTotal += p->robinPoints;
      p->robinAdded = "Y";
    }
  }
}

// The season so far, a round a week up to last week: most of the league plays each round, which is
// scored for Callaway, Hidden Hole, Quota Points and the round robin and then recorded through the
// reset for the next round (added to the seasonal totals, posted to the handicap histories, cleared).
void playSeason(State& s, std::vector<PlayerRecord>& players, const std::vector<int>& strokes, int rounds,
                const Date& today, Dice& dice) {
  const UpscoreOptions reset{.add = true, .clear = true, .update = true, .season = false};
  const PointsTable points = pointsTable(s.settings);
  for (int k = 0; k < rounds; ++k) {
    const Date day = daysBefore(today, 7 * (rounds - k));
    for (std::size_t i = 0; i < players.size(); ++i) {
      PlayerRecord& p = players[i];
      if (dice.uniform() < 0.1) continue;  // missed this one
      const auto holes = playRound(p, strokes[i], s.course, dice);
      enterRound(p, holes, s.settings, s.course, day);
      enterRoundStatistics(p, holes, pars(s.course, p.sex));
      scoreCallaway(p, s.course);
      if (!p.inCompetition.is("Y")) continue;
      scoreHidden(p, s.settings, s.course);
      p.pointsGross = toInteger(roundPoints(points, p.holeScores, pars(s.course, p.sex)));
      p.pointsNet = toInteger(roundPoints(points, p.netHoleScores, pars(s.course, p.sex)));
    }
    scoreRobinRound(players);
    const int slot = nextRoundSlot(players);
    for (auto& p : players) upscorePlayer(p, slot, reset, s.settings, s.course);
  }
}

}  // namespace

std::optional<std::string> makeDemoLeague(State& s, const DemoOptions& o) {
  if (o.players < 1 || o.players > kMaxPlayers) return "--players takes a number from 1 to 32767";
  if (o.rounds < 0 || o.rounds > 999) return "--rounds takes a number from 0 to 999";
  if (!s.courseFile.writable() || !s.settingsFile.writable()) {
    return "Teebrook cannot write to the data folder " + s.dataFolder.string();
  }
  if (s.courseFile.count() > 0)
    return "The data folder already holds course settings; the demo league needs an empty folder.";
  std::error_code ec;
  if (std::filesystem::exists(s.pathOf(kDemoTournament), ec) &&
      std::filesystem::file_size(s.pathOf(kDemoTournament), ec) > 0) {
    return std::string("The data folder already holds ") + kDemoTournament +
           "; the demo league needs an empty folder.";
  }

  for (std::size_t i = 0; i < kCourses.size(); ++i) {
    s.course = courseOf(kCourses[i]);
    if (!writeCourse(s, static_cast<int>(i) + 1)) return s.courseFile.error();
  }
  s.courseCount = s.courseFile.count();
  s.currentCourse = 2;
  readCourse(s, s.currentCourse);
  const CourseSpec& course = kCourses[1];

  fillSettings(s.settings);
  if (!writeSettings(s)) return s.settingsFile.error();
  Dice dice(s.platform.random);
  const Date today = s.platform.clock.today();
  std::vector<PlayerRecord> players(static_cast<std::size_t>(o.players));
  std::vector<int> strokes(players.size());  // each player's strokes over par on this course
  std::set<std::string> names;
  for (int i = 0; i < o.players; ++i) {
    PlayerRecord& p = players[static_cast<std::size_t>(i)];
    p.sex = static_cast<Int>(dice.uniform() < 0.25 ? 1 : 0);
    nameUniquely(p, dice, names);
    const Town& town = kTowns[static_cast<std::size_t>(dice.between(0, kTowns.size() - 1))];
    p.street = std::to_string(dice.between(10, 9899)) + " " + dice.pick(kStreets);
    p.cityStateProv = town.city;
    p.zipCode = town.zip;
    p.phone = std::string(town.area) + "-555-0" + std::to_string(dice.between(100, 999));
    p.homeCourse = "TEEBROOK CC";
    p.inCompetition = dice.uniform() < 0.95 ? "Y" : "N";
    p.courseNumber = static_cast<Int>(s.currentCourse);
    // The index a player comes with; the season's postings take over once five scores are in.
    const double ability = (p.sex == 0 ? 1.0 : 4.0) + 26.0 * std::pow(dice.uniform(), 1.3);
    const int slope = p.sex == 0 ? course.menSlope : course.ladiesSlope;
    p.handicapIndex = static_cast<Single>(std::round(ability * 10) / 10);
    p.handicap = courseHandicap(p.handicapIndex, slope);
    p.escLimit = 10;
    strokes[static_cast<std::size_t>(i)] = p.handicap;
    p.flight = 1;
    // The whole league plays the round robin (an odd player out sits it out), from its first round.
    p.robinSize = static_cast<Int>(o.players - o.players % 2);
    p.robinRound = 1;
  }
  playSeason(s, players, strokes, o.rounds, today, dice);

  RecordFile file;
  if (!file.open(s.pathOf(kDemoTournament), kPlayerLength) || !file.writeRun(1, encodeAll(players))) {
    return file.error();
  }
  file.close();

  // Three flights by Auto Set, and this week's round for most of the league.
  if (!openTournamentFile(s, kDemoTournament).ok) return s.tournamentFile.error();
  bldidx(s);
  autoSetFlights(s, 3);
  if (auto failed = groupDemoPlayers(s)) return failed;
  players = readPlayers(s);
  std::vector<bool> played(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    if (dice.uniform() < 0.15) continue;  // not out this week
    const auto holes = playRound(p, strokes[i], s.course, dice);
    enterRound(p, holes, s.settings, s.course, today);
    enterRoundStatistics(p, holes, pars(s.course, p.sex));
    played[i] = true;
  }
  if (!writeChangedRecords(s.tournamentFile, players, played)) return s.tournamentFile.error();
  rebuildTotalOrders(s);
  return std::nullopt;
}

}  // namespace teebrook
