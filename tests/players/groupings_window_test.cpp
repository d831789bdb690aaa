/*
 * Qt Test cases that drive the real GroupingsWindow through its widgets, found by object name with
 * test::child. The first case opens the window from MainWindow's action and places and removes a
 * player by mouse. It then sorts by handicap in pairs, shows the group list in a DisplayWindow and
 * leaves with Esc. The second case builds the window directly and runs a round robin. Both check
 * the widget text and the player records that the clicks wrote.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "players/groupings_window.h"
#include "results/display_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"
#include "ui/toolkit/spin_button.h"

using namespace teebrook;

using test::child;

class GroupingsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void placeByHandSortAndDisplay() {
    test::Started run;
    run.openTournament({test::makePlayer("SMITH", "AL", 12), test::makePlayer("ADAMS", "BO", 3),
                        test::makePlayer("JONES", "CY", 8, 1), test::makePlayer("BROWN", "DI", 20)});
    bldidx(run.state);
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    // Triggering the action hides the main window and shows the groupings window in its place.
    child<QAction>(&main, "forsoms")->trigger();
    GroupingsWindow* w = main.groupingsWindow();
    QVERIFY(w && w->isVisible());
    QVERIFY(!main.isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Player Groupings"));
    QCOMPARE(child<QLabel>(w, "SSPanel3(0)")->text(), QStringLiteral("06:00 AM"));
    QCOMPARE(child<QLabel>(w, "SSPanel3(1)")->text(), QStringLiteral(" 7.5"));
    QCOMPARE(child<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("By Handicap"));
    QVERIFY(!child<QLineEdit>(w, "Text1")->isVisible());
    QVERIFY(!child<QLabel>(w, "pan4")->isVisible());

    // A click moves the player into the first empty position of the group shown; a click in the
    // grid takes him out again.
    auto* list = child<QListWidget>(w, "List1");
    auto* grid = child<QTableWidget>(w, "grid1");
    QCOMPARE(list->count(), 4);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("ADAMS BO")));
    // Clicks land at the centre of the item's rectangle, in viewport coordinates, so the list's
    // own click handling places the player.
    auto clickItem = [&](int row) {
      QListWidgetItem* item = list->item(row);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };
    // Stepping the group spinner forward moves to group 2, whose tee time is 360 + 7.5 rounded up,
    // or 06:08.
    child<SpinButton>(w, "SpinButton1")->forward()->click();
    QCOMPARE(child<QLabel>(w, "SSPanel2")->text(), QStringLiteral(" 2"));
    QCOMPARE(child<QLabel>(w, "SSPanel3(0)")->text(), QStringLiteral("06:08 AM"));
    clickItem(0);
    QCOMPARE(list->count(), 3);
    // ADAMS goes to group 2, position 1 (slot 5), shown in column 1 of the first grid row.
    QVERIFY(grid->item(0, 1)->text().startsWith(QStringLiteral("ADAMS BO")));
    QCOMPARE(run.players()[1].groupSlot, Int{5});
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
    QVERIFY(grid->item(0, 1)->text().isEmpty());
    QCOMPARE(list->count(), 4);
    QCOMPARE(run.players()[1].groupSlot, Int{0});

    // Sort by handicap in pairs.
    auto* size = child<QLabel>(w, "Panel3D1");
    QCOMPARE(size->text(), QStringLiteral("4"));
    // Stepping the size spinner forward goes from 4 to 2.
    child<SpinButton>(w, "SpinButton2")->forward()->click();
    QCOMPARE(size->text(), QStringLiteral("2"));
    child<QPushButton>(w, "cmd3")->click();
    QCOMPARE(list->count(), 0);
    QCOMPARE(child<QLabel>(w, "SSPanel2")->text(), QStringLiteral(" 2"));
    // By handicap, ADAMS (3) and JONES (8) pair in group 1, and SMITH (12) and BROWN (20) in group
    // 2, the group still shown.
    QVERIFY(grid->item(0, 1)->text().startsWith(QStringLiteral("SMITH AL")));
    QVERIFY(grid->item(1, 1)->text().startsWith(QStringLiteral("BROWN DI")));
    QCOMPARE(run.players()[1].groupSlot, Int{1});  // ADAMS, lowest handicap

    // The group list on the display grid, which brings this window back when it closes.
    child<QPushButton>(w, "Cmd6")->click();
    // The group list sets the main window's tag while the display is open.
    QCOMPARE(main.tag(), std::string("GRP"));
    DisplayWindow* disp = w->channel().display();
    QVERIFY(disp && disp->isVisible());
    auto* rows = child<QTableView>(disp, "Grid1");
    QCOMPARE(rows->model()->headerData(0, Qt::Horizontal).toString(), QString());
    QCOMPARE(rows->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Player's Name"));
    QCOMPARE(rows->model()->index(1, 2).data().toString(), QStringLiteral("            GROUP   1  06:00 AM"));
    disp->close();
    // Closing the display brings the groupings window back.
    QVERIFY(w->isVisible());

    // Esc leaves, forgets the tag and shows the main window.
    QCOMPARE(*w->tipText(9), std::string(" Cancels all groupings"));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(main.isVisible());
    QCOMPARE(main.tag(), std::string());
  }

  void roundRobinShowsItsBoxes() {
    test::Started run;
    std::vector<PlayerRecord> ps;
    for (int i = 0; i < 5; ++i) ps.push_back(test::makePlayer("R" + std::to_string(i)));
    run.openTournament(ps);
    bldidx(run.state);
    Resizer resizer;
    std::string tag;
    GroupingsWindow w(run.state, resizer, tag);
    w.show();
    w.open();
    auto* method = child<QComboBox>(&w, "Combo1");
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as a user's
    // choice would send it.
    method->setCurrentIndex(2);
    emit method->activated(2);
    auto* total = child<QLineEdit>(&w, "Text1");
    QVERIFY(total->isVisible());
    // Five records round down to a round robin of four.
    QCOMPARE(total->text(), QStringLiteral("4"));
    QCOMPARE(child<QLabel>(&w, "Panel3D1")->text(), QStringLiteral("2"));
    child<QPushButton>(&w, "cmd3")->click();
    QCOMPARE(run.players()[3].groupSlot, Int{1});  // round 1 of four: (1, 4), (2, 3)
    // Record 5 is outside the round robin of four, so it gets no slot.
    QCOMPARE(run.players()[4].groupSlot, Int{0});
    // cmd2 closes the window.
    child<QPushButton>(&w, "cmd2")->click();
    QVERIFY(!w.isVisible());
  }
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(GroupingsWindowTest)
#include "groupings_window_test.moc"
