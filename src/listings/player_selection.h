#pragma once
// Which players a listing, a label run or the handicap report takes: the first list of the
// selection window.
#include <vector>

#include "data/records.h"
#include "data/state.h"

namespace teebrook {

enum class Which { Flight, All, SinglePlayer, AllFlights };

struct PlayerSelection {
  Which which = Which::All;
  int flight = 0;  // "Sort by Flight"
  int player = 0;  // record number for "Single Player"
};

// The record numbers of an index, in its order.
template <class K>
std::vector<int> recordsOf(const std::vector<IndexEntry<K>>& order) {
  std::vector<int> records;
  records.reserve(order.size());
  for (const auto& e : order) records.push_back(e.record);
  return records;
}

// The records that the selection takes from a sequence of records, keeping its order. "All Flights"
// takes flight 1 first, then flight 2 and so on up to the highest flight; players without a flight
// follow them when unflightedLast is set, and are left out otherwise. Records that do not exist
// are passed over.
std::vector<int> selectPlayers(const std::vector<PlayerRecord>& players, const std::vector<int>& sequence,
                               const PlayerSelection& selection, bool unflightedLast = false);

// 1, 2, ... n: the records in record order.
std::vector<int> recordOrder(const std::vector<PlayerRecord>& players);

}  // namespace teebrook
