#include "players/groupings.h"

#include <algorithm>
#include <array>

#include "data/utilities.h"

namespace teebrook {
namespace {

// The fields a grouping may change.
struct GroupFields {
  Int slot = 0, number = 0, position = 0, robinSize = 0, robinRound = 0;
  bool operator==(const GroupFields&) const = default;
};
GroupFields fieldsOf(const PlayerRecord& p) {
  return {p.groupSlot, p.groupNumber, p.groupPosition, p.robinSize, p.robinRound};
}

// Every player of the open tournament, read at once, and his group fields as they were read.
struct Field {
  std::vector<PlayerRecord> players;
  std::vector<GroupFields> before;

  int size() const { return static_cast<int>(players.size()); }
  PlayerRecord& operator[](int record) { return players[static_cast<std::size_t>(record - 1)]; }
  bool competing(int record) const {
    return players[static_cast<std::size_t>(record - 1)].inCompetition.is("Y");
  }
};

bool readField(State& s, Field& f) {
  std::span<const std::uint8_t> bytes;
  if (!s.tournamentFile.view(bytes)) {
    s.platform.feedback.message("The players could not be read: " + s.tournamentFile.error(), "Attention",
                                Icon::Warning);
    return false;
  }
  // The players decoded when the file was opened, unless it changed since.
  f.players = readPlayers(s);
  s.playerCount = f.size();
  f.before.reserve(f.players.size());
  for (const PlayerRecord& p : f.players) f.before.push_back(fieldsOf(p));
  return true;
}

// The methods need two players at least; with fewer the computer beeps.
bool readTwoOrMore(State& s, Field& f) {
  if (!readField(s, f)) return false;
  if (f.size() >= 2) return true;
  s.platform.feedback.beep();
  return false;
}

// Writes the records whose group fields changed, in one go.
bool writeField(State& s, const Field& f) {
  std::vector<bool> changed(f.players.size());
  bool any = false;
  for (std::size_t i = 0; i < f.players.size(); ++i) {
    changed[i] = fieldsOf(f.players[i]) != f.before[i];
    any = any || changed[i];
  }
  if (!any || writeChangedRecords(s.tournamentFile, f.players, changed)) return true;
  s.platform.feedback.message("The groups could not be saved: " + s.tournamentFile.error(), "Attention",
                              Icon::Warning);
  return false;
}

struct BusyPointer {
  explicit BusyPointer(Feedback& f) : feedback(f) { feedback.busy(true); }
  ~BusyPointer() { feedback.busy(false); }
  Feedback& feedback;
};

void setGroup(PlayerRecord& p, int group, int position) {
  p.groupSlot = toInteger(groupSlotOf(group, position));
  p.groupNumber = toInteger(group);
  p.groupPosition = toInteger(position);
}

// The clearing pass of the methods leaves groupPosition as it was.
void ungroup(PlayerRecord& p) {
  p.groupSlot = 0;
  p.groupNumber = 0;
}

// The slot lists as a method fills them, entry by entry.
struct SlotLists {
  std::vector<int> slots, records;
  void add(int slot, int record) {
    slots.push_back(slot);
    records.push_back(record);
  }
};

// Positions filled one after another, group after group.
struct Positions {
  int size;
  int group = 1;
  int filled = 0;
  // The position of the next place; the group moves on when it is full.
  std::pair<int, int> next() {
    const int position = filled + 1;
    const std::pair<int, int> at{group, position};
    if (position >= size) {
      ++group;
      filled = 0;
    } else {
      filled = position;
    }
    return at;
  }
};

// Writes the records, then takes the slot lists and groupCount; nothing changes when the write fails.
GroupOutcome finish(State& s, const Field& f, SlotLists&& lists, int groupCount, int lastGroup) {
  if (!writeField(s, f)) return {};
  s.slotList = std::move(lists.slots);
  s.slotRecords = std::move(lists.records);
  s.settings.groupCount = toInteger(groupCount);
  saveSettings(s);
  return {true, lastGroup};
}

// The common frame of hcapsort, randsort and scorsort: every group is cleared, then the competing
// players of the order fill the positions group after group. Man/Lady mode takes a man and a lady
// in turn, each in the order, and stops where either runs out.
GroupOutcome groupInOrder(State& s, Field& f, const std::vector<int>& order, int size, GroupMode mode) {
  for (PlayerRecord& p : f.players) ungroup(p);
  SlotLists lists;
  Positions at{size};
  const auto place = [&](int record) {
    const auto [group, position] = at.next();
    setGroup(f[record], group, position);
    lists.add(groupSlotOf(group, position), record);
  };
  if (mode == GroupMode::Standard) {
    for (int record : order) {
      if (f.competing(record)) {
        place(record);
      } else {
        lists.add(0, 0);
      }
    }
  } else {
    std::vector<int> men, ladies;
    for (int record : order) {
      if (f.competing(record)) (f[record].sex == 0 ? men : ladies).push_back(record);
    }
    for (std::size_t m = 0;; ++m) {
      const std::vector<int>& from = m % 2 == 0 ? men : ladies;
      if (m / 2 >= from.size()) break;
      place(from[m / 2]);
    }
  }
  return finish(s, f, std::move(lists), at.group, at.group - 1);
}

}  // namespace

int teeOffTime(int group, double interval, int startTime) {
  return static_cast<int>(roundHalfEven((group - 1) * interval + 0.01 + startTime));
}

void teeTimeDefaults(SettingsRecord& st) {
  if (st.startTime == 0) st.startTime = 360;
  if (st.teeInterval == 0) st.teeInterval = 7.5f;
}

int highestShownGroup(int playerCount) {
  return static_cast<int>(roundHalfEven((playerCount + 1) / 2.0));
}

void udfsome(State& s) {
  const std::vector<PlayerRecord>& players = currentPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  if (players.empty()) return;
  BusyPointer busy(s.platform.feedback);
  GroupTally tally;
  for (std::size_t i = 0; i < players.size(); ++i) tally.add(players[i], static_cast<int>(i) + 1);
  tally.store(s);
  saveSettings(s);
}

namespace {

// Reads one record to change its group fields; a record that cannot be read is not written.
bool readForChange(State& s, int record) {
  if (readPlayer(s, record)) return true;
  s.platform.feedback.message(
      "Player " + std::to_string(record) + " could not be read from " + s.tournamentPath + ".", "Attention",
      Icon::Warning);
  return false;
}

bool writeChanged(State& s, int record) {
  if (writePlayer(s, record)) return true;
  s.platform.feedback.message("The player's group could not be saved: " + s.tournamentFile.error(),
                              "Attention", Icon::Warning);
  return false;
}

}  // namespace

bool placePlayer(State& s, int record, int group, int position) {
  if (!readForChange(s, record)) return false;
  setGroup(s.player, group, position);
  if (!writeChanged(s, record)) return false;
  udfsome(s);
  return true;
}

bool removePlayer(State& s, int record) {
  if (!readForChange(s, record)) return false;
  s.player.groupSlot = s.player.groupNumber = s.player.groupPosition = 0;
  if (!writeChanged(s, record)) return false;
  for (std::size_t i = 0; i < s.slotRecords.size() && i < s.slotList.size(); ++i) {
    if (s.slotRecords[i] == record) s.slotList[i] = s.slotRecords[i] = 0;
  }
  return true;
}

int firstFreePosition(const State& s, int group) {
  std::array<bool, 4> taken{};
  for (std::size_t i = 0; i < s.slotList.size() && i < s.slotRecords.size(); ++i) {
    const int position = s.slotList[i] - groupSlotOf(group, 0);
    if (position >= 1 && position <= 4 && s.slotRecords[i] > 0)
      taken[static_cast<std::size_t>(position - 1)] = true;
  }
  for (int p = 1; p <= 4; ++p) {
    if (!taken[static_cast<std::size_t>(p - 1)]) return p;
  }
  return 0;
}

bool clearAllGroups(State& s) {
  Field f;
  if (!readField(s, f)) return false;
  BusyPointer busy(s.platform.feedback);
  for (PlayerRecord& p : f.players) p.groupSlot = p.groupNumber = p.groupPosition = p.robinSize = 0;
  if (!writeField(s, f)) return false;
  s.slotList.clear();
  s.slotRecords.clear();
  return true;
}

GroupOutcome hcapsort(State& s, int size, GroupMode mode) {
  Field f;
  if (!readTwoOrMore(s, f)) return {};
  BusyPointer busy(s.platform.feedback);
  std::vector<int> order;
  order.reserve(s.handicapOrder.size());
  for (const auto& e : s.handicapOrder) {
    if (e.record >= 1 && e.record <= f.size()) order.push_back(e.record);
  }
  return groupInOrder(s, f, order, size, mode);
}

GroupOutcome randsort(State& s, int size, GroupMode mode) {
  Field f;
  if (!readTwoOrMore(s, f)) return {};
  BusyPointer busy(s.platform.feedback);
  return groupInOrder(s, f, shuffledRecords(s.platform.random, f.size()), size, mode);
}

GroupOutcome scorsort(State& s, char order, int size, GroupMode mode) {
  Field f;
  if (!readTwoOrMore(s, f)) return {};
  // (season total rounded, record) of the players with multiple-round scores, in record order.
  std::vector<std::pair<double, int>> keyed;
  for (int r = 1; r <= f.size(); ++r) {
    if (f[r].seasonGross > 0) keyed.emplace_back(roundHalfEven(f[r].seasonGross), r);
  }
  // Refused before anything is cleared, so the groups stay as they were.
  if (keyed.size() < 2) {
    s.platform.feedback.message("No Multiple Round Scores Saved", "Attention", Icon::Warning);
    return {};
  }
  BusyPointer busy(s.platform.feedback);
  const bool descending = order == 'D';
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    return descending ? a.first > b.first : a.first < b.first;
  });
  std::vector<int> records;
  records.reserve(keyed.size());
  for (const auto& k : keyed) records.push_back(k.second);
  return groupInOrder(s, f, records, size, mode);
}

