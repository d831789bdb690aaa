/*
 * Drives the statistics window through the main window. With no player chosen, its button only
 * beeps; after a list click, it opens on that player's totals. The test types into the boxes,
 * reads a tip off the status line and saves with cmd1, then checks the record. It then reopens the
 * window and leaves with Esc to show that nothing is written.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "scoring/statistics_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;
using test::child;
using test::typeInto;

class StatisticsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void entersTheTotalsOfTheSelectedPlayer() {
    test::Started run;
    run.state.settings.allowStats = "Y";
    run.state.settings.showTips = "Y";
    run.useCourse(test::makeCourse());
    PlayerRecord p = test::makePlayer("ADAMS", "AL", 12);
    p.greensInReg = 6;
    run.openTournament({p});
    bldidx(run.state);
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    // No player shown: a beep and no window.
    child<QPushButton>(&main, "cmd11")->click();
    QCOMPARE(run.fakes.feedback.beeps, 1);
    QVERIFY(!main.statisticsWindow());

    auto* list = child<QListView>(&main, "List1");
    // Clicking the first row makes that player the shown one, which the statistics button
    // requires.
    emit list->clicked(list->model()->index(0, 0));
    child<QPushButton>(&main, "cmd11")->click();
    StatisticsWindow* w = main.statisticsWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Statistics"));
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("Frame3D1"))->property("title").toString(),
             QStringLiteral("Enter Totals for the Round"));
    QCOMPARE(child<QLabel>(w, "Label1(3)")->text(), QStringLiteral("Number of Putts"));
    QCOMPARE(child<QLineEdit>(w, "text1(1)")->text(), QStringLiteral("6"));
    QCOMPARE(child<QLineEdit>(w, "text1(3)")->text(), QString());  // putts 0: empty
    QVERIFY(test::activate(w));
    typeInto(child<QLineEdit>(w, "text1(3)"), QStringLiteral("3a1"));  // digits only
    QCOMPARE(child<QLineEdit>(w, "text1(3)")->text(), QStringLiteral("31"));
    typeInto(child<QLineEdit>(w, "text1(0)"), QStringLiteral("9"));
    // Selecting entry 3 and one tick puts that entry's tip in the status panel.
    w->frame()->statusLine()->select(3);
    w->frame()->statusLine()->tick();
    QCOMPARE(w->frame()->statusPanel()->text(),
             QStringLiteral(" Number of times holeing out in 1 stroke after bunker shot"));
    // Save writes the boxes as they stand, so greensInReg keeps the 6 it opened with.
    child<QPushButton>(w, "cmd1")->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(run.players()[0].putts, Int{31});
    QCOMPARE(run.players()[0].fairwaysHit, Int{9});
    QCOMPARE(run.players()[0].greensInReg, Int{6});

    // Esc leaves without saving.
    child<QPushButton>(&main, "cmd11")->click();
    // The same window is shown again, filled from the record just saved.
    QVERIFY(w->isVisible());
    QCOMPARE(child<QLineEdit>(w, "text1(3)")->text(), QStringLiteral("31"));
    typeInto(child<QLineEdit>(w, "text1(3)"), QStringLiteral("40"));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(run.players()[0].putts, Int{31});
  }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
