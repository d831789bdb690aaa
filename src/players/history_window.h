#pragma once
// The history window `hcpp`: "Display/Edit Scores and Handicaps".
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <array>

#include "data/state.h"
#include "players/score_history.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class HistoryWindow : public QWidget {
  Q_OBJECT
 public:
  HistoryWindow(State& state, Resizer& resizer);
  HistoryForm& form() { return form_; }
  WindowFrame* frame() const { return frame_; }
  // Opening: the list of every player, nobody chosen yet.
  void open();
  // The grid's columns, widths, row heights and alignment.
  void setgrid();
  // Empties rows 1 to 20.
  void clrgrd();

 signals:
  // A player's record was written by an edit.
  void playerWritten(int record);

 private:
  void showForm();
  void edit();

  State& state_;
  HistoryForm form_;
  WindowFrame* frame_;
  QComboBox* players_;
  QTableWidget* grid_;
  std::array<QLabel*, 4> values_{};    // SSPanel3(0..3)
  std::array<QLineEdit*, 2> boxes_{};  // Text1(0), Text1(1)
};

}  // namespace teebrook
