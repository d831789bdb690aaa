/*
 * Qt tests that drive the selection window through the main window's actions, with real widgets
 * found by object name through test::child. League opens a two-player tournament, marks it loaded,
 * builds the indexes and shows the main window. Its open method triggers a named action and
 * returns the selection window the main window then holds. The tests click buttons, type keys and
 * replace the channel's printer callback to capture printed pages. They check which boxes are
 * shown, which help topic a right click requests, and which window is visible afterwards.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "listings/selection_window.h"
#include "results/report_fixture.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;

using test::child;

namespace {
// SMITH and BROWN, grouped, with addresses and a posted round, in the main window.
struct League {
  League() {
    std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN", 12),
                                    test::makePlayer("BROWN", "BEA", 20)};
    for (std::size_t i = 0; i < ps.size(); ++i) {
      ps[i].street = "1 MAIN ST";
      ps[i].postedDates[0] = "06-06-26";
      ps[i].groupNumber = 1;
      // Positions and slots are 1 and 2 in list order, so SMITH comes first in group 1.
      ps[i].groupPosition = ps[i].groupSlot = static_cast<Int>(i + 1);
    }
    run.openTournament(ps);
    run.state.tntLoaded = true;
    loadIndexes(run.state);
    // resizer is declared before main, so it is built first and destroyed after the main window
    // that uses it.
    main = std::make_unique<MainWindow>(run.state, resizer);
    main->show();
  }
  // The selection window as one of the main window's commands opens it.
  SelectionWindow* open(const char* command) {
    // The window is fetched from the main window after the action fires, so it is null if the
    // action opened nothing.
    child<QAction>(main.get(), command)->trigger();
    return main->selectionWindow();
  }
  test::Started run;
  Resizer resizer;
  std::unique_ptr<MainWindow> main;
};

void rightClick(QWidget* w) {
  // The click lands at (2,2) inside the widget; the tests then read the last help topic requested.
  QTest::mouseClick(w, Qt::RightButton, {}, QPoint(2, 2));
}
}  // namespace

class SelectionWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void listingsShowAndHideTheirBoxes() {
    League l;
    // "alprn" opens the listing mode: four which entries, the flight box, the display option
    // checked, and no double-space or label-size box.
    SelectionWindow* w = l.open("alprn");
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Selection"));
    auto* which = child<QComboBox>(w, "Combo1");
    auto* what = child<QComboBox>(w, "Combo2");
    QCOMPARE(which->count(), 4);
    QCOMPARE(what->itemText(3), QStringLiteral("Handicap Labels"));
    QVERIFY(child<QLineEdit>(w, "Text2")->isVisible());
    QVERIFY(child<QRadioButton>(w, "opt1")->isChecked());
    QVERIFY(!child<QCheckBox>(w, "chk2")->isVisible());
    QVERIFY(!child<QComboBox>(w, "Combo3")->isVisible());
    rightClick(w);
    QCOMPARE(l.run.fakes.help.topics.back(), 250);

    // Continue without a flight is refused; with one the grid shows the flight.
    child<QPushButton>(w, "cmd1")->click();
    QCOMPARE(l.run.fakes.feedback.messages.back().text, std::string("No Flight Entered"));
    // The flight box accepts digits only, so typing "1x" leaves "1".
    QTest::keyClicks(child<QLineEdit>(w, "Text2"), QStringLiteral("1x"));  // digits only
    QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QStringLiteral("1"));
    child<QPushButton>(w, "cmd1")->click();
    // A successful Continue hides the main window and shows a display window, whose Grid1 model
    // starts with BROWN in column 2.
    QVERIFY(!l.main->isVisible());
    DisplayWindow* disp = w->channel().display();
    QVERIFY(disp && disp->isVisible());
    auto* grid = child<QTableView>(disp, "Grid1");
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("1 BROWN BEA"));
    // Leaving the grid returns to the selection window.
    w->hide();
    disp->close();
    QVERIFY(w->isVisible());

    // Choosing opt2 (printing) shows the double-space box. Choosing mailing labels then keeps
    // opt2, shows the label sizes on their first entry and hides double spacing again.
    child<QRadioButton>(w, "opt2")->click();
    QVERIFY(child<QCheckBox>(w, "chk2")->isVisible());
    what->setCurrentIndex(2);  // "Mailing Labels "
    QVERIFY(child<QRadioButton>(w, "opt2")->isChecked());
    QVERIFY(child<QComboBox>(w, "Combo3")->isVisible());
    QCOMPARE(child<QComboBox>(w, "Combo3")->currentText(), QStringLiteral("4\"x1\"x2 Page"));
    QVERIFY(!child<QCheckBox>(w, "chk2")->isVisible());
    child<QRadioButton>(w, "opt1")->click();  // labels stay on the printer
    QVERIFY(child<QRadioButton>(w, "opt2")->isChecked());

    // A single player's handicap label, found by the first letters of his name.
    what->setCurrentIndex(3);
    which->setCurrentIndex(2);
    QVERIFY(child<QWidget>(w, "Panel3D8")->isVisible());
    QVERIFY(!child<QLineEdit>(w, "Text2")->isVisible());
    auto* search = child<QLineEdit>(w, "Text1");
    // The window is activated so focus changes and key clicks reach it. The typed letters show as
    // uppercase. Moving focus to Combo3 runs the search that fills Combo4.
    QVERIFY(test::activate(w));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("sm"));
    QCOMPARE(search->text(), QStringLiteral("SM"));
    child<QComboBox>(w, "Combo3")->setFocus();
    auto* found = child<QComboBox>(w, "Combo4");
    QCOMPARE(found->count(), 1);
    // Emitting activated for the single match replaces the search text with the player's record
    // number.
    emit found->activated(0);
    QCOMPARE(search->text(), QStringLiteral("1"));
    std::vector<std::string> printed;
    // The callback copies the first page's text and returns true, so nothing reaches a real
    // printer.
    w->channel().printer = [&](const PrinterDocument& d) {
      for (const auto& line : d.pages[0].lines()) printed.emplace_back(line.text());
      return true;
    };
    child<QPushButton>(w, "cmd1")->click();
    QCOMPARE(printed.size(), std::size_t{7});
    QCOMPARE(printed[2], std::string("  JOHN SMITH"));

    // Escape hides the selection window and shows the main window again.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(l.main->isVisible());
  }

  void handicapReportLeavesTheWindowBeforePrinting() {
    League l;
    // "prnhh" opens the handicap mode: three which entries, no display choice and the printer
    // option already checked.
    SelectionWindow* w = l.open("prnhh");
    QVERIFY(w && w->isVisible());
    QCOMPARE(child<QComboBox>(w, "Combo1")->count(), 3);
    QCOMPARE(child<QComboBox>(w, "Combo2")->itemText(0), QStringLiteral("Handicap Summary"));
    QVERIFY(!child<QRadioButton>(w, "opt1")->isVisible());
    QVERIFY(child<QRadioButton>(w, "opt2")->isChecked());
    QCOMPARE(*w->tipText(6), std::string(" Print handicap summary or include scores."));
    rightClick(w);
    QCOMPARE(l.run.fakes.help.topics.back(), 230);
    child<QComboBox>(w, "Combo1")->setCurrentIndex(1);  // "Sort All"
    bool windowShown = true;
    std::size_t lines = 0;
    // The callback records whether the window was visible at print time, which shows it was hidden
    // before printing.
    w->channel().printer = [&](const PrinterDocument& d) {
      windowShown = w->isVisible();
      lines = d.pages[0].lines().size();
      return true;
    };
    child<QPushButton>(w, "cmd1")->click();
    QVERIFY(!windowShown);
    // Seven lines are printed: a course line and two players.
    QCOMPARE(lines, std::size_t{7});
    QVERIFY(l.main->isVisible());
  }
};

QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
