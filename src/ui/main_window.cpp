/*
 * Builds and runs the score entry screen: a menu bar, a row of picture buttons, the player list,
 * and 19 columns of hole boxes with a total, plus a first-start panel that takes the list's place
 * while no tournament is loaded. The widgets only display and forward input; all scoring rules
 * live in the ScoreEntry member, whose Action replies are turned into beeps and focus moves by
 * applyAction. Every menu entry and button goes through runCommand. runCommand lets runMainCommand
 * pick a target, then opens that window, creating most of them once on first use. Whenever the
 * window is shown by code, activateForm rebuilds its contents from State.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "data/utilities.h"
#include "listings/selection_window.h"
#include "players/competition_status_window.h"
#include "players/graph_window.h"
#include "players/groupings_window.h"
#include "players/history_window.h"
#include "players/roster_window.h"
#include "results/results_window.h"
#include "scoring/statistics_window.h"
#include "setup/backup_window.h"
#include "setup/course_window.h"
#include "setup/settings_window.h"
#include "setup/tournament_file_window.h"
#include "ui/help_pages.h"
#include "ui/rules_window.h"
#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/key_filter.h"
#include "ui/toolkit/program_icon.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {
namespace {

// Converts a std::string to a QString. Every piece of text coming from State or ScoreEntry passes
// through this before reaching a widget.
QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// Column geometry in twips: column k starts at 600 + k*380, so hole 1 is at 600 and the TOT column
// (k = 18) is at 600 + 18*380 = 7440. A width of 370 leaves a 10-twip gap between columns.
constexpr long kColumnLeft = 600, kColumnStep = 380, kColumnWidth = 370;
// Background of the row under the hole headings: green while it shows pars, red while it shows
// handicap holes.
const QColor kParGreen(0, 128, 0), kHcpRed(192, 0, 0);

// The player list: the arrow keys load the player they move to, as a click does.
class PlayerList : public QListView {
 public:
  using QListView::QListView;
  // Called with the new current row after a key has moved the selection. It may be empty, and
  // keyPressEvent checks for that before calling it.
  std::function<void(const QModelIndex&)> moved;

 protected:
  // Remembers the current row as a persistent index so it still compares correctly after the base
  // class has handled the key. It reports only a real move, so a key that leaves the selection
  // where it is, such as Up on the first row, does not reload the player.
  void keyPressEvent(QKeyEvent* event) override {
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before && moved) moved(currentIndex());
  }
};

}  // namespace

// The build steps run in this order because bindTips looks widgets up by object name, so
// buildControls and buildFirstStart must have created them first. The tab order can only be set
// once every box exists.
MainWindow::MainWindow(State& state, Resizer& resizer, QWidget* parent)
    : QMainWindow(parent), state_(state), resizer_(resizer), entry_(state), area_(new QWidget) {
  setObjectName(QStringLiteral("scor"));
  area_->setObjectName(QStringLiteral("scorArea"));
  setCentralWidget(area_);
  frame_ = new WindowFrame(this, state, resizer, kDesignWidth, kDesignHeight, 220,
                           WindowFrame::Options{area_, false, 10, true});
  setWindowTitle(QStringLiteral("Teebrook - Score Entry"));
  registerHelpPages();
  buildMenus();
  buildControls();
  buildFirstStart();
  bindTips();
  // The frame asks leaveScoreEntry before closing; a false answer keeps the window open with the
  // focus moved back to the entry that needs attention.
  frame_->setCloseCheck([this] { return leaveScoreEntry(); });
  frame_->finish();
  // Typing order: a player, the holes, the total, then the commands.
  QWidget* previous = list_;
  // Chains the tab order from the list through holes 1 to 18, the total, then Stats, Clear and
  // Save. The picture buttons take no focus, so they stay out of the chain.
  for (QWidget* next : std::initializer_list<QWidget*>{
           holes_[0],  holes_[1],  holes_[2],  holes_[3],  holes_[4],  holes_[5],  holes_[6],  holes_[7],
           holes_[8],  holes_[9],  holes_[10], holes_[11], holes_[12], holes_[13], holes_[14], holes_[15],
           holes_[16], holes_[17], total_,     stats_,     clear_,     save_}) {
    setTabOrder(previous, next);
    previous = next;
  }
  // showEntry fills the boxes from the freshly constructed ScoreEntry before the window is first
  // shown.
  frame_->centre();
  showEntry();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  // Adds a submenu under parentMenu, or a top-level menu when parentMenu is null. The same object
  // name goes on the menu and on its menu action, so both can be found by name.
  const auto menu = [&](QMenu* parentMenu, const char* name, const char* caption) {
    QMenu* m = parentMenu ? parentMenu->addMenu(QString::fromUtf8(caption))
                          : bar->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setObjectName(QString::fromUtf8(name));
    return m;
  };
  // Adds an entry to a menu, or straight onto the menu bar when the menu is null (Help and Exit).
  // The command is captured by value, so each action runs its own command.
  const auto item = [&](QMenu* m, const char* name, const char* caption, MainCommand c) {
    QAction* a = m ? m->addAction(QString::fromUtf8(caption)) : bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    connect(a, &QAction::triggered, this, [this, c] { runCommand(c); });
  };
  QMenu* tournament = menu(nullptr, "whtevr", "&Tournament");
  item(tournament, "getnew", "&Select Tournament File", MainCommand::SelectTournament);
  item(tournament, "prndis", "&Display/Print Sorted Scores", MainCommand::DisplayResults);
  item(tournament, "scclear", "&Clear Tournament Scores", MainCommand::ClearTournamentScores);
  item(tournament, "putname", "&Flight Names", MainCommand::FlightNames);
  item(tournament, "grules", "&Rules of Golf", MainCommand::RulesOfGolf);
  QMenu* players = menu(nullptr, "gplyr", "&Players");
  item(players, "getplayer", "&Add-Edit Players/Flights/Handicaps", MainCommand::AddEditPlayers);
  item(players, "chcom", "&Change Players Competition Status", MainCommand::CompetitionStatus);
  item(players, "forsoms", "&Organize Groups", MainCommand::OrganizeGroups);
  item(players, "alprn", "&Display/Print Player Listings", MainCommand::PlayerListings);
  // The handicap and statistics submenus are kept as members because activateForm hides them
  // according to the settings.
  handicapMenu_ = menu(players, "phcaps", "&Player Handicaps");
  item(handicapMenu_, "dishn", "&Display Handicaps", MainCommand::DisplayHandicaps);
  item(handicapMenu_, "prnhh", "&Print Handicaps", MainCommand::PrintHandicaps);
  statsMenu_ = menu(players, "disstat", "Player &Statistics");
  item(statsMenu_, "diss", "&Display Statistics", MainCommand::DisplayStatistics);
  item(statsMenu_, "prss", "&Print Statistics", MainCommand::PrintStatistics);
  QMenu* setup = menu(nullptr, "getset", "&Setup");
  item(setup, "Defset", "&Default Settings", MainCommand::DefaultSettings);
  item(setup, "getcourse", "&Course Settings", MainCommand::CourseSettings);
  item(setup, "abot", "&About Teebrook", MainCommand::About);
  QMenu* backup = menu(nullptr, "savbak", "&Backup");
  item(backup, "savfil", "&Save Files", MainCommand::SaveFiles);
  item(backup, "restf", "&Restore Files", MainCommand::RestoreFiles);
  item(nullptr, "hlper", "&Help", MainCommand::Help);
  item(nullptr, "endit", "E&xit", MainCommand::Exit);
}

// Makes a sunken, centred label inside the score area at a position and size given in twips; most
// fixed text on the screen is one of these.
QLabel* MainWindow::panel(const QString& name, const QString& text, long l, long t, long w, long h) {
  auto* p = new QLabel(text, area_);
  p->setObjectName(name);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAlignment(Qt::AlignCenter);
  placeTwips(p, l, t, w, h);
  return p;
}

void MainWindow::buildControls() {
  struct Picture {
    const char* name;
    QStyle::StandardPixmap icon;
    MainCommand command;
    const char* accessible;
  };
  const Picture pictures[] = {
      {"cmd5", QStyle::SP_DirOpenIcon, MainCommand::SelectTournament, "Select Tournament File"},
      {"cmd8", QStyle::SP_FileDialogDetailedView, MainCommand::AddEditPlayers, "Add/Edit Players"},
      {"cmd4", QStyle::SP_FileDialogContentsView, MainCommand::DisplayResults, "Display/Print Sorted Scores"},
      {"Cmd6", QStyle::SP_DriveHDIcon, MainCommand::CourseSettings, "Course Settings"},
      {"cmd7", QStyle::SP_FileDialogInfoView, MainCommand::DefaultSettings, "Default Settings"},
      {"cmd9", QStyle::SP_DialogHelpButton, MainCommand::Help, "Help"},
      {"cmd10", QStyle::SP_DialogSaveButton, MainCommand::SaveFiles, "Backup (Save Files)"},
  };
  // The seven picture buttons run left to right from x = 60 in steps of 510. The last starts at 60
  // + 6*510 = 3120 and ends at 3615, just short of the title panel at 3720.
  long x = 60;
  for (const Picture& p : pictures) {
    auto* b = new QToolButton(area_);
    b->setObjectName(QString::fromUtf8(p.name));
    b->setIcon(style()->standardIcon(p.icon));
    b->setIconSize(QSize(20, 20));
    b->setAccessibleName(QString::fromUtf8(p.accessible));
    // Picture buttons are reached by mouse only, leaving the keyboard path to the score boxes.
    b->setFocusPolicy(Qt::NoFocus);
    placeTwips(b, x, 60, 495, 450);
    x += 510;
    const MainCommand c = p.command;
    connect(b, &QToolButton::clicked, this, [this, c] { runCommand(c); });
  }
  title_ = panel(QStringLiteral("SSPanel2"), qs(ttltxt("")), 3720, 60, 3900, 450);
  QFont big = title_->font();
  big.setPointSize(16);
  big.setItalic(true);
  title_->setFont(big);
  auto* image = new QLabel(area_);
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(programIcon().pixmap(30, 30));
  image->setAlignment(Qt::AlignCenter);
  placeTwips(image, 7680, 60, 555, 450);

  // The panel slots are filled out of index order; each index matches the number in its object
  // name, and bindTips finds them by that number.
  panels_[0] = panel(QStringLiteral("SSPanel1(0)"), QStringLiteral("Tournament"), 60, 600, 1230, 285);
  panels_[2] = panel(QStringLiteral("SSPanel1(2)"), QString(), 1320, 600, 2295, 285);
  panels_[1] = panel(QStringLiteral("SSPanel1(1)"), QStringLiteral("Golf Course"), 3720, 600, 1230, 285);
  panels_[3] = panel(QStringLiteral("SSPanel1(3)"), QString(), 4980, 600, 3255, 285);

  auto* players = new PlayerList(area_);
  // Keyboard moves load the player but leave the focus in the list, so the user can step through
  // players.
  players->moved = [this](const QModelIndex& index) { playerChosen(index, false); };
  list_ = players;
  list_->setObjectName(QStringLiteral("List1"));
  players_ = new PlayerListModel(list_);
  list_->setModel(players_);
  // Every row is one line of the same font: the view lays out 32,767 rows without asking each.
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QFont fixed = listFont();
  list_->setFont(fixed);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  placeTwips(list_, 60, 960, 3555, 1860);
  // A click and an activation (Enter or a double-click) both load the player and send the focus to
  // hole 1.
  connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { playerChosen(index, true); });
  connect(list_, &QListView::activated, this,
          [this](const QModelIndex& index) { playerChosen(index, true); });

  // The spaces line the captions up with the columns of the fixed-width list font.
  auto* heading = new QLabel(QStringLiteral("          Player                       Flt   Hcp"), area_);
  heading->setObjectName(QStringLiteral("Label1"));
  placeTwips(heading, 3720, 960, 4515, 240);
  // Player name, flight and handicap of the loaded player, filled by showEntry; the name is
  // left-aligned, unlike the other panels.
  panels_[4] = panel(QStringLiteral("SSPanel1(4)"), QString(), 3720, 1215, 3000, 285);
  panels_[4]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  panels_[5] = panel(QStringLiteral("SSPanel1(5)"), QString(), 6750, 1215, 720, 285);
  panels_[6] = panel(QStringLiteral("SSPanel1(6)"), QString(), 7500, 1215, 735, 285);

  const auto button = [&](const char* name, const char* caption, long left) {
    auto* b = new QPushButton(QString::fromUtf8(caption), area_);
    b->setObjectName(QString::fromUtf8(name));
    placeTwips(b, left, 2340, 1440, 405);
    return b;
  };
  stats_ = button("cmd11", "St&ats", 3720);
  clear_ = button("cmd2", "&Clear", 5250);
  save_ = button("cmd3", "Sa&ve", 6780);
  connect(stats_, &QPushButton::clicked, this, [this] { runCommand(MainCommand::Statistics); });
  connect(clear_, &QPushButton::clicked, this, &MainWindow::clearScore);
  connect(save_, &QPushButton::clicked, this, &MainWindow::save);

  pan4_ = panel(QStringLiteral("pan4"), QStringLiteral("Par"), 60, 3180, 480, 255);
  // Handed to each box's KeyFilter, which calls it to sound the platform beep.
  const auto beep = [this] { state_.platform.feedback.beep(); };
  // Builds 19 columns: k = 0 to 17 are holes 1 to 18 and k = 18 is TOT. Each column has a heading
  // panel, a coloured label for par or stroke index, and an entry box of at most 3 characters.
  for (int k = 0; k < 19; ++k) {
    const long left = kColumnLeft + k * kColumnStep;
    headings_[static_cast<std::size_t>(k)] =
        panel(QStringLiteral("SSPanel3(%1)").arg(k), k < 18 ? QString::number(k + 1) : QStringLiteral("TOT"),
              left, 2910, kColumnWidth, 255);
    auto* label = new QLabel(area_);
    label->setObjectName(QStringLiteral("Label3(%1)").arg(k));
    label->setAlignment(Qt::AlignCenter);
    // Needed so the Window colour set in colourParRow is actually painted behind the label.
    label->setAutoFillBackground(true);
    placeTwips(label, left, 3180, kColumnWidth, 255);
    labels_[static_cast<std::size_t>(k)] = label;
    auto* box = new QLineEdit(area_);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(3);
    placeTwips(box, left, 3450, kColumnWidth, 315);
    new KeyFilter(box, 1, beep);
    // Routes the boxes' mouse presses and focus losses to MainWindow::eventFilter, where the hole
    // and total rules run.
    box->installEventFilter(this);
    if (k < 18) {
      box->setObjectName(QStringLiteral("text2(%1)").arg(k));
      holes_[static_cast<std::size_t>(k)] = box;
      // textEdited fires only for user typing, not for setText, so showEntry can rewrite the boxes
      // without looping back into holeChanged.
      connect(box, &QLineEdit::textEdited, this, [this, k](const QString& t) { holeEdited(k, t); });
    } else {
      box->setObjectName(QStringLiteral("text3"));
      total_ = box;
      // The total is stored and marked changed as it is typed; it is checked only when the box
      // loses focus (totalLeft) or on save.
      connect(box, &QLineEdit::textEdited, this, [this](const QString& t) {
        entry_.total = t.toStdString();
        entry_.scoreDirty = true;
      });
    }
  }
  netTotal_ = panel(QStringLiteral("Panel3D6(19)"), QString(), 7860, 3450, 375, 315);
  // A click on the Par/Hcp caption toggles the row, handled in eventFilter.
  pan4_->installEventFilter(this);
  colourParRow();

  // Never shown; activateForm sets its text to "LDD" while a tournament is loaded and empties it
  // otherwise.
  loaded_ = new QLabel(QString(), area_);
  loaded_->setObjectName(QStringLiteral("Label2"));
  loaded_->hide();
}

void MainWindow::buildFirstStart() {
  // Over the player list while no tournament is open: what to do first, with the windows to do it.
  firstStart_ = new QFrame(area_);
  firstStart_->setObjectName(QStringLiteral("firstStart"));
  firstStart_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  firstStart_->setAutoFillBackground(true);
  // Same rectangle as the player list; activateForm shows exactly one of the two.
  placeTwips(firstStart_, 60, 960, 3555, 1860);
  auto* steps = new QLabel(QStringLiteral("Welcome to Teebrook. To begin:\n"
                                          "1. Add your course: pars, stroke indexes, rating and slope.\n"
                                          "2. Create the tournament or league file.\n"
                                          "3. Add the players, then enter the scores here."),
                           firstStart_);
  steps->setObjectName(QStringLiteral("firstStartSteps"));
  steps->setWordWrap(true);
  steps->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeTwips(steps, 90, 60, 3375, 930);
  const auto button = [&](const char* name, const char* caption, long top) {
    auto* b = new QPushButton(QString::fromUtf8(caption), firstStart_);
    b->setObjectName(QString::fromUtf8(name));
    placeTwips(b, 90, top, 2400, 255);
    return b;
  };
  auto* course = button("firstCourse", "Add a Co&urse", 1020);
  // Kept as a member because activateForm enables it only once at least one course exists.
  newTournamentButton_ = button("firstTournament", "Create a Tour&nament", 1290);
  demoButton_ = button("firstDemo", "Open the De&mo League", 1560);
  connect(course, &QPushButton::clicked, this, [this] { runCommand(MainCommand::CourseSettings); });
  connect(newTournamentButton_, &QPushButton::clicked, this,
          [this] { runCommand(MainCommand::SelectTournament); });
  // openDemo_ may be empty, and then the click does nothing; the button is also hidden in that
  // case.
  connect(demoButton_, &QPushButton::clicked, this, [this] {
    if (openDemo_) openDemo_();
  });
  // Stays hidden until setOpenDemo supplies a callback.
  demoButton_->hide();
}

// Passing an empty function hides the demo button again.
void MainWindow::setOpenDemo(std::function<void()> openDemo) {
  openDemo_ = std::move(openDemo);
  demoButton_->setVisible(static_cast<bool>(openDemo_));
}

// Status-line texts for numbers 1 to 18. Text 18 follows the current Par/Hcp mode. Any other
// number, including the 0 bound to the title, gives no text.
std::optional<std::string> MainWindow::tipText(int n) const {
  switch (n) {
    case 1:
      return " Player listing. Click Name to select";
    case 2:
      return " Diplays current tournament file. Click open folder icon for new selection";
    case 3:
      return " Selected course setting for tournament";
    case 4:
      return " Displays selected player, flight and handicap.";
    case 5:
      return " Enter players hole scores. Press 1{TAB} for a hole-in-one ";
    case 6:
      return " May optionally enter only the total score. Not recommended";
    case 7:
      return " Enter golf statistics for the round ";
    case 8:
      return " Clears the current player's score entry";
    case 9:
      return " Saves the player's score and clears entries for next player";
    case 10:
      return " Select Competition sort method and display or print tournament results";
    case 11:
      return " Displays tournament file selection form";
    case 12:
      return " Edit/add course ratings. Editing may affect net scores on new entries";
    case 13:
      return " Change tournament default settings";
    case 14:
      return " Display help screen";
    case 15:
      return " Add/edit players, handicaps, set flights, clear scores, update ";
    case 16:
      return " Backup files to selected disk. Save frequently!";
    case 17:
      return " Toggles hole pars and handicap holes";
    case 18:
      return entry_.showPars ? " Displays hole pars" : " Displays handicap holes";
    default:
      return std::nullopt;
  }
}

void MainWindow::bindTips() {
  // The status line asks tipText for the number bound to the widget under the pointer, and falls
  // back to the idle text showing the data folder.
  status_ = frame_->addStatusLine(QStringLiteral("Panel3D5"), [this](int n) { return tipText(n); });
  status_->setIdleText(QStringLiteral(" Data folder: ") + QString::fromStdString(state_.dataFolder.string()));
  // Binds by object name and silently skips a name that finds no widget.
  const auto bind = [&](const QString& name, int tip) {
    if (auto* w = area_->findChild<QWidget*>(name)) status_->bind(w, tip);
  };
  bind(QStringLiteral("List1"), 1);
  bind(QStringLiteral("SSPanel1(2)"), 2);
  bind(QStringLiteral("SSPanel1(3)"), 3);
  for (int i : {4, 5, 6}) bind(QStringLiteral("SSPanel1(%1)").arg(i), 4);
  for (QLineEdit* box : holes_) status_->bind(box, 5);
  status_->bind(total_, 6);
  status_->bind(stats_, 7);
  status_->bind(clear_, 8);
  status_->bind(save_, 9);
  bind(QStringLiteral("cmd4"), 10);
  bind(QStringLiteral("cmd5"), 11);
  bind(QStringLiteral("Cmd6"), 12);
  bind(QStringLiteral("cmd7"), 13);
  bind(QStringLiteral("cmd9"), 14);
  bind(QStringLiteral("cmd8"), 15);
  bind(QStringLiteral("cmd10"), 16);
  status_->bind(pan4_, 17);
  for (QLabel* l : labels_) status_->bind(l, 18);
  status_->bind(title_, 0);
  // The picture buttons carry their tip as a tool tip as well, since they have no caption.
  const std::pair<const char*, int> pictureTips[] = {{"cmd4", 10}, {"cmd5", 11}, {"Cmd6", 12}, {"cmd7", 13},
                                                     {"cmd9", 14}, {"cmd8", 15}, {"cmd10", 16}};
  // Each number listed here has a text in tipText, so the optional is always filled. trimmed()
  // drops the leading space used on the status line.
  for (const auto& [name, tip] : pictureTips) {
    if (auto* w = area_->findChild<QWidget*>(QString::fromUtf8(name)))
      w->setToolTip(qs(*tipText(tip)).trimmed());
  }
}

// Runs on every non-spontaneous show, after the tournament file window closes and after a restore.
// It resets the entry form, so a score half typed before then is dropped.
void MainWindow::activateForm() {
  panels_[2]->setText(qs(tournamentCaption(state_.tournamentPath)));
  // The course panel changes only when a course number is set and reading it succeeds; otherwise
  // it keeps its previous text.
  if (state_.currentCourse > 0 && readCourse(state_, state_.currentCourse)) {
    panels_[3]->setText(qs(titleCase(state_.course.courseName.trimmed())));
  }
  // Statistics appear only when the setting is exactly "Y", while handicaps are hidden only when
  // it is exactly "N"; any other value shows them.
  const bool allowStats = state_.settings.allowStats.is("Y");
  stats_->setVisible(allowStats);
  statsMenu_->menuAction()->setVisible(allowStats);
  handicapMenu_->menuAction()->setVisible(!state_.settings.calcHandicaps.is("N"));
  loaded_->setText(state_.tntLoaded ? QStringLiteral("LDD") : QString());
  firstStart_->setVisible(!state_.tntLoaded);
  list_->setVisible(state_.tntLoaded);
  newTournamentButton_->setEnabled(state_.courseFile.count() > 0);
  frame_->refreshTitle();

  // Clears the player's score and the form; entry record 0 means no player is loaded.
  clrscore(state_.player);
  entry_.clrfrm();
  entry_.entryRec = 0;
  showEntry();
  // The busy indicator covers the clearing and refilling of the list, which can hold many rows.
  state_.platform.feedback.busy(true);
  players_->clear();
  if (state_.tntLoaded) {
    list_->setFocus();
  } else if (auto* first = firstStart_->findChild<QPushButton*>(state_.courseFile.count() > 0
                                                                    ? QStringLiteral("firstTournament")
                                                                    : QStringLiteral("firstCourse"))) {
    first->setFocus();
  }
  if (state_.tntLoaded) players_->setEntries(mainListEntries(state_));
  state_.platform.feedback.busy(false);
  // Reset last so the reload itself is not mistaken for an unsaved score.
  entry_.scoreDirty = false;
}

// runMainCommand decides which window, if any, the command needs. It gets the loaded record only
// while a player is shown, otherwise 0. Windows are created on first use and reused later.
void MainWindow::runCommand(MainCommand command) {
  const CommandOutcome out =
      runMainCommand(state_, command, tag_, entry_.playerShown() ? entry_.entryRec : 0);
  switch (out.target) {
    case Target::Exit:
      endit();
      return;
    case Target::About:
      showAbout();
      return;
    case Target::TournamentFile:
      // Shown in front of the main window, which refreshes when it closes.
      if (!tfil_) {
        tfil_ = std::make_unique<TournamentFileWindow>(state_, resizer_);
        connect(tfil_->frame(), &WindowFrame::closed, this, [this] {
          // Closing the tournament file window also closes a course window still open, then
          // refreshes this form for the file just chosen.
          if (tcrs_ && tcrs_->isVisible()) tcrs_->close();
          activateForm();
        });
      }
      tfil_->show();
      tfil_->activate();
      tfil_->raise();
      return;
    case Target::Results:
      if (!tsrt_) {
        tsrt_ = std::make_unique<ResultsWindow>(state_, resizer_);
        // The results window can hide this one itself; closing it shows this window again, and
        // that show refreshes the form through showEvent.
        connect(tsrt_.get(), &ResultsWindow::hideMain, this, &QWidget::hide);
        connect(tsrt_->frame(), &WindowFrame::closed, this, [this] { show(); });
      }
      tsrt_->load();
      tsrt_->show();
      tsrt_->raise();
      return;
    case Target::Roster:
      state_.platform.feedback.busy(true);
      if (!adpl_) {
        adpl_ = std::make_unique<RosterWindow>(state_, resizer_);
        connect(adpl_->frame(), &WindowFrame::closed, this, [this] { show(); });
        // Deleted players make the current rows stale, so the list is emptied at once; it is
        // refilled when this window is shown again.
        connect(adpl_.get(), &RosterWindow::playersDeleted, this, [this] { players_->clear(); });
      }
      // Opened with the current tag, which playerChosen sets to the loaded record number.
      adpl_->open(tag_);
      hide();
      adpl_->show();
      state_.platform.feedback.busy(false);
      return;
    case Target::Listings:
      if (!tsel_) {
        tsel_ = std::make_unique<SelectionWindow>(state_, resizer_);
        connect(tsel_.get(), &SelectionWindow::hideMain, this, &QWidget::hide);
        connect(tsel_->frame(), &WindowFrame::closed, this, [this] { show(); });
      }
      tsel_->open(tag_);
      tsel_->show();
      tsel_->raise();
      return;
    case Target::Groupings:
      if (!grps_) {
        grps_ = std::make_unique<GroupingsWindow>(state_, resizer_, tag_);
        connect(grps_.get(), &GroupingsWindow::left, this, [this] { show(); });
      }
      // This window hides while groups are organised and returns on the groupings window's left
      // signal.
      hide();
      grps_->show();
      grps_->open();
      return;
    case Target::Settings:
      // Assigning a new window destroys the previous settings window, so each opening starts from
      // the stored settings.
      dflt_ = std::make_unique<SettingsWindow>(state_, resizer_);  // loads the settings anew
      connect(dflt_->frame(), &WindowFrame::closed, this, [this] { show(); });
      hide();
      dflt_->show();
      return;
    case Target::CourseSettings:
      state_.platform.feedback.busy(true);
      if (!tcrs_) {
        tcrs_ = std::make_unique<CourseWindow>(state_, resizer_);
        connect(tcrs_->frame(), &WindowFrame::closed, this, [this] { show(); });
      }
      tcrs_->tag = "B";
      tcrs_->activate();
      hide();
      tcrs_->show();
      state_.platform.feedback.busy(false);
      return;
    case Target::StatisticsEntry:
      if (!stat_) stat_ = std::make_unique<StatisticsWindow>(state_, resizer_);
      // The statistics window is shown only when it accepts the current entry record.
      if (stat_->open(entry_.entryRec)) stat_->show();
      return;
    case Target::HandicapDisplay:
      if (!hcpp_) {
        hcpp_ = std::make_unique<HistoryWindow>(state_, resizer_);
        // Score entry must not later write back the history as it was before the edit.
        connect(hcpp_.get(), &HistoryWindow::playerWritten, this, [this](int record) {
          // Reloads the shown player's record so the entry form holds the history as just written.
          if (entry_.playerShown() && entry_.entryRec == record) readPlayer(state_, record);
        });
      }
      hcpp_->open();
      hcpp_->show();
      hcpp_->raise();
      return;
    case Target::Graph:
      if (!graf_) graf_ = std::make_unique<GraphWindow>(state_, resizer_);
      // The graph is drawn for the player held in State, not for the list selection.
      graf_->open(state_.player);
      graf_->show();
      graf_->raise();
      return;
    case Target::CompetitionStatus:
      if (!pgm_) pgm_ = std::make_unique<CompetitionStatusWindow>(state_, resizer_);
      pgm_->open();
      pgm_->show();
      pgm_->raise();
      return;
    case Target::Backup:
      if (!pthr_) {
        pthr_ = std::make_unique<BackupWindow>(state_, resizer_);
        // Closing the backup window empties the tag it was opened with.
        connect(pthr_->frame(), &WindowFrame::closed, this, [this] { tag_.clear(); });
        // A restore replaced the players: the list is made afresh.
        connect(pthr_.get(), &BackupWindow::filesRestored, this, &MainWindow::activateForm);
      }
      pthr_->open(tag_);
      pthr_->show();
      pthr_->raise();
      return;
    case Target::Rules:
      if (!rule_) {
        rule_ = std::make_unique<RulesWindow>(state_, resizer_);
        connect(rule_->frame(), &WindowFrame::closed, this, [this] { show(); });
      }
      rule_->open();
      rule_->show();
      rule_->raise();
      return;
    case Target::None:
      // The command's guard refused, or it did its work without a window.
      return;
  }
}

// Copies the ScoreEntry fields into the widgets, in that direction only. Every handler that
// changes entry_ calls this before moving the focus.
void MainWindow::showEntry() {
  for (std::size_t h = 0; h < 18; ++h) holes_[h]->setText(qs(entry_.holes[h]));
  total_->setText(qs(entry_.total));
  netTotal_->setText(qs(entry_.netTotal));
  panels_[4]->setText(qs(entry_.playerName));
  panels_[5]->setText(qs(entry_.playerFlight));
  panels_[6]->setText(qs(entry_.playerHandicap));
  for (std::size_t k = 0; k < 19; ++k) labels_[k]->setText(qs(entry_.labels[k]));
}

// Selecting the text lets a new score replace the old one by simply typing.
void MainWindow::focusHole(int h) {
  QLineEdit* box = holes_[static_cast<std::size_t>(h)];
  box->setFocus();
  box->selectAll();
}

// Carries out a ScoreEntry reply: an optional beep, then a focus move to a hole, Save or the list,
// or no move at all.
void MainWindow::applyAction(const ScoreEntry::Action& a) {
  if (a.beep) state_.platform.feedback.beep();
  switch (a.focus) {
    case ScoreEntry::Focus::Hole:
      focusHole(a.hole);
      break;
    case ScoreEntry::Focus::Save:
      save_->setFocus();
      break;
    case ScoreEntry::Focus::List:
      list_->setFocus();
      break;
    case ScoreEntry::Focus::None:
      break;
  }
}

void MainWindow::playerChosen(const QModelIndex& index, bool toScores) {
  if (!index.isValid()) return;
  // Maps the clicked row to its player record, loads it, and keeps the record number as text in
  // tag_ for the windows opened later.
  const int record = entryRecord(players_->entry(index));
  entry_.selectPlayer(record);
  tag_ = numtext(static_cast<long long>(record));
  showEntry();
  if (toScores) focusHole(0);
}

// Used as the close check. The total box is read first so leave() judges what is on screen; on
// refusal the reply's focus points at the entry to fix.
bool MainWindow::leaveScoreEntry() {
  entry_.total = total_->text().toStdString();
  ScoreEntry::Action after;
  const bool ok = entry_.leave(after);
  showEntry();
  if (!ok) applyAction(after);
  return ok;
}

void MainWindow::holeEdited(int h, const QString& text) {
  applyAction(entry_.holeChanged(h, text.toStdString()));
}

// Reads the total box first, since a total typed but not yet left by focus would otherwise be
// missed.
void MainWindow::save() {
  entry_.total = total_->text().toStdString();
  const ScoreEntry::Action a = entry_.save();
  showEntry();
  applyAction(a);
}

void MainWindow::clearScore() {
  const ScoreEntry::Action a = entry_.clearScore();
  showEntry();
  applyAction(a);
}

// Changes the caption, the row colour and the label texts together, so all three agree on the
// mode.
void MainWindow::togglePars() {
  entry_.togglePars();
  pan4_->setText(entry_.showPars ? QStringLiteral("Par") : QStringLiteral("Hcp"));
  colourParRow();
  showEntry();
}

// The caption text takes the mode colour, and each label gets white text on a background of that
// colour.
void MainWindow::colourParRow() {
  const QColor colour = entry_.showPars ? kParGreen : kHcpRed;
  QPalette pal = pan4_->palette();
  pal.setColor(QPalette::WindowText, colour);
  pan4_->setPalette(pal);
  for (QLabel* l : labels_) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::Window, colour);
    lp.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(lp);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The click is consumed, so it only toggles the mode.
  if (watched == pan4_ && event->type() == QEvent::MouseButtonPress) {
    togglePars();
    return true;
  }
  for (int h = 0; h < 18; ++h) {
    if (watched != holes_[static_cast<std::size_t>(h)]) continue;
    // While no player is loaded, a click on a hole is handed to holeClicked and swallowed, so the
    // box does not take the click itself.
    if (event->type() == QEvent::MouseButtonPress && !entry_.playerShown()) {
      const ScoreEntry::Action a = entry_.holeClicked(h);
      showEntry();
      applyAction(a);
      return true;
    }
    if (event->type() == QEvent::FocusOut) {
      const ScoreEntry::Action a = entry_.holeLeft(h);
      showEntry();
      if (a.beep) state_.platform.feedback.beep();
      // Refocusing is deferred to the event loop because the focus change that caused this
      // FocusOut is still in progress and would override an immediate setFocus.
      if (a.focus == ScoreEntry::Focus::Hole) QTimer::singleShot(0, this, [this, h] { focusHole(h); });
    }
    // Hole events are otherwise passed on, so the box keeps its normal typing behaviour.
    return false;
  }
  // Leaving the total may move the focus on to Save, deferred for the same reason as for the
  // holes; no beep is sounded here.
  if (watched == total_ && event->type() == QEvent::FocusOut) {
    entry_.total = total_->text().toStdString();
    const ScoreEntry::Action a = entry_.totalLeft();
    showEntry();
    if (a.focus == ScoreEntry::Focus::Save) QTimer::singleShot(0, this, [this] { save_->setFocus(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showAbout() {
  // A modal dialog on the stack; the layout reparents its labels and button to it, so they are
  // freed with it when exec returns.
  QDialog about(this);
  about.setObjectName(QStringLiteral("idn"));
  about.setWindowTitle(QStringLiteral("About"));
  auto* layout = new QVBoxLayout(&about);
  auto* picture = new QLabel(QStringLiteral("           Teebrook Ver 3.2"));
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setFrameStyle(QFrame::Box | QFrame::Raised);
  picture->setMinimumHeight(48);
  layout->addWidget(picture);
  auto* maker = new QLabel(
      QStringLiteral("Tournaments and leagues for golf clubs.<br>Made by the Teebrook developers.<br>"
                     "<a href=\"help\">Teebrook help</a>"));
  maker->setObjectName(QStringLiteral("Label1"));
  // The help link opens help page 10.
  connect(maker, &QLabel::linkActivated, this, [this] { state_.platform.help.show(10); });
  layout->addWidget(maker);
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
  layout->addWidget(ok);
  about.exec();
}

void MainWindow::endit() {
  // Closing asks about a score being typed; the close event shuts the program down.
  if (close()) QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The flag makes the shutdown run once, even if closeAllWindows closes this window a second
  // time.
  if (!shutDown_) {
    shutDown_ = true;
    shutdn(state_);
    QApplication::closeAllWindows();
  }
  event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous shows, such as restoring from the taskbar, leave the form as it was; only a show()
  // from code rebuilds it.
  if (!event->spontaneous()) activateForm();
}

}  // namespace teebrook
