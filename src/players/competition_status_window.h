#pragma once
// The competition status window `pgm`: "Reverses the Competition Status of Players".
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "data/state.h"
#include "players/competition_status.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class CompetitionStatusWindow : public QWidget {
  Q_OBJECT
 public:
  CompetitionStatusWindow(State& state, Resizer& resizer);
  CompetitionStatusForm& form() { return form_; }
  WindowFrame* frame() const { return frame_; }
  std::optional<std::string> tipText(int n) const;
  void open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Both lists and the count afresh from the form.
  void showLists();
  void pick(int row);

  State& state_;
  CompetitionStatusForm form_;
  WindowFrame* frame_;
  QListWidget* list1_;
  QListWidget* list2_;
  QLabel* count_;
};

}  // namespace teebrook
