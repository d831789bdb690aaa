/*
 * One Qt test of the competition status window, opened through the main window's "chcom" action.
 * Command1 lists in-competition players in List1 under a heading entry. A click, or Return on the
 * current row, moves a player to List2, and Label2 shows how many are there. Clicking a List2
 * entry drops that player from both lists. Command3 saves the flips and reloads the lists, and
 * Command5 lists the players who are out.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "players/competition_status_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;

using test::child;

class CompetitionStatusWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void picksAndSavesInOnePass() {
    test::Started run;
    std::vector<PlayerRecord> ps = {test::makePlayer("CARTER"), test::makePlayer("ADAMS"),
                                    test::makePlayer("BAKER")};
    // A gross of 91.2 shows as 91 in ADAMS's entry.
    ps[1].grossTotal = 91.2;
    run.openTournament(ps);
    bldidx(run.state);
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    child<QAction>(&main, "chcom")->trigger();
    CompetitionStatusWindow* w = main.competitionStatusWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Reverses the Competition Status of Players"));
    auto* list1 = child<QListWidget>(w, "List1");
    auto* list2 = child<QListWidget>(w, "List2");
    auto* count = child<QLabel>(w, "Label2");
    // List1 stays empty until a display button is pressed.
    QCOMPARE(list1->count(), 0);

    child<QPushButton>(w, "Command1")->click();  // Display In
    QCOMPARE(list1->count(), 4);
    QCOMPARE(list1->item(0)->text(), QStringLiteral("Player Name/Gross"));
    QVERIFY(list1->item(1)->text().startsWith(QStringLiteral("ADAMS      PAT           91")));
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, list1->visualItemRect(list1->item(1)).center());
    QCOMPARE(list2->count(), 1);
    QCOMPARE(count->text(), QStringLiteral("1"));
    list1->setFocus();
    // ADAMS has left List1, so row 1 is now BAKER.
    list1->setCurrentRow(1);  // BAKER
    QTest::keyClick(list1, Qt::Key_Return);
    QCOMPARE(list2->count(), 2);
    QCOMPARE(list1->count(), 2);
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, list2->visualItemRect(list2->item(1)).center());
    QCOMPARE(list2->count(), 1);  // BAKER is in neither list now
    QCOMPARE(list1->count(), 2);
    QCOMPARE(count->text(), QStringLiteral("1"));

    // Only ADAMS is saved as out. BAKER was dropped from the picks, so his flag stays Y and he
    // returns to the in-list.
    child<QPushButton>(w, "Command3")->click();  // Save
    QVERIFY(run.players()[1].inCompetition.is("N"));
    QVERIFY(run.players()[2].inCompetition.is("Y"));
    QCOMPARE(list1->count(), 3);  // BAKER is back, ADAMS has left the in-list
    QCOMPARE(list2->count(), 0);
    child<QPushButton>(w, "Command5")->click();  // Display Out
    QCOMPARE(list1->count(), 2);
    QVERIFY(list1->item(1)->text().startsWith(QStringLiteral("ADAMS")));

    QCOMPARE(*w->tipText(1), std::string(" Click item to transfer to reverse competition list"));
    QCOMPARE(*w->tipText(5), std::string(" Saves the players' new competition setting "));
    // Asking for a context menu on List1 requests exactly one help topic.
    emit list1->customContextMenuRequested({});
    QCOMPARE(run.fakes.help.topics, std::vector<int>{280});
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(main.isVisible());
  }
};

QTEST_MAIN(CompetitionStatusWindowTest)
#include "competition_status_window_test.moc"
