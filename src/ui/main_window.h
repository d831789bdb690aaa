#pragma once
// The main window `scor`: the score entry screen, home of every command.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "data/state.h"
#include "scoring/score_entry.h"
#include "ui/main_commands.h"
#include "ui/player_list_model.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/status_line.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class BackupWindow;
class CompetitionStatusWindow;
class CourseWindow;
class GroupingsWindow;
class GraphWindow;
class HistoryWindow;
class ResultsWindow;
class RosterWindow;
class RulesWindow;
class SelectionWindow;
class SettingsWindow;
class StatisticsWindow;
class TournamentFileWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The design size of the score entry area, in twips.
  static constexpr long kDesignWidth = 8295, kDesignHeight = 4215;

  MainWindow(State& state, Resizer& resizer, QWidget* parent = nullptr);

  // The short text that the windows opened from here read to learn why they were opened.
  const std::string& tag() const { return tag_; }
  ScoreEntry& entry() { return entry_; }
  StatusLine* statusLine() const { return status_; }

  // Refreshes the names, the visibility of the commands and the player list (each activation).
  void activateForm();
  // Runs a command as its menu entry or button does.
  void runCommand(MainCommand command);
  // Exit: asks "Save Score?" for a score being typed, then shuts down.
  void endit();
  WindowFrame* frame() const { return frame_; }
  // Opens the demo league from the first-start panel; the button shows only when it is set.
  void setOpenDemo(std::function<void()> openDemo);

  // The status tip of a number.
  std::optional<std::string> tipText(int n) const;

  // The windows opened from here, once they have been opened.
  TournamentFileWindow* tournamentFileWindow() const { return tfil_.get(); }
  SettingsWindow* settingsWindow() const { return dflt_.get(); }
  CourseWindow* courseWindow() const { return tcrs_.get(); }
  ResultsWindow* resultsWindow() const { return tsrt_.get(); }
  RosterWindow* rosterWindow() const { return adpl_.get(); }
  SelectionWindow* selectionWindow() const { return tsel_.get(); }
  GroupingsWindow* groupingsWindow() const { return grps_.get(); }
  StatisticsWindow* statisticsWindow() const { return stat_.get(); }
  HistoryWindow* historyWindow() const { return hcpp_.get(); }
  GraphWindow* graphWindow() const { return graf_.get(); }
  CompetitionStatusWindow* competitionStatusWindow() const { return pgm_.get(); }
  BackupWindow* backupWindow() const { return pthr_.get(); }
  RulesWindow* rulesWindow() const { return rule_.get(); }

  ~MainWindow() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildControls();
  void buildFirstStart();
  void bindTips();
  QLabel* panel(const QString& name, const QString& text, long l, long t, long w, long h);
  void showEntry();
  void applyAction(const ScoreEntry::Action& a);
  void focusHole(int h);
  // A player chosen in the list: by a click or Enter the focus goes to the first hole, by the arrow
  // keys it stays in the list.
  void playerChosen(const QModelIndex& index, bool toScores);
  bool leaveScoreEntry();
  void holeEdited(int h, const QString& text);
  void save();
  void clearScore();
  void togglePars();
  void colourParRow();
  void showAbout();

  State& state_;
  Resizer& resizer_;
  ScoreEntry entry_;
  std::string tag_;
  bool shutDown_ = false;

  QWidget* area_;
  QListView* list_;
  PlayerListModel* players_;
  std::array<QLabel*, 7> panels_{};  // SSPanel1(0..6)
  std::array<QLabel*, 19> headings_{};
  std::array<QLabel*, 19> labels_{};
  std::array<QLineEdit*, 18> holes_{};
  QLineEdit* total_;
  QLabel* netTotal_;
  QLabel* pan4_;
  QLabel* loaded_;  // Label2, "LDD" once a tournament is loaded
  QLabel* title_;
  QFrame* firstStart_ = nullptr;
  QPushButton* demoButton_ = nullptr;
  QPushButton* newTournamentButton_ = nullptr;
  std::function<void()> openDemo_;
  WindowFrame* frame_ = nullptr;
  QPushButton* stats_;
  QPushButton* clear_;
  QPushButton* save_;
  QMenu* statsMenu_ = nullptr;
  QMenu* handicapMenu_ = nullptr;
  StatusLine* status_ = nullptr;
  std::unique_ptr<TournamentFileWindow> tfil_;
  std::unique_ptr<SettingsWindow> dflt_;
  std::unique_ptr<CourseWindow> tcrs_;
  std::unique_ptr<ResultsWindow> tsrt_;
  std::unique_ptr<RosterWindow> adpl_;
  std::unique_ptr<SelectionWindow> tsel_;
  std::unique_ptr<GroupingsWindow> grps_;
  std::unique_ptr<StatisticsWindow> stat_;
  std::unique_ptr<HistoryWindow> hcpp_;
  std::unique_ptr<GraphWindow> graf_;
  std::unique_ptr<CompetitionStatusWindow> pgm_;
  std::unique_ptr<BackupWindow> pthr_;
  std::unique_ptr<RulesWindow> rule_;
};

}  // namespace teebrook
