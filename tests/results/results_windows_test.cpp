/*
 * Qt tests drive the results selection window and the grid display it opens. Each spinner steps
 * one choice (competition, gross or net, grouping, field) shown in the labels pan1 to pan4.
 * Refused steps beep through the fake feedback. Clicking cmd1 runs the chosen report into the
 * window's channel, which shows a DisplayWindow grid, or sends a PrinterDocument to the channel's
 * printer hook when opt1(1) is checked. Escape on the grid returns to the results window, and cmd2
 * returns to the main window. Each test builds its tournament through test::Started, saving rounds
 * as score entry does.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "results/display_window.h"
#include "results/report_fixture.h"
#include "results/results_window.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;

using test::child;

namespace {
// The helper finds the named SpinButton among the window's children; QVERIFY ends the helper and
// fails the test if the spinner is absent. It then clicks the spinner's forward or back button.
void step(QWidget* w, const char* spin, bool forward) {
  auto* s = child<SpinButton>(w, spin);
  QVERIFY(s);
  (forward ? s->forward() : s->back())->click();
}
}  // namespace

class ResultsWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void spinnersAndRefusals() {
    test::Started run;
    Resizer resizer;
    ResultsWindow w(run.state, resizer);
    w.load();
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Select Tournament Sort "));
    QCOMPARE(child<QLabel>(&w, "pan1")->text(), QStringLiteral("Standard"));
    QCOMPARE(child<QLabel>(&w, "pan2")->text(), QStringLiteral("Gross"));
    QCOMPARE(child<QLabel>(&w, "pan3")->text(), QStringLiteral("Individual"));
    QCOMPARE(child<QLabel>(&w, "pan4")->text(), QStringLiteral("Total Field"));
    QCOMPARE(child<QLabel>(&w, "Label2")->text(), QStringLiteral(" 0"));
    // A newly loaded window selects opt1(0) and hides Check1, which only the round robin shows.
    QVERIFY(child<QRadioButton>(&w, "opt1(0)")->isChecked());
    QVERIFY(!child<QCheckBox>(&w, "Check1")->isVisible());

    step(&w, "SpinButton1", false);  // back from Standard: Round Robin
    QCOMPARE(child<QLabel>(&w, "pan1")->text(), QStringLiteral("Round Robin"));
    QCOMPARE(child<QLabel>(&w, "pan3")->text(), QStringLiteral("Group Totals"));
    QVERIFY(child<QCheckBox>(&w, "Check1")->isVisible());
    // Round Robin swaps the grouping label to "Group Totals", shows the Check1 box and hides
    // Label2.
    QVERIFY(!child<QLabel>(&w, "Label2")->isVisible());
    step(&w, "SpinButton1", true);
    step(&w, "SpinButton1", true);
    step(&w, "SpinButton1", true);  // Skins
    // Leaving Round Robin restores "Individual" in the grouping label.
    QCOMPARE(child<QLabel>(&w, "pan3")->text(), QStringLiteral("Individual"));
    step(&w, "SpinButton2", true);  // Net
    step(&w, "SpinButton2", true);  // Gross/Net: refused under Skins
    QCOMPARE(child<QLabel>(&w, "pan2")->text(), QStringLiteral("Net"));
    // The refused step leaves Net in place and beeps exactly once.
    QCOMPARE(run.fakes.feedback.beeps, 1);
    step(&w, "SpinButton4", true);
    step(&w, "SpinButton4", true);
    // Two forward steps on the fourth spinner move the field label from "Total Field" to " 1".
    QCOMPARE(child<QLabel>(&w, "pan4")->text(), QStringLiteral(" 1"));
    QCOMPARE(*w.tipText(4), std::string("  Select sorting by flight or total players"));
    // The competition reached by the steps, Skins, is stored in the settings as 3.
    QCOMPARE(run.state.settings.lastCompetition, Int{3});
  }

  void continueFillsTheDisplayAndEscapeReturns() {
    test::Started run;
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ADAMS", "AL", 10), test::makePlayer("BAKER", "BO", 20)});
    run.state.currentCourse = 1;
    bldidx(run.state);
    // ADAMS saves eighteen 4s and BAKER eighteen 5s, so BAKER's gross of 90 appears in row 1,
    // column 4.
    test::saveRound(run.state, 1, test::allHoles(4));
    test::saveRound(run.state, 2, test::allHoles(5));
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    child<QAction>(&main, "prndis")->trigger();
    ResultsWindow* w = main.resultsWindow();
    QVERIFY(w && w->isVisible());
    child<QPushButton>(w, "cmd1")->click();
    QVERIFY(!main.isVisible());  // hidden while the results are shown
    DisplayWindow* disp = w->channel().display();
    QVERIFY(disp && disp->isVisible());
    QCOMPARE(disp->windowTitle(), QStringLiteral("Gross Sort - Standard  Total Field"));
    auto* grid = child<QTableView>(disp, "Grid1");
    QVERIFY(grid);
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Player's Name"));
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral(" ADAMS AL"));
    QCOMPARE(grid->model()->index(1, 4).data().toString(), QStringLiteral("90"));
    // The name column is 3520 divided by 15 pixels wide.
    QCOMPARE(grid->columnWidth(2), 3520 / 15);
    // CSV for other programs.
    test::TempFolder dir;
    std::string why;
    // saveCsv reports success as a bool and puts any failure reason in `why`.
    QVERIFY(disp->saveCsv(QString::fromStdString((dir / "r.csv").string()), why));
    // More than 30 bytes means the file holds data beyond an empty result.
    QVERIFY(test::readBytes(dir / "r.csv").size() > 30);
    // Escape closes the grid and brings back the results window.
    w->hide();
    disp->activateWindow();
    QTest::keyClick(disp, Qt::Key_Escape);
    QVERIFY(!disp->isVisible());
    QVERIFY(w->isVisible());
    child<QPushButton>(w, "cmd2")->click();
    QVERIFY(!w->isVisible());
    QVERIFY(main.isVisible());
  }

  void skinsWriteTheirOwnHeaders() {
    test::Started run;
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ADAMS", "AL", 10), test::makePlayer("BAKER", "BO", 20)});
    run.state.currentCourse = 1;
    bldidx(run.state);
    auto holes = test::allHoles(5);
    // ADAMS plays hole 1 in 3 against BAKER's 5, and all other holes are equal.
    holes[0] = 3;
    test::saveRound(run.state, 1, holes);
    test::saveRound(run.state, 2, test::allHoles(5));
    Resizer resizer;
    ResultsWindow w(run.state, resizer);
    w.load();
    step(&w, "SpinButton1", true);
    // Two forward steps from Standard reach Skins.
    step(&w, "SpinButton1", true);  // Skins
    child<QPushButton>(&w, "cmd1")->click();
    DisplayWindow* disp = w.channel().display();
    QVERIFY(disp && disp->isVisible());
    QCOMPARE(disp->windowTitle(), QStringLiteral("Gross Skins Competition   Total Field"));
    auto* grid = child<QTableView>(disp, "Grid1");
    // The Skins report writes "Hol" over the first two columns itself. The view's header and the
    // model report the same text.
    QCOMPARE(grid->horizontalHeader()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Hol"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Hol"));
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral(" ADAMS AL"));
    // A header written while the grid is on screen reaches the view.
    QSignalSpy changed(grid->model(), &QAbstractItemModel::headerDataChanged);
    // Cell (0, 5) is in the header row. Writing it while the grid is on screen must emit
    // headerDataChanged exactly once.
    w.channel().gridcell(0, 5);
    QCOMPARE(changed.count(), 1);
  }

  void printingGoesThroughThePrinter() {
    test::Started run;
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ADAMS", "AL", 10)});
    run.state.currentCourse = 1;
    bldidx(run.state);
    test::saveRound(run.state, 1, test::allHoles(4));
    Resizer resizer;
    ResultsWindow w(run.state, resizer);
    w.load();
    PrinterDocument printed;
    // The hook stands in for the system printer; returning true counts the print as done.
    w.channel().printer = [&](const PrinterDocument& d) {
      printed = d;
      return true;
    };
    // Checking opt1(1) sends the report to the printer instead of the grid.
    child<QRadioButton>(&w, "opt1(1)")->setChecked(true);
    child<QPushButton>(&w, "cmd1")->click();
    // The printed text must begin with the title line and the sort and field line.
    QVERIFY(printed.text().find("  TEEBROOK\n STANDARD  TOTAL FIELD  06-13-2026\n") == 0);
  }

  void roundRobinAddsToTheTotalsFromTheCheckBox() {
    test::Started run;
    std::vector<PlayerRecord> ps = {test::makePlayer("ADAMS", "AL"), test::makePlayer("BAKER", "BO")};
    for (int i = 0; i < 2; ++i) {
      ps[static_cast<std::size_t>(i)].robinSize = 2;
      ps[static_cast<std::size_t>(i)].groupNumber = 1;
      ps[static_cast<std::size_t>(i)].groupSlot = static_cast<Int>(i + 1);
      // Both players sit in group 1, slots 1 and 2, with gross 80 and 79, so BAKER wins the match.
      ps[static_cast<std::size_t>(i)].grossTotal = 80 - i;
    }
    run.openTournament(ps);
    bldidx(run.state);
    Resizer resizer;
    ResultsWindow w(run.state, resizer);
    w.load();
    w.show();
    step(&w, "SpinButton1", false);  // Round Robin
    // Check1 asks for the match points to be added to the running totals.
    child<QCheckBox>(&w, "Check1")->setChecked(true);
    child<QPushButton>(&w, "cmd1")->click();
    DisplayWindow* disp = w.channel().display();
    QVERIFY(disp && disp->isVisible());
    QCOMPARE(disp->windowTitle(), QStringLiteral(" Gross  Round Robin Grouped"));
    auto* grid = child<QTableView>(disp, "Grid1");
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("PT"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("TP"));
    // BAKER's point appears in column 1, "TP", and is added to his robinTotal.
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("  1.0"));
    QCOMPARE(run.players()[1].robinTotal, 1.0f);
    // Continue once more: the question, and Yes leaves the totals as they are.
    child<QPushButton>(&w, "cmd1")->click();
    QCOMPARE(run.fakes.feedback.questions.size(), std::size_t{1});
    QCOMPARE(run.fakes.feedback.questions[0].text, std::string("Totals Already Updated. Exit?"));
    QCOMPARE(run.players()[1].robinTotal, 1.0f);
  }
};

// QTEST_MAIN creates the application and runs each private slot of ResultsWindowsTest in turn.
QTEST_MAIN(ResultsWindowsTest)
#include "results_windows_test.moc"
