#pragma once
// The selection window `tsel`: "Selection", the choices of player listings, labels and the handicap
// and statistics report.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "data/state.h"
#include "listings/selection_form.h"
#include "results/results_window.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class SelectionWindow : public QWidget {
  Q_OBJECT
 public:
  SelectionWindow(State& state, Resizer& resizer);
  SelectionForm& form() { return form_; }
  WindowChannel& channel() { return channel_; }
  WindowFrame* frame() const { return frame_; }
  std::optional<std::string> tipText(int n) const;

  // Opening from the main window; its tag says which mode ("AL" or "HAN").
  void open(const std::string& mainTag);
  void continueOn();

 signals:
  // The main window hides once the output starts and shows again when this window is left.
  void hideMain();

 private:
  void showForm();

  State& state_;
  SelectionForm form_;
  WindowChannel channel_;
  WindowFrame* frame_;
  QComboBox *combo1_, *combo2_, *combo3_, *combo4_;
  QGroupBox *flightPanel_, *outputPanel_;
  QWidget* playerPanel_;
  QLineEdit *text1_, *text2_;
  QRadioButton *display_, *print_;
  QCheckBox* double_;
  QLabel* sizesLabel_;
  bool loading_ = false;
};

}  // namespace teebrook
