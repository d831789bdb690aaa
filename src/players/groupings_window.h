#pragma once
// The groupings window `grps`: "Player Groupings".
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "data/state.h"
#include "players/groupings_form.h"
#include "results/results_window.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class GroupingsWindow : public QWidget {
  Q_OBJECT
 public:
  // mainTag is the main window's tag: "GRP" while the group list is on the display grid.
  GroupingsWindow(State& state, Resizer& resizer, std::string& mainTag);
  GroupingsForm& form() { return form_; }
  WindowChannel& channel() { return channel_; }
  WindowFrame* frame() const { return frame_; }
  std::optional<std::string> tipText(int n) const;
  // Opening: the form loads afresh each time.
  void open();

 signals:
  // The window was left, and what it changed is in the slot lists: the main window shows again.
  void left();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showForm();
  void groupList(bool printer);

  State& state_;
  std::string& mainTag_;
  GroupingsForm form_;
  WindowChannel channel_;
  WindowFrame* frame_;
  QListWidget* list_;
  QTableWidget* grid_;
  QLabel *teeTime_, *interval_, *shownGroup_, *groupSize_, *men_, *ladies_;
  std::array<QLabel*, 4> labels_{};  // Label1(0..3): "Lad", "Men", "Total", "Round"
  QComboBox *method_, *mode_;
  QLineEdit *total_, *round_;
  std::vector<std::string> shownList_;  // the entries List1 holds
  bool exiting_ = false;
  bool showing_ = false;
};

}  // namespace teebrook
