/*
 * Drives the setup windows with real widgets, as a user would. Starting from an empty data folder,
 * it uses the settings window, then the course window, then the tournament file window. Each is
 * opened from a main window action that hides the main window until it closes. Further tests cover
 * Esc and a handicap rescale in the settings window. They also cover the focus order, unsaved
 * edits and tab switches in the course window, and name completion and file opening in the
 * tournament file window.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "setup/course_window.h"
#include "setup/settings_window.h"
#include "setup/tournament_file_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;

using test::child;
using test::typeInto;

namespace {
// The course window shown and active, with the one course setting of its data folder chosen.
struct CourseWindowOnASetting {
  // Gives the data folder one course setting for Combo1 to list.
  CourseWindowOnASetting() { run.useCourse(test::makeCourse()); }
  // activate fills the window's list before it is shown, and emitting activated(0) picks the first
  // and only setting as a user would. Returns false if the window never becomes active.
  bool open() {
    tcrs.activate();
    tcrs.show();
    if (!test::activate(&tcrs)) return false;
    emit child<QComboBox>(&tcrs, "Combo1")->activated(0);
    return true;
  }
  // Declared in this order so that run and resizer exist before tcrs is built from them.
  test::Started run;
  Resizer resizer;
  CourseWindow tcrs{run.state, resizer};
};
}  // namespace

class SetupWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void fromAnEmptyFolderToATournament() {
    test::Started run;
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();

    // Settings.
    child<QAction>(&main, "Defset")->trigger();
    SettingsWindow* dflt = main.settingsWindow();
    QVERIFY(dflt && dflt->isVisible());
    // The settings window hides the main window while it is open.
    QVERIFY(!main.isVisible());
    QCOMPARE(dflt->windowTitle(), QStringLiteral("Program and Tournament Settings"));
    auto* tabs = child<QTabWidget>(dflt, "SSTab1");
    QCOMPARE(tabs->tabText(0), QStringLiteral("General"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Quota Points"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Hidden Hole"));
    // The increment box shows 7.5 for the default tee interval of 0.
    QCOMPARE(child<QLineEdit>(dflt, "Text1(3)")->text(), QStringLiteral("7.5"));
    QVERIFY(!child<QCheckBox>(dflt, "Check1")->isVisibleTo(dflt));
    QVERIFY(!child<QRadioButton>(dflt, "Option1")->isEnabled());
    QVERIFY(test::activate(dflt));
    typeInto(child<QLineEdit>(dflt, "Text1(2)"), QStringLiteral("730"));
    // Moving the focus away shapes 730 into 07:30 AM, which is saved as 450.
    child<QLineEdit>(dflt, "Text1(3)")->setFocus();
    QCOMPARE(child<QLineEdit>(dflt, "Text1(2)")->text(), QStringLiteral("07:30 AM"));
    // Turning on handicap calculation enables the handicap options, such as Option1.
    child<QCheckBox>(dflt, "chk2")->setChecked(true);
    QVERIFY(child<QRadioButton>(dflt, "Option1")->isEnabled());
    // Option3(1) is tie break choice 1, saved as G.
    child<QRadioButton>(dflt, "Option3(1)")->setChecked(true);
    tabs->setCurrentIndex(1);
    typeInto(child<QLineEdit>(dflt, "Text4(2)"), QStringLiteral("-2"));
    // Leaving the point box drops the minus from box 2.
    child<QLineEdit>(dflt, "Text4(1)")->setFocus();
    QCOMPARE(child<QLineEdit>(dflt, "Text4(2)")->text(), QStringLiteral("2"));
    child<QPushButton>(dflt, "cmd1")->click();
    QVERIFY(!dflt->isVisible());
    QVERIFY(main.isVisible());
    QCOMPARE(run.state.settings.startTime, Int{450});
    QVERIFY(run.state.settings.calcHandicaps.is("Y"));
    QVERIFY(run.state.settings.tieBreakMethod.is("G"));
    QCOMPARE(run.state.settings.pointValues[2], Int{2});

    // A course.
    child<QAction>(&main, "getcourse")->trigger();
    CourseWindow* tcrs = main.courseWindow();
    QVERIFY(tcrs && tcrs->isVisible());
    QCOMPARE(tcrs->windowTitle(), QStringLiteral("Ratings, Pars & Handicap Holes"));
    // The course window opened from the main menu carries tag B.
    QCOMPARE(tcrs->tag, std::string("B"));
    QVERIFY(!child<QLineEdit>(tcrs, "Text3(0)")->isVisibleTo(tcrs));
    QVERIFY(test::activate(tcrs));
    // The name box upper-cases what is typed.
    typeInto(child<QLineEdit>(tcrs, "Text4"), QStringLiteral("oak hills"));
    QCOMPARE(child<QLineEdit>(tcrs, "Text4")->text(), QStringLiteral("OAK HILLS"));
    auto* par1 = child<QLineEdit>(tcrs, "Text1(0)");
    par1->setFocus();
    // Each single digit fills a par box and moves the focus on. A 5 on every third hole from the
    // second gives 6 × 5 + 12 × 4 = 78.
    for (int h = 0; h < 18; ++h)
      QTest::keyClicks(QApplication::focusWidget(), h % 3 == 1 ? QStringLiteral("5") : QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(tcrs, "Text2(0)"));  // on to the stroke indexes
    QCOMPARE(child<QLineEdit>(tcrs, "Text1(18)")->text(), QStringLiteral("78"));
    typeInto(child<QLineEdit>(tcrs, "Text3(4)"), QStringLiteral("72.456"));
    child<QLineEdit>(tcrs, "Text3(5)")->setFocus();
    QCOMPARE(child<QLineEdit>(tcrs, "Text3(4)")->text(), QStringLiteral("72.5"));
    // cmd5 saves the new setting, which then appears in Combo1.
    child<QPushButton>(tcrs, "cmd5")->click();
    QCOMPARE(child<QComboBox>(tcrs, "Combo1")->count(), 1);
    QCOMPARE(run.state.courseFile.count(), 1);
    child<QPushButton>(tcrs, "cmd4")->click();
    QVERIFY(!tcrs->isVisible());
    QVERIFY(main.isVisible());
    QVERIFY(run.fakes.feedback.questions.empty());  // saved: nothing to ask

    // A tournament with that course.
    child<QAction>(&main, "getnew")->trigger();
    TournamentFileWindow* tfil = main.tournamentFileWindow();
    QVERIFY(tfil && tfil->isVisible());
    QCOMPARE(tfil->windowTitle(), QStringLiteral("Select Tournament File"));
    QCOMPARE(child<QComboBox>(tfil, "Combo1")->currentText().left(9), QStringLiteral("OAK HILLS"));
    QVERIFY(test::activate(tfil));
    // Cmd3 creates LEAGUE.TNT from this text, and the main window's status panels then show the
    // file and the course.
    typeInto(child<QLineEdit>(tfil, "Text1"), QStringLiteral("league"));
    child<QPushButton>(tfil, "Cmd3")->click();
    QVERIFY(!tfil->isVisible());
    QCOMPARE(child<QLabel>(&main, "SSPanel1(2)")->text(), QStringLiteral("League.tnt"));
    QCOMPARE(child<QLabel>(&main, "SSPanel1(3)")->text(), QStringLiteral("Oak Hills"));
    QVERIFY(run.state.tntLoaded);
    QVERIFY(std::filesystem::exists(run.folder / "LEAGUE.TNT"));
  }

  void percentageChangeAndEscape() {
    test::Started run;
    run.openTournament({test::makePlayer("MAN", "A", 18)});
    Resizer resizer;
    SettingsWindow dflt(run.state, resizer);
    dflt.show();
    QVERIFY(test::activate(&dflt));
    typeInto(child<QLineEdit>(&dflt, "Text1(0)"), QStringLiteral("90"));
    QTest::keyClick(&dflt, Qt::Key_Escape);
    QVERIFY(!dflt.isVisible());
    QCOMPARE(run.state.settings.menPercent, Int{100});  // Esc discards

    SettingsWindow again(run.state, resizer);
    again.show();
    QVERIFY(test::activate(&again));
    typeInto(child<QLineEdit>(&again, "Text1(0)"), QStringLiteral("90"));
    // Saving the new percentage asks to rescale, and with no answer queued the handicap 18 × 0.9 =
    // 16.2 becomes 16.
    child<QPushButton>(&again, "cmd1")->click();
    QCOMPARE(run.fakes.feedback.questions.back().text,
             std::string("Change Player Handicaps to New Percentage?"));
    QCOMPARE(run.players()[0].handicap, Int{16});
    QCOMPARE(*again.tipText(16),
             std::string(" Retrogression based on last-to-first individual holes. (Standard)"));
  }

  void courseWindowAsksBeforeLosingKeystrokes() {
    test::Started run;
    run.useCourse(test::makeCourse());
    Resizer resizer;
    CourseWindow tcrs(run.state, resizer);
    tcrs.activate();
    tcrs.show();
    QVERIFY(test::activate(&tcrs));
    auto* combo = child<QComboBox>(&tcrs, "Combo1");
    QCOMPARE(combo->count(), 1);
    // Choosing the setting fills the boxes from its record.
    emit combo->activated(0);
    QCOMPARE(child<QLineEdit>(&tcrs, "Text1(0)")->text(), QStringLiteral("4"));
    typeInto(child<QLineEdit>(&tcrs, "Text1(0)"), QStringLiteral("5"));
    run.fakes.feedback.answers = {Answer::No};
    // No closes without writing, so the record keeps par 4.
    child<QPushButton>(&tcrs, "cmd4")->click();
    QCOMPARE(run.fakes.feedback.questions.back().title, std::string("Save Entries?"));
    CourseRecord c;
    readRecord(run.state.courseFile, 1, c);
    QCOMPARE(c.menPars[0], Int{4});
    // Delete without a selection.
    tcrs.activate();
    child<QPushButton>(&tcrs, "cmd3")->click();
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("Select a Course"));
  }

  // Tab goes along the pars, then along the stroke indexes, then to the rating and the slope; Tab
  // leaves the rating box; Alt+S saves the value still in the box being typed.
  void courseWindowKeyboard() {
    CourseWindowOnASetting w;
    QVERIFY(w.open());
    auto& run = w.run;
    CourseWindow& tcrs = w.tcrs;
    child<QLineEdit>(&tcrs, "Text1(0)")->setFocus();
    QStringList order;
    // 38 Tab presses cover 18 pars, 18 stroke indexes, the rating and the slope. Each recorded
    // name is the box focused before the press.
    for (int i = 0; i < 38; ++i) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList expected;
    for (int h = 0; h < 18; ++h) expected << QStringLiteral("Text1(%1)").arg(h);
    for (int h = 0; h < 18; ++h) expected << QStringLiteral("Text2(%1)").arg(h);
    expected << QStringLiteral("Text3(4)") << QStringLiteral("Text3(5)");
    QCOMPARE(order, expected);
    typeInto(child<QLineEdit>(&tcrs, "Text3(4)"), QStringLiteral("71.3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&tcrs, "Text3(5)"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("128"));
    // Alt+S saves while the slope is still being typed in its box, and that value must reach the
    // record.
    QTest::keyClick(&tcrs, Qt::Key_S, Qt::AltModifier);
    CourseRecord c;
    // QTRY_VERIFY retries until the write shows up or the timeout passes.
    QTRY_VERIFY(readRecord(run.state.courseFile, 1, c) && c.menSlopes[2] == 128);
    QCOMPARE(c.menRatings[2], 71.3f);
    QVERIFY(run.fakes.feedback.messages.empty());
  }

  // Switching tabs with the focus passing through the name box neither asks nor loses the setting.
  void courseWindowTabsNeverAsk() {
    CourseWindowOnASetting w;
    QVERIFY(w.open());
    auto& run = w.run;
    CourseWindow& tcrs = w.tcrs;
    auto* tabs = child<QTabWidget>(&tcrs, "SSTab1");
    // The loop alternates tabs 1, 0, 1, 0, each time leaving the name box without a new name,
    // which must not count as adding one.
    for (int i = 0; i < 4; ++i) {
      child<QLineEdit>(&tcrs, "Text4")->setFocus();
      tabs->setCurrentIndex((i + 1) % 2);
      child<QLineEdit>(&tcrs, i % 2 ? "Text1(0)" : "Text5(0)")->setFocus();
    }
    QVERIFY(run.fakes.feedback.questions.empty());
    tabs->setCurrentIndex(0);
    typeInto(child<QLineEdit>(&tcrs, "Text1(0)"), QStringLiteral("5"));
    child<QPushButton>(&tcrs, "cmd5")->click();
    QVERIFY(run.fakes.feedback.messages.empty());  // not "Select a Course"
    CourseRecord c;
    readRecord(run.state.courseFile, 1, c);
    // The setting stayed chosen through the tab switches, so the save updated record 1.
    QCOMPARE(c.menPars[0], Int{5});
  }

  // A typed name is completed and shown before the file is made; the name box starts empty; a
  // double click opens a file.
  void tournamentNames() {
    test::Started run;
    run.useCourse(test::makeCourse());
    test::writeTournament(run.folder / "CLUB.TNT", {test::makePlayer("A")});
    Resizer resizer;
    TournamentFileWindow tfil(run.state, resizer);
    tfil.activate();
    tfil.show();
    QVERIFY(test::activate(&tfil));
    typeInto(child<QLineEdit>(&tfil, "Text1"), QStringLiteral("spring league"));
    run.fakes.feedback.answers = {Answer::No};
    child<QPushButton>(&tfil, "Cmd3")->click();
    // The typed name is upper-cased and cut to eight characters before .TNT.
    QCOMPARE(run.fakes.feedback.questions.back().text,
             std::string("Create New Tournament File SPRING L.TNT?"));
    QVERIFY(tfil.isVisible());
    // No keeps the window open and creates no file.
    QVERIFY(!std::filesystem::exists(run.folder / "SPRING L.TNT"));
    tfil.activate();
    QVERIFY(child<QLineEdit>(&tfil, "Text1")->text().isEmpty());
    auto* files = child<QListWidget>(&tfil, "File1");
    // itemActivated is the double click, which opens CLUB.TNT at once.
    emit files->itemActivated(files->item(0));
    QVERIFY(!tfil.isVisible());
    QVERIFY(run.state.tntLoaded);
    QCOMPARE(run.state.tournamentPath, std::string("CLUB.TNT"));
  }

  void tournamentFileWindowOpensAFile() {
    test::Started run;
    run.useCourse(test::makeCourse());
    PlayerRecord p = test::makePlayer("INDEXED", "A");
    p.handicapIndex = 12.4f;
    p.courseNumber = 1;
    test::writeTournament(run.folder / "CLUB.TNT", {p});
    Resizer resizer;
    TournamentFileWindow tfil(run.state, resizer);
    tfil.activate();
    tfil.show();
    auto* files = child<QListWidget>(&tfil, "File1");
    QCOMPARE(files->count(), 1);
    // A single click only shows the file name in Panel3D1; Cmd3 then opens it.
    emit files->itemClicked(files->item(0));
    QCOMPARE(child<QLabel>(&tfil, "Panel3D1")->text(), QStringLiteral("CLUB.TNT"));
    child<QPushButton>(&tfil, "Cmd3")->click();
    QVERIFY(run.state.tntLoaded);
    // Opening the file sets the handicap from the stored index of 12.4 on course 1, giving 14
    // here.
    QCOMPARE(run.players()[0].handicap, Int{14});
    QCOMPARE(*tfil.tipText(4), std::string(" Deletes tournament file. Use with caution!"));
  }
};

QTEST_MAIN(SetupWindowsTest)
#include "setup_windows_test.moc"