std::vector<std::pair<int, int>> robinPairs(int size, int round) {
  std::vector<std::pair<int, int>> pairs;
  const int n = size - size % 2;
  if (n < 2) return pairs;
  // Records i and j below n meet when i + j leaves the remainder of round + 1 modulo n - 1; the one
  // record whose double leaves that remainder meets record n.
  const int m = n - 1;
  const int c = ((round + 1) % m + m) % m;
  for (int i = 1; i < n; ++i) {
    int j = (2 * i) % m == c ? n : ((c - i) % m + m) % m;
    if (j == 0) j = m;
    if (i < j) pairs.emplace_back(i, j);
  }
  return pairs;
}

GroupOutcome robsort(State& s, int robinSize, int robinRound) {
  Field f;
  if (!readTwoOrMore(s, f)) return {};
  BusyPointer busy(s.platform.feedback);
  for (PlayerRecord& p : f.players) {
    p.robinSize = toInteger(robinSize);
    p.robinRound = toInteger(robinRound);
    ungroup(p);
  }
  // A robinSize larger than the file (a player deleted since) pairs only the records there are;
  // the partner of a missing record sits the round out.
  SlotLists lists;
  int k = 0;
  for (const auto& [lower, higher] : robinPairs(robinSize, robinRound)) {
    if (higher > f.size()) continue;
    ++k;
    setGroup(f[higher], k, 1);
    setGroup(f[lower], k, 2);
    lists.add(groupSlotOf(k, 1), higher);
    lists.add(groupSlotOf(k, 2), lower);
  }
  return finish(s, f, std::move(lists), k + 1, k);
}

