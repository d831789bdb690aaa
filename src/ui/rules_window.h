#pragma once
// The rules of golf window `Rule`: "Golf Rules and Penalties".
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "data/state.h"
#include "ui/rules_of_golf.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class RulesWindow : public QWidget {
  Q_OBJECT
 public:
  RulesWindow(State& state, Resizer& resizer);
  RulesForm& form() { return form_; }
  WindowFrame* frame() const { return frame_; }
  std::optional<std::string> tipText(int n) const;
  // Opening: the first category, the list with the focus.
  void open();
  // Shows category n (`spsel`).
  void spsel(int n);

 private:
  void showCategory();

  RulesForm form_;
  WindowFrame* frame_;
  QLabel* title_;
  QListWidget* list_;
};

}  // namespace teebrook
