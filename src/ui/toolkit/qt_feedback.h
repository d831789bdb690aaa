#pragma once
// Message boxes, questions, beep, busy pointer and the tip window for the core.
#include <QMessageBox>
#include <QWidget>
#include <memory>

#include "data/platform.h"
#include "ui/toolkit/tip_window.h"

namespace teebrook {

// The message box of a message or a question: its text in the body (the title when there is no text),
// wide enough to show its title, and the safe answer as the default of a question with the error
// icon (a deletion).
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& title, Icon icon,
                                            Buttons buttons, QWidget* parent);

class QtFeedback final : public Feedback {
 public:
  void message(const std::string& text, const std::string& title, Icon icon) override;
  Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;
  void beep() override;
  void busy(bool on) override;
  void tip(const std::string& text) override;
  TipWindow& tipWindow() { return tipWindow_; }

 private:
  int busyDepth_ = 0;
  TipWindow tipWindow_;
};

}  // namespace teebrook
