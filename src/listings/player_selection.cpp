/*
 * Turns a sequence of record numbers into the ones a selection takes, and gives the plain record
 * order 1 to n.
 */
#include "listings/player_selection.h"

#include <algorithm>
#include <numeric>

#include "results/report_output.h"

namespace teebrook {

std::vector<int> selectPlayers(const std::vector<PlayerRecord>& players, const std::vector<int>& sequence,
                               const PlayerSelection& selection, bool unflightedLast) {
  std::vector<int> taken;
  for (int record : sequence) {
    const PlayerRecord* p = recordOf(players, record);
    // Records for which recordOf gives null are skipped before any case is tested.
    if (!p) continue;
    switch (selection.which) {
      case Which::Flight:
        if (p->flight == selection.flight) taken.push_back(record);
        break;
      case Which::SinglePlayer:
        if (record == selection.player) taken.push_back(record);
        break;
      case Which::All:
        taken.push_back(record);
        break;
      case Which::AllFlights:
        if (p->flight >= 1 || unflightedLast) taken.push_back(record);
        break;
    }
  }
  if (selection.which == Which::AllFlights) {
    // Flight by flight in one stable sort, each flight keeping the sequence's order.
    const auto rank = [&](int record) {
      const int f = players[static_cast<std::size_t>(record - 1)].flight;
      // Flight 0 and negative flights share this rank: taken records with flights 2, 0, 1 come out
      // as the flight-1 record, the flight-2 record, then the unflighted one.
      return f >= 1 ? f : 32768;  // no flight: after the highest
    };
    std::stable_sort(taken.begin(), taken.end(), [&](int a, int b) { return rank(a) < rank(b); });
  }
  return taken;
}

std::vector<int> recordOrder(const std::vector<PlayerRecord>& players) {
  std::vector<int> records(players.size());
  // Record numbers start at 1, matching the record - 1 indexing used with them.
  std::iota(records.begin(), records.end(), 1);
  return records;
}

}  // namespace teebrook
