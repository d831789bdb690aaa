#pragma once
// The selection window without its widgets: the choices of player listings, labels and the handicap
// report, the rules that show and hide its boxes, its refusals, and "&Continue".
#include <string>
#include <vector>

#include "data/state.h"
#include "results/report_output.h"

namespace teebrook {

class SelectionForm {
 public:
  explicit SelectionForm(State& state) : s_(state) {}

  // Opening from the main window: "HAN" for the handicap and statistics report, "AL" (or anything
  // else) for listings and labels. Both lists start at their first entry.
  void open(const std::string& mainTag);
  bool handicapMode() const { return han_; }
  int helpTopic() const { return han_ ? 230 : 250; }

  // The entries of Combo1 (which players), Combo2 (what) and Combo3 (label sizes).
  std::vector<std::string> whichEntries() const;
  std::vector<std::string> whatEntries() const;
  static std::vector<std::string> stockEntries();

  void chooseWhich(int index);
  void chooseWhat(int index);
  // "&Display" (true) or "&Print"; a label run stays on the printer.
  void chooseDisplay(bool display);
  // Leaving the player search: the players whose last names begin with its letters.
  void findPlayers();
  // Choosing one of them puts its record number into the search box.
  void choosePlayer(int index);

  int which = 0;                     // Combo1
  int what = 0;                      // Combo2
  int stock = 0;                     // Combo3
  std::string flightText;            // Text2
  std::string playerText;            // Text1
  std::vector<std::string> players;  // Combo4
  bool display = true;               // opt1 "&Display", else opt2 "&Print"
  bool doubleSpace = false;          // chk2 ticked

  bool flightShown() const { return which == 0; }
  bool playerShown() const { return which == 2 && (han_ || what == 3); }
  bool displayShown() const { return !han_; }
  bool labelSizesShown() const { return labels(); }
  bool doubleSpaceShown() const { return !han_ && !display && !labels() && which != 2; }

  // "&Continue": false when it refused (a message or a beep) or had nothing to print.
  bool continueOn(ReportChannel& channel);
  // The refusals alone, for a window that must close before the handicap report prints.
  bool accepts();
  // Runs the chosen output; false when labels were asked for and no player gets one (a beep).
  bool run(ReportChannel& channel);

 private:
  bool labels() const { return !han_ && what >= 2; }
  int flight() const;
  int player() const;
  State& s_;
  bool han_ = false;
};

}  // namespace teebrook
