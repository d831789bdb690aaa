/*
 * Drives MainWindow through its menus, buttons, player list and hole boxes with Qt Test, and
 * checks what it reports through the fake feedback and help objects held by test::Started. Each
 * case builds its own Started fixture, a Resizer and a MainWindow on that fixture's state, so
 * nothing carries over from one case to the next. Cases that need players first set a course, open
 * a tournament and call bldidx, all before the window is built. Controls are found by object name,
 * so renaming a widget or action breaks these lookups. The last cases test StatusLine, HelpWindow
 * and QtInstanceLock on their own.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "data/state.h"
#include "setup/course_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/help_pages.h"
#include "ui/main_window.h"
#include "ui/toolkit/help_window.h"
#include "ui/toolkit/qt_instance_lock.h"
#include "ui/toolkit/status_line.h"

using namespace teebrook;

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Checks the window with no course and no tournament loaded, without showing it: title, object
  // name, the whole menu tree, every command action, and the captions of the fixed labels and
  // buttons.
  void opensWithItsTitleAndCommands() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    QCOMPARE(w.windowTitle(), QStringLiteral("Teebrook - Score Entry"));
    QCOMPARE(w.objectName(), QStringLiteral("scor"));
    auto* title = w.findChild<QLabel*>(QStringLiteral("SSPanel2"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Teebrook"));
    // The menu tree: captions with their access keys, in order, and the commands on the bar.
    QStringList tree;
    // Walks two menu levels below the bar, indenting by two and four spaces so the flat list keeps
    // the nesting; items on a third level would not be listed.
    for (QAction* top : w.menuBar()->actions()) {
      tree << top->text();
      if (!top->menu()) continue;
      for (QAction* a : top->menu()->actions()) {
        tree << QStringLiteral("  ") + a->text();
        if (a->menu()) {
          for (QAction* sub : a->menu()->actions()) tree << QStringLiteral("    ") + sub->text();
        }
      }
    }
    // The ampersand marks each caption's access key, so moving or dropping one breaks the
    // comparison.
    const QStringList expected = {QStringLiteral("&Tournament"),
                                  QStringLiteral("  &Select Tournament File"),
                                  QStringLiteral("  &Display/Print Sorted Scores"),
                                  QStringLiteral("  &Clear Tournament Scores"),
                                  QStringLiteral("  &Flight Names"),
                                  QStringLiteral("  &Rules of Golf"),
                                  QStringLiteral("&Players"),
                                  QStringLiteral("  &Add-Edit Players/Flights/Handicaps"),
                                  QStringLiteral("  &Change Players Competition Status"),
                                  QStringLiteral("  &Organize Groups"),
                                  QStringLiteral("  &Display/Print Player Listings"),
                                  QStringLiteral("  &Player Handicaps"),
                                  QStringLiteral("    &Display Handicaps"),
                                  QStringLiteral("    &Print Handicaps"),
                                  QStringLiteral("  Player &Statistics"),
                                  QStringLiteral("    &Display Statistics"),
                                  QStringLiteral("    &Print Statistics"),
                                  QStringLiteral("&Setup"),
                                  QStringLiteral("  &Default Settings"),
                                  QStringLiteral("  &Course Settings"),
                                  QStringLiteral("  &About Teebrook"),
                                  QStringLiteral("&Backup"),
                                  QStringLiteral("  &Save Files"),
                                  QStringLiteral("  &Restore Files"),
                                  QStringLiteral("&Help"),
                                  QStringLiteral("E&xit")};
    QCOMPARE(tree, expected);
    for (const char* name : {"getnew",    "prndis", "scclear", "putname", "grules", "getplayer", "chcom",
                             "forsoms",   "alprn",  "dishn",   "prnhh",   "diss",   "prss",      "Defset",
                             "getcourse", "abot",   "savfil",  "restf",   "hlper",  "endit"}) {
      // QVERIFY2 reports the object name that was not found.
      QVERIFY2(w.findChild<QAction*>(QString::fromUtf8(name)), name);
    }
    for (const char* name : {"cmd5", "cmd8", "cmd4", "Cmd6", "cmd7", "cmd9", "cmd10"}) {
      auto* b = w.findChild<QToolButton*>(QString::fromUtf8(name));
      // Each toolbar button must carry both an icon and a tooltip.
      QVERIFY2(b && !b->icon().isNull() && !b->toolTip().isEmpty(), name);
    }
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("cmd11"))->text(), QStringLiteral("St&ats"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("cmd2"))->text(), QStringLiteral("&Clear"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("cmd3"))->text(), QStringLiteral("Sa&ve"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("SSPanel3(18)"))->text(), QStringLiteral("TOT"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("pan4"))->text(), QStringLiteral("Par"));
    // text2(17) is the last of the eighteen hole boxes text2(0) to text2(17) that
    // enterAndSaveARound types into.
    QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("text2(17)")));
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("Panel3D6(19)")));
  }

  // With nothing loaded, New gives "Enter Course Rating First", Players gives "Load a Tournament
  // File First!", and Stats only beeps.
  void firstRunGuards() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    w.findChild<QAction*>(QStringLiteral("getnew"))->trigger();
    w.findChild<QAction*>(QStringLiteral("getplayer"))->trigger();
    w.findChild<QPushButton*>(QStringLiteral("cmd11"))->click();
    // Exactly two messages proves the Stats click added no message, only the beep.
    QCOMPARE(run.fakes.feedback.messages.size(), size_t{2});
    QCOMPARE(run.fakes.feedback.messages[0].text, std::string("Enter Course Rating First"));
    QCOMPARE(run.fakes.feedback.messages[1].text, std::string("Load a Tournament File First!"));
    QCOMPARE(run.fakes.feedback.beeps, 1);                        // Statistics with no player shown
    w.findChild<QAction*>(QStringLiteral("putname"))->trigger();  // Flight Names does nothing
    QCOMPARE(run.fakes.feedback.messages.size(), size_t{2});
    QCOMPARE(run.fakes.feedback.beeps, 1);
  }

  // Stats button, statistics menu and handicap menu follow allowStats and calcHandicaps, and
  // activateForm must run again before a change of settings shows.
  void visibilityFollowsTheSettings() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    // isVisibleTo(&w) is used because the window is never shown, so isVisible would be false in
    // every case.
    const auto stats = [&] { return w.findChild<QPushButton*>(QStringLiteral("cmd11"))->isVisibleTo(&w); };
    const auto statsMenu = [&] { return w.findChild<QAction*>(QStringLiteral("disstat"))->isVisible(); };
    const auto handicapMenu = [&] { return w.findChild<QAction*>(QStringLiteral("phcaps"))->isVisible(); };
    run.state.settings.allowStats = "N";
    run.state.settings.calcHandicaps = "N";
    w.activateForm();
    QVERIFY(!stats() && !statsMenu() && !handicapMenu());
    run.state.settings.allowStats = "Y";
    // An empty calcHandicaps still shows the handicap menu; only the "N" tried above hides it
    // here.
    run.state.settings.calcHandicaps = "";
    w.activateForm();
    QVERIFY(stats() && statsMenu() && handicapMenu());
  }

  void enterAndSaveARound() {
    test::Started run;
    run.state.settings.tieBreakMethod = "R";
    run.useCourse(test::makeCourse(true));
    // The course name is saved in mixed case, yet SSPanel1(3) must show each word capitalised, as
    // SSPanel1(2) does with "golfleag.tnt".
    run.state.course.courseName = "oak hills BLUE tees";
    writeCourse(run.state, 1);
    run.openTournament({test::makePlayer("SMITH", "JOHN", 18), test::makePlayer("JONES", "AL", 5)},
                       "golfleag.tnt");
    bldidx(run.state);
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("SSPanel1(2)"))->text(), QStringLiteral("Golfleag.tnt"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("SSPanel1(3)"))->text(),
             QStringLiteral("Oak Hills Blue Tees"));
    auto* list = w.findChild<QListView*>(QStringLiteral("List1"));
    QCOMPARE(list->model()->rowCount(), 2);
    // JONES, passed second, is row 0, so the list is sorted by name, not by file order.
    QVERIFY(list->model()->index(0, 0).data().toString().startsWith(QStringLiteral("JONES AL")));

    // A hole box clicked before a player is chosen.
    auto* hole1 = w.findChild<QLineEdit*>(QStringLiteral("text2(0)"));
    QTest::mouseClick(hole1, Qt::LeftButton);
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("Select a Player"));

    const QModelIndex smith = list->model()->index(1, 0);
    list->setCurrentIndex(smith);
    // setCurrentIndex alone loads nothing; the clicked signal is what brings SMITH's card into the
    // boxes.
    emit list->clicked(smith);
    // The tag is compared with its leading space.
    QCOMPARE(w.tag(), std::string(" 1"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("SSPanel1(6)"))->text(), QStringLiteral("18"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3(18)"))->text(), QStringLiteral("72"));
    QVERIFY(hole1->hasFocus());
    // Typing moves on by itself; a hole in one is 1 and Tab.
    QTest::keyClicks(hole1, QStringLiteral("5"));
    auto* hole2 = w.findChild<QLineEdit*>(QStringLiteral("text2(1)"));
    QVERIFY(hole2->hasFocus());
    // A "1" keeps the focus where any other digit moved it on, so the hole in one needs the Tab
    // below.
    QTest::keyClicks(hole2, QStringLiteral("1"));
    QVERIFY(hole2->hasFocus());
    QTest::keyClick(hole2, Qt::Key_Tab);
    for (int h = 2; h < 18; ++h) {
      auto* box = w.findChild<QLineEdit*>(QStringLiteral("text2(%1)").arg(h));
      QVERIFY(box->hasFocus());
      QTest::keyClicks(box, QStringLiteral("4"));
    }
    QVERIFY(w.findChild<QPushButton*>(QStringLiteral("cmd3"))->hasFocus());
    QCOMPARE(run.fakes.feedback.beeps, 1);  // the 18th hole beeps on to Save
    // Gross is 5 + 1 + sixteen holes of 4 = 70; the net in Panel3D6(19) is 70 - 18 = 52.
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("text3"))->text(), QStringLiteral("70"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Panel3D6(19)"))->text(), QStringLiteral("52"));
    w.findChild<QPushButton*>(QStringLiteral("cmd3"))->click();
    // SMITH is still players()[0], file order, although the list shows him second.
    const auto saved = run.players()[0];
    QCOMPARE(saved.holeScores[0], Int{5});
    QCOMPARE(saved.holeScores[1], Int{1});
    // With handicap 18 and a net of 52, the hole in one's net score of 0 is its stroke of 1 less
    // one.
    QCOMPARE(saved.netHoleScores[1], Int{0});
    // grossTotal is stored a little above the plain 70 but under 70.5, so the check only bounds
    // it.
    QVERIFY(saved.grossTotal > 70 && saved.grossTotal < 70.5);
    QVERIFY(list->hasFocus());
    // After Save the focus is back in the list and the name panel is empty, ready for the next
    // player.
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("SSPanel1(4)"))->text().isEmpty());
  }

  // Saving with only four holes of the front nine filled beeps, puts the focus on the first empty
  // hole (text2(4)) and writes nothing.
  void incompleteNineIsRefused() {
    test::Started run;
    run.useCourse(test::makeCourse(true));
    run.openTournament({test::makePlayer("SMITH", "JOHN", 18)});
    bldidx(run.state);
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* list = w.findChild<QListView*>(QStringLiteral("List1"));
    emit list->clicked(list->model()->index(0, 0));
    for (int h : {0, 1, 2, 3}) {
      QTest::keyClicks(w.findChild<QLineEdit*>(QStringLiteral("text2(%1)").arg(h)), QStringLiteral("4"));
    }
    w.findChild<QPushButton*>(QStringLiteral("cmd3"))->click();
    QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("text2(4)"))->hasFocus());
    QCOMPARE(run.fakes.feedback.beeps, 1);
    QCOMPARE(run.players()[0].holeScores[0], Int{0});
    // Pars and stroke indexes.
    auto* pan4 = w.findChild<QLabel*>(QStringLiteral("pan4"));
    // A click on pan4 switches the Label3 row from pars to stroke indexes, turns the caption red
    // and changes its tip number 18; a second click turns it back with green text.
    QTest::mouseClick(pan4, Qt::LeftButton);
    QCOMPARE(pan4->text(), QStringLiteral("Hcp"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3(3)"))->text(), QStringLiteral("1"));
    QCOMPARE(pan4->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(*w.tipText(18), std::string(" Displays handicap holes"));
    QTest::mouseClick(pan4, Qt::LeftButton);
    QCOMPARE(pan4->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(*w.tipText(18), std::string(" Displays hole pars"));
  }

  // Resizing the central area scales each control's position and size by the same factor; x and
  // width are allowed one pixel of rounding.
  void resizingScalesEveryControl() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    auto* area = w.centralWidget();
    auto* save = w.findChild<QPushButton*>(QStringLiteral("cmd3"));
    const QRect before = save->geometry();
    const QSize design = area->size();
    area->resize(design.width() * 2, design.height());
    // QTRY_VERIFY waits, as the layout may change only after pending events are handled.
    QTRY_VERIFY(qAbs(save->geometry().x() - 2 * before.x()) <= 1);
    QVERIFY(qAbs(save->width() - 2 * before.width()) <= 1);
    QCOMPARE(save->geometry().y(), before.y());
    area->resize(design);
    QTRY_VERIFY(qAbs(save->geometry().x() - before.x()) <= 1);
  }

  // The arrow keys load the player they move to and leave the focus in the list; Enter on a focused
  // button presses it; the title names the open tournament.
  void scoreEntryByKeyboard() {
    test::Started run;
    run.useCourse(test::makeCourse(true));
    run.openTournament({test::makePlayer("SMITH", "JOHN", 18), test::makePlayer("JONES", "AL", 5)},
                       "LEAGUE.TNT");
    bldidx(run.state);
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    QVERIFY(test::activate(&w));
    // With a tournament open, an em dash and the file name follow the fixed title.
    QCOMPARE(w.windowTitle(), QStringLiteral("Teebrook - Score Entry \u2014 LEAGUE.TNT"));
    auto* list = w.findChild<QListView*>(QStringLiteral("List1"));
    QVERIFY(list->hasFocus());
    auto* name = w.findChild<QLabel*>(QStringLiteral("SSPanel1(4)"));
    list->setCurrentIndex(list->model()->index(0, 0));
    // Down from JONES lands on SMITH and loads him at once, with no click.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(name->text().startsWith(QStringLiteral("SMITH")));
    QTest::keyClick(list, Qt::Key_Up);
    QVERIFY(name->text().startsWith(QStringLiteral("JONES")));
    QVERIFY(list->hasFocus());
    // Return in the list moves the focus to the first hole box.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("text2(0)"))->hasFocus());
    auto* clear = w.findChild<QPushButton*>(QStringLiteral("cmd2"));
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Return);
    // Waits for the press, since the key on a focused button may be handled after the key event
    // itself.
    QTRY_COMPARE(run.fakes.feedback.beeps, 1);  // Clear with no score beeps
  }

  // On an empty data folder the window says what to do first and opens the windows to do it; the
  // status line shows where the data folder is.
  void firstStart() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    int demos = 0;
    // The callback counts each press of the firstDemo button.
    w.setOpenDemo([&] { ++demos; });
    w.show();
    auto* panel = w.findChild<QFrame*>(QStringLiteral("firstStart"));
    QVERIFY(panel->isVisible());
    QVERIFY(!w.findChild<QListView*>(QStringLiteral("List1"))->isVisible());
    // firstTournament stays disabled while no course has been entered.
    QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("firstTournament"))->isEnabled());
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("Panel3D5"))
                ->text()
                .contains(QString::fromStdString(run.folder.path().string())));
    w.findChild<QPushButton*>(QStringLiteral("firstDemo"))->click();
    QCOMPARE(demos, 1);
    w.findChild<QPushButton*>(QStringLiteral("firstCourse"))->click();
    // courseWindow() is only set after firstCourse is pressed; the check takes both that it exists
    // and that it is visible.
    QVERIFY(w.courseWindow() && w.courseWindow()->isVisible());
  }

  // tipText gives a tip by number, and an empty optional for a number with no tip, such as 0.
  void statusTipsOfTheMainWindow() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    QCOMPARE(*w.tipText(1), std::string(" Player listing. Click Name to select"));
    QCOMPARE(*w.tipText(5), std::string(" Enter players hole scores. Press 1{TAB} for a hole-in-one "));
    QCOMPARE(*w.tipText(16), std::string(" Backup files to selected disk. Save frequently!"));
    QVERIFY(!w.tipText(0));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.findChild<QLineEdit*>(QStringLiteral("text3")), &enter);
    // tick() is called directly in place of waiting for the status line's one-second timer.
    w.statusLine()->tick();
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Panel3D5"))->text(),
             QStringLiteral(" May optionally enter only the total score. Not recommended"));
  }

  // F1, a right click on the window and the Help command each open a topic, recorded in order as
  // 10, 220 and 10.
  void helpTopicsFromKeysAndMouse() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    QTest::keyClick(&w, Qt::Key_F1);
    QTest::mouseClick(&w, Qt::RightButton);
    w.findChild<QAction*>(QStringLiteral("hlper"))->trigger();
    QCOMPARE(run.fakes.help.topics, (std::vector<int>{10, 220, 10}));
  }

  // A score being typed is not dropped by Exit or the close box: "Save Score?" saves it, drops it, or
  // stays (Cancel, or a save refused for a nine not complete).
  void exitAsksAboutAScoreBeingTyped() {
    // Runs the whole case once per answer, each with a new fixture, window and tournament.
    for (Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
      test::Started run;
      run.useCourse(test::makeCourse(true));
      run.openTournament({test::makePlayer("SMITH", "JOHN", 18)});
      bldidx(run.state);
      Resizer resizer;
      MainWindow w(run.state, resizer);
      w.show();
      QVERIFY(test::activate(&w));
      auto* list = w.findChild<QListView*>(QStringLiteral("List1"));
      emit list->clicked(list->model()->index(0, 0));
      // The focus moves on after each digit, so typing into the focus widget nine times fills
      // holes 1 to 9.
      for (int h = 0; h < 9; ++h) QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
      // The fake feedback gives back the queued answer to the next question.
      run.fakes.feedback.answers = {answer};
      w.findChild<QAction*>(QStringLiteral("endit"))->trigger();
      QCOMPARE(run.fakes.feedback.questions.back().text, std::string("Save Score?"));
      if (answer == Answer::Cancel) {
        QVERIFY(w.isVisible());
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("text2(7)"))->text(), QStringLiteral("4"));
        // Yes with a hole of the nine erased: the save is refused and the window stays on that hole.
        auto* hole5 = w.findChild<QLineEdit*>(QStringLiteral("text2(4)"));
        hole5->setFocus();
        hole5->selectAll();
        QTest::keyClick(hole5, Qt::Key_Backspace);
        run.fakes.feedback.answers = {Answer::Yes};
        // close() returns false when the save is refused, and the window stays open.
        QVERIFY(!w.close());
        QVERIFY(hole5->hasFocus());
        run.fakes.feedback.answers = {Answer::No};
        QVERIFY(w.close());  // the close box
        QCOMPARE(run.players()[0].holeScores[0], Int{0});
        continue;
      }
      QVERIFY(!w.isVisible());
      // Hole 8 (index 7) holds the typed 4 only when Yes saved it; No leaves 0.
      QCOMPARE(run.players()[0].holeScores[7], answer == Answer::Yes ? Int{4} : Int{0});
    }
  }

  // With no score being typed, Exit closes help, the settings and course files and the window, and
  // asks nothing.
  void exitShutsDownWithoutAQuestion() {
    test::Started run;
    Resizer resizer;
    MainWindow w(run.state, resizer);
    w.show();
    w.findChild<QAction*>(QStringLiteral("endit"))->trigger();
    QCOMPARE(run.fakes.help.closes, 1);
    QVERIFY(!run.state.settingsFile.isOpen());
    QVERIFY(!run.state.courseFile.isOpen());
    QVERIFY(run.fakes.feedback.questions.empty());
    QVERIFY(!w.isVisible());
  }

  void statusLineShowsTipsOnlyWhenAllowed() {
    QWidget window;
    QLabel panel(&window);
    QLineEdit box(&window);
    bool show = true;
    std::vector<QString> popped;
    // StatusLine gets the owner window, the panel for the tip, a test of whether tips are on, a
    // lookup from tip number to text, and a callback, here counted in popped.
    StatusLine tips(
        &window, &panel, [&] { return show; },
        [](int n) -> std::optional<std::string> {
          if (n == 5) return "Type the score";
          return std::nullopt;
        },
        [&](const QString& t) { popped.push_back(t); });
    tips.bind(&box, 5);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&box, &enter);
    // Entering a bound control only starts a one-second timer; the text shows on the next tick.
    QVERIFY(tips.timer().isActive());
    QCOMPARE(tips.timer().interval(), 1000);
    tips.tick();
    QCOMPARE(panel.text(), QStringLiteral("Type the score"));
    // Entering the unbound background stops the timer and empties the panel at once.
    QApplication::sendEvent(&window, &enter);  // the background
    QVERIFY(!tips.timer().isActive());
    QVERIFY(panel.text().isEmpty());
    tips.select(7);  // no text: empties the panel and hides the tip window
    tips.tick();
    QVERIFY(panel.text().isEmpty());
    // One call in all: the select(7) above, not the later enter or tick.
    QCOMPARE(popped.size(), size_t{1});

    // With tips off, pointing and ticking leave the panel empty.
    show = false;
    QApplication::sendEvent(&box, &enter);
    tips.tick();
    QVERIFY(panel.text().isEmpty());
    // With tips off, entering the box bound to 5 leaves the number at 7.
    QCOMPARE(tips.number(), 7);
  }

  void helpPagesExistForEveryTopic() {
    // The pages are registered before HelpWindow is built and asked for topics.
    registerHelpPages();
    HelpWindow help;
    for (int topic : {10, 90, 100, 120, 160, 180, 200, 220, 230, 250, 260, 280}) {
      QVERIFY2(help.showTopic(topic), qPrintable(QString::number(topic)));
      QVERIFY(!help.browser()->toPlainText().isEmpty());
    }
    // An unknown topic returns false and keeps the page shown before, topic 280.
    QVERIFY(!help.showTopic(999));
    QCOMPARE(help.topic(), 280);
    // The pages the tips send users to, linked from the topics of their windows.
    for (const char* page : {"tiebreak", "hiddenhole", "callaway"}) {
      help.browser()->setSource(QUrl(QStringLiteral("qrc:/help/%1.html").arg(QString::fromUtf8(page))));
      // Over 200 characters of text means the page loaded with real content.
      QVERIFY2(help.browser()->toPlainText().size() > 200, page);
    }
    help.showTopic(200);
    QVERIFY(help.browser()->toHtml().contains(QStringLiteral("callaway.html")));
    QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("net score equals it")));
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // Escape in the browser hides the help window.
    QTest::keyClick(help.browser(), Qt::Key_Escape);
    QVERIFY(!help.isVisible());
  }

  // A lock on a folder refuses a second lock on that same folder while the first is held, but not
  // a lock on another folder.
  void secondCopyOnTheSameFolderIsRefused() {
    test::TempFolder dir;
    QtInstanceLock first(dir.path());
    QtInstanceLock second(dir.path());
    QVERIFY(first.acquire());
    QVERIFY(!second.acquire());
    test::TempFolder other;
    QtInstanceLock elsewhere(other.path());
    QVERIFY(elsewhere.acquire());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
