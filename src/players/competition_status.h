#pragma once
// Reversing the competition status of many players at once (the window `pgm` without its widgets):
// the players in (or out of) competition are listed, the user picks some into the reverse list,
// and saving turns each picked player's inCompetition flag the other way.
#include <string>
#include <vector>

#include "data/state.h"

namespace teebrook {

inline constexpr const char* kStatusListHeading = "Player Name/Gross";

// The list entry of a player: the first ten letters of the last name, the first name, the gross
// of the round (blank when there is none) and the record number in the last five characters.
std::string statusEntry(const PlayerRecord& p, int record);

// Turns the flag of each record: "Y" becomes "N", anything else (also a blank) becomes "Y". Every
// record is checked first, so a number that is not a player of the file changes nothing. The
// records are read once and written in one go. The error says why nothing was changed.
bool reverseCompetitionStatus(State& s, const std::vector<int>& records, std::string& error);

class CompetitionStatusForm {
 public:
  enum class Shown { Neither, In, Out };

  explicit CompetitionStatusForm(State& state) : s_(state) {}

  std::vector<std::string> players;  // List1: the heading line, then one entry per player
  std::vector<std::string> reverse;  // List2: the players picked for the change
  std::string countText;             // Label2
  Shown shown = Shown::Neither;

  // Opening: nothing is listed until one of the display buttons is pressed.
  void open();
  void displayIn();   // "Display &In"
  void displayOut();  // "Display &Out"
  void redoList();    // "&Redo List": both lists afresh, nothing picked
  // Clicking (or Enter on) an entry of List1 moves it to the end of the reverse list.
  void pick(int index);
  // Clicking an entry of List2 takes it off the reverse list; it comes back only with a new list.
  void unpick(int index);
  // "&Save ": turns the picked players' flags, then lists afresh. False when the change could not
  // be written (the user was told).
  bool save();
  int count() const { return static_cast<int>(reverse.size()); }

 private:
  void fill();
  State& s_;
};

}  // namespace teebrook
