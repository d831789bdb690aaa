#pragma once
// Posting rounds to the handicap history, and the reset for the next round or season.
#include <string>
#include <vector>

#include "data/state.h"

namespace teebrook {

// Posts one player's round to the 20-round history (`posthcp("A")`): equitable stroke control,
// grouped nines, the differential, and with calcHandicaps "Y" the index, handicap and per-hole limit.
// Works on the record only; the caller writes it.
void posthcp(PlayerRecord& p, const SettingsRecord& s, const CourseRecord& c);

// After a row of the history was edited: the index from the best differentials (capped at 36.4 for
// men, 40.4 for ladies) and the handicap from it, when five scores are posted.
void recomputeIndex(PlayerRecord& p, const CourseRecord& c);

// The player's handicap changed: works out the net hole scores and net total again, writes the
// working player as record n and sorts netOrder again (`rerank`).
bool rerank(State& s, int record);
// The net hole scores and net total of a player after a handicap change, in memory only.
void rerankScores(PlayerRecord& p, const CourseRecord& c);

struct UpscoreOptions {
  bool add = false;     // A: add to the multi-round (seasonal) totals
  bool clear = false;   // C: clear all current scores
  bool update = false;  // U: post the scores to the handicap histories before clearing
  bool season = false;  // S: clear the seasonal totals
};

// The slot of the round being recorded: the highest roundsRecorded of all players, so that every
// player's round goes into the same slot and a player who missed rounds has 0 in those.
int nextRoundSlot(const std::vector<PlayerRecord>& players);

// One player's part of the reset: A, C and S in that order, the round going into slot r.
void upscorePlayer(PlayerRecord& p, int r, const UpscoreOptions& o, const SettingsRecord& settings,
                   const CourseRecord& course);

// The reset for the next round (`upscore`): A, C and S in that order for every player, in record
// order. Beeps and changes nothing when the tournament has no players. A snapshot of the data files
// is taken first. Returns false when the file could not be read or written (the user is told; a
// player whose record cannot be read is never written over), or when no snapshot could be taken
// and the user would not go on without one.
bool upscore(State& s, const UpscoreOptions& o);

}  // namespace teebrook
