/*
 * Drives RosterWindow through the main window: the roster action hides the main window and shows
 * the roster, and closing the roster shows the main window again. The first test types into the
 * Text1 boxes and checks that names become capitals, that leaving the index box fills in the
 * handicap and that letters are refused in the handicap box. It then adds with cmd9, finds players
 * through the search box and Combo3, saves an edit with Cmd2 and deletes with SSCommand3 after a
 * confirm. The second test opens on the clear tab from the "scclear" action and checks which
 * buttons are enabled and that the reset boxes are unticked after it runs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "players/roster_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;

using test::child;
using test::typeInto;

class RosterWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void addFindEditAndDelete() {
    test::Started run;
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("BAKER", "BO", 10)});
    bldidx(run.state);
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    // The roster action hides the main window while the roster is open.
    child<QAction>(&main, "getplayer")->trigger();
    RosterWindow* w = main.rosterWindow();
    QVERIFY(w && w->isVisible());
    QVERIFY(!main.isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Add/Edit Tournament Players"));
    QCOMPARE(child<QTabWidget>(w, "tab1")->tabText(3), QStringLiteral("&Flights"));
    QCOMPARE(child<QLabel>(w, "SSPanel2")->text(), QStringLiteral("100%"));
    // The window is made active before typing and moving focus.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    typeInto(child<QLineEdit>(w, "Text1(1)"), QStringLiteral("adams"));
    // Typed names are turned into capitals as they are entered.
    QCOMPARE(child<QLineEdit>(w, "Text1(1)")->text(), QStringLiteral("ADAMS"));
    typeInto(child<QLineEdit>(w, "Text1(4)"), QStringLiteral("12.4"));
    // Leaving the index box fills in the handicap: 12.4 × 125 / 113 = 13.72, shown as "14".
    child<QLineEdit>(w, "Text1(5)")->setFocus();
    QCOMPARE(child<QLineEdit>(w, "Text1(3)")->text(), QStringLiteral("14"));
    typeInto(child<QLineEdit>(w, "Text1(3)"), QStringLiteral("a-"));  // letters are refused
    QCOMPARE(child<QLineEdit>(w, "Text1(3)")->text(), QStringLiteral("-"));
    typeInto(child<QLineEdit>(w, "Text1(3)"), QStringLiteral("14"));
    // cmd9 adds the player, and the boxes are cleared afterwards.
    child<QPushButton>(w, "cmd9")->click();
    QCOMPARE(run.players().size(), size_t{2});
    QCOMPARE(run.players()[1].handicap, Int{14});
    QVERIFY(child<QLineEdit>(w, "Text1(1)")->text().isEmpty());

    typeInto(child<QLineEdit>(w, "Text1(11)"), QStringLiteral("ad"));
    // Leaving the search box fills Combo3 with the matching players; only ADAMS starts with "ad".
    child<QLineEdit>(w, "Text1(2)")->setFocus();
    auto* combo = child<QComboBox>(w, "Combo3");
    QCOMPARE(combo->count(), 1);
    // Choosing an entry in the combo loads that player into the boxes.
    emit combo->activated(0);
    QCOMPARE(child<QLineEdit>(w, "Text1(1)")->text(), QStringLiteral("ADAMS"));
    typeInto(child<QLineEdit>(w, "Text1(2)"), QStringLiteral("al"));
    // Cmd2 saves the edited first name over the chosen player.
    child<QPushButton>(w, "Cmd2")->click();
    QCOMPARE(run.players()[1].firstName.trimmed(), std::string("AL"));

    // Delete asks first.
    typeInto(child<QLineEdit>(w, "Text1(11)"), QStringLiteral("BA"));
    child<QLineEdit>(w, "Text1(2)")->setFocus();
    emit combo->activated(0);
    // The queued No refuses the delete, so both players stay.
    run.fakes.feedback.answers = {Answer::No};
    child<QPushButton>(w, "SSCommand3")->click();
    QCOMPARE(run.players().size(), size_t{2});
    // BAKER is chosen again before the second delete, which the test expects to be confirmed once
    // the answer queue is empty.
    emit combo->activated(0);
    child<QPushButton>(w, "SSCommand3")->click();
    QCOMPARE(run.fakes.feedback.questions.back().text, std::string("Delete Selected Player?"));
    QCOMPARE(run.players().size(), size_t{1});
    // tipText returns a pointer, and the test dereferences it directly.
    QCOMPARE(*w->tipText(13),
             std::string(" Removes player's scores from the tournament and ALL player information"));

    // cmd3 closes the roster and brings back the main window.
    child<QPushButton>(w, "cmd3")->click();
    QVERIFY(!w->isVisible());
    QVERIFY(main.isVisible());
  }

  void clearTournamentScoresOpensOnTheClearTab() {
    test::Started run;
    // With statistics on and handicap calculation off, Check2 is labelled for statistics, not
    // handicaps.
    run.state.settings.allowStats = "Y";
    run.state.settings.calcHandicaps = "N";
    PlayerRecord p = test::makePlayer("A");
    p.holeScores.fill(4);
    p.grossTotal = 72;
    run.openTournament({p});
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    // The action tags the main window "C", and the roster opens on tab 2.
    child<QAction>(&main, "scclear")->trigger();
    QCOMPARE(main.tag(), std::string("C"));
    RosterWindow* w = main.rosterWindow();
    QCOMPARE(child<QTabWidget>(w, "tab1")->currentIndex(), 2);
    // Adding and deleting players are disabled while the clear tab is open.
    QVERIFY(!child<QPushButton>(w, "cmd9")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "SSCommand3")->isEnabled());
    QCOMPARE(child<QCheckBox>(w, "Check2")->text(), QStringLiteral("Update Statistics"));
    QVERIFY(!child<QCheckBox>(w, "Check2")->isEnabled());
    // Ticking Check3 enables Check2, as clearScoresToggled does in the form.
    child<QCheckBox>(w, "Check3")->setChecked(true);
    QVERIFY(child<QCheckBox>(w, "Check2")->isEnabled());
    child<QCheckBox>(w, "Check4")->setChecked(true);
    child<QPushButton>(w, "SSCommand2")->click();
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("Done"));
    QCOMPARE(run.players()[0].grossTotal, 0.0);
    QCOMPARE(run.players()[0].roundsRecorded, Int{1});
    // Unticked after "Done": a second O&k does nothing.
    for (const char* box : {"Check2", "Check3", "Check4", "Check8"})
      QVERIFY2(!child<QCheckBox>(w, box)->isChecked(), box);
    // Every box is unticked now, so a second click changes no player.
    child<QPushButton>(w, "SSCommand2")->click();
    QCOMPARE(run.players()[0].roundsRecorded, Int{1});
    // Going back to tab 0 enables the add button again.
    child<QTabWidget>(w, "tab1")->setCurrentIndex(0);
    QVERIFY(child<QPushButton>(w, "cmd9")->isEnabled());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(main.isVisible());
  }
};

// QTEST_MAIN supplies main and the Qt application, and the .moc include is required for the
// Q_OBJECT class in this .cpp file.
QTEST_MAIN(RosterWindowTest)
#include "roster_window_test.moc"
