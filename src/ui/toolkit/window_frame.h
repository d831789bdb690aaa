#pragma once
// What every window of the program has besides its controls, attached to it: the design size in
// twips with proportional resizing, a minimum size, the size and place it opens at, Esc to close,
// F1 and the right mouse button for its help topic, the status line with its tips, the keyboard
// (tab order, Enter on a button, the value of the focused box taken before a command), and list
// entries without their record numbers.
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

#include "data/state.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/status_line.h"

namespace teebrook {

class WindowFrame : public QObject {
  Q_OBJECT
 public:
  struct Options {
    QWidget* area =
        nullptr;  // where the controls lie (a main window's central widget); the window itself by default
    bool escCloses = true;        // the main window is left with Exit, not Esc
    int f1Topic = -1;             // the help topic of F1 when it differs from the right mouse button's
    bool showTournament = false;  // the title names the open tournament (the program's main window)
  };
  WindowFrame(QWidget* window, State& state, Resizer& resizer, long designWidth, long designHeight,
              int helpTopic);
  WindowFrame(QWidget* window, State& state, Resizer& resizer, long designWidth, long designHeight,
              int helpTopic, Options options);

  // The status line at the bottom edge, with the window's tip texts.
  StatusLine* addStatusLine(const QString& panelName, TipSelector::TextOf tips);
  // Call when every control is placed: the design size becomes the 100 % reference, the tab order
  // follows the layout, and the window takes the size it opens at.
  void finish();
  // Puts the window where the user left it last, or else in the middle of the screen.
  void centre();
  QLabel* statusPanel() const { return panel_; }
  // A window opened for different purposes may have a help topic for each.
  void setHelpTopic(int topic) { helpTopic_ = topic; }
  StatusLine* statusLine() const { return status_; }

  // Asked when the window is closed by its close box or a command, not by Esc: false keeps it open
  // (a window with unsaved entries asks whether to save them).
  void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }
  // Esc: closes the window without saving and without a question.
  void discard();
  bool discarding() const { return discarding_; }
  // Takes the value of the focused box as if the user had left it, and gives it the focus back.
  void commitFocusedBox();
  // Names the open tournament in the title (when the window shows it); call it when the tournament
  // changes.
  void refreshTitle();

 signals:
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setUpKeyboard();
  void rememberPlacement();
  QSize designPixels() const;

  QWidget* window_;
  State& state_;
  Resizer& resizer_;
  long designWidth_, designHeight_;
  int helpTopic_;
  Options options_;
  QWidget* area_;
  QLabel* panel_ = nullptr;
  StatusLine* status_ = nullptr;
  std::function<bool()> closeCheck_;
  QString baseTitle_;
  bool settingTitle_ = false;
  bool ready_ = false;
  bool discarding_ = false;
  bool placed_ = false;
};

// The fixed-pitch font of the player and course lists ("Fixedsys" 9, or the nearest fixed face).
QFont listFont();

// A line edit that selects its whole text when it gets the focus, so that typing replaces it.
void selectAllOnFocus(QWidget* box);
// Runs f each time the widget loses the focus.
void onFocusOut(QWidget* w, std::function<void()> f);

}  // namespace teebrook