GroupOutcome rflight(State& s, int size) {
  Field f;
  if (!readTwoOrMore(s, f)) return {};
  int highest = 0;
  for (const PlayerRecord& p : f.players) highest = std::max<int>(highest, p.flight);
  // Refused before anything is cleared, so the groups stay as they were.
  if (highest != size) {
    s.platform.feedback.message("Number of flights does not agree with number in group", "Attention",
                                Icon::Warning);
    return {};
  }
  BusyPointer busy(s.platform.feedback);
  for (PlayerRecord& p : f.players) ungroup(p);
  std::array<std::vector<int>, 4> flights;
  for (int record : shuffledRecords(s.platform.random, f.size())) {
    const int flight = f[record].flight;
    if (f.competing(record) && flight >= 1 && flight <= 4)
      flights[static_cast<std::size_t>(flight - 1)].push_back(record);
  }
  // Flight 1, 2, 3, 4, 1, 2, ... in turn, passing over a flight that is used up.
  std::vector<int> mixed;
  mixed.reserve(static_cast<std::size_t>(f.size()));
  for (std::size_t k = 0;; ++k) {
    bool any = false;
    for (const auto& flight : flights) {
      if (k < flight.size()) {
        mixed.push_back(flight[k]);
        any = true;
      }
    }
    if (!any) break;
  }
  // Every record is a place; the places after the mixed order stay empty but still count.
  SlotLists lists;
  Positions at{size};
  for (int r = 0; r < f.size(); ++r) {
    const auto [group, position] = at.next();
    const int record = r < static_cast<int>(mixed.size()) ? mixed[static_cast<std::size_t>(r)] : 0;
    if (record > 0) setGroup(f[record], group, position);
    lists.add(groupSlotOf(group, position), record);
  }
  return finish(s, f, std::move(lists), at.group, at.group - 1);
}

GroupOutcome runGroupMethod(State& s, const GroupRequest& r) {
  const int size = r.mode == GroupMode::ManLady && r.size == 3 ? 4 : r.size;
  switch (r.method) {
    case GroupMethod::Handicap:
      return hcapsort(s, size, r.mode);
    case GroupMethod::Random:
      return randsort(s, size, r.mode);
    case GroupMethod::RoundRobin:
      return robsort(s, r.robinSize, r.robinRound);
    case GroupMethod::MultiAscending:
      return scorsort(s, 'A', size, r.mode);
    case GroupMethod::MultiDescending:
      return scorsort(s, 'D', size, r.mode);
    case GroupMethod::MixedFlight:
      return rflight(s, size);
  }
  return {};
}

std::vector<int> shuffledRecords(Random& random, int n) {
  std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  for (int i = n - 1; i > 0; --i) {
    // A place among 0..i, each equally likely; the guard keeps a draw of exactly 1 inside.
    const int j = std::min(i, static_cast<int>(random.next() * (i + 1)));
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  return order;
}

}  // namespace teebrook
