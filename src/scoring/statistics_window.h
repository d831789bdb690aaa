#pragma once
// The statistics window `Stat`: "Statistics", the four totals of the round of the player selected
// in score entry.
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "data/state.h"
#include "scoring/round_statistics.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class StatisticsWindow : public QWidget {
  Q_OBJECT
 public:
  StatisticsWindow(State& state, Resizer& resizer);
  StatisticsForm& form() { return form_; }
  WindowFrame* frame() const { return frame_; }
  // Opens for a player; false (nothing shown) when his record cannot be read.
  bool open(int record);

 private:
  void save();

  StatisticsForm form_;
  WindowFrame* frame_;
  std::array<QLineEdit*, 4> boxes_{};
};

}  // namespace teebrook
