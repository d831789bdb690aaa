/*
 * Walks the backup window through both of its modes from the main window. In backup mode it copies
 * the tournament file into a chosen folder and creates folders on request. In restore mode it
 * lists the snapshots kept for the data folder and copies one back. Between the two, a reset and a
 * new player change the file. The restore must bring back the exact bytes captured before them and
 * refresh the main list.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "scoring/posting.h"
#include "setup/backup_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"

using namespace teebrook;
namespace fs = std::filesystem;

using test::child;

class BackupWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void backupThenUndoAResetFromItsSnapshot() {
    test::Started run;
    run.useCourse(test::makeCourse());
    PlayerRecord p = test::makePlayer("ADAMS");
    p.grossTotal = 88;
    run.openTournament({p});
    bldidx(run.state);
    test::TempFolder usb;
    fs::create_directories(usb / "league");
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();

    // The savfil action opens the window in backup mode and sets the main window's tag to S until
    // the window closes.
    child<QAction>(&main, "savfil")->trigger();
    QCOMPARE(main.tag(), std::string("S"));
    BackupWindow* w = main.backupWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Backup"));
    auto* copy = child<QPushButton>(w, "cmd1");
    QCOMPARE(copy->text(), QStringLiteral("&Backup"));
    // Backup mode shows the new-folder name box and hides the snapshot list.
    QVERIFY(child<QLineEdit>(w, "Text1")->isVisible());
    QVERIFY(!child<QListWidget>(w, "List1")->isVisible());
    QVERIFY(child<QComboBox>(w, "drvList")->count() > 0);
    w->openFolder(usb.path());
    auto* folders = child<QListWidget>(w, "dirList");
    QCOMPARE(folders->item(folders->count() - 1)->text().trimmed(), QStringLiteral("league"));
    // A new folder next to it.
    test::typeInto(child<QLineEdit>(w, "Text1"), QStringLiteral("spare"));
    child<QPushButton>(w, "cmd2")->click();
    QVERIFY(fs::is_directory(usb / "spare"));
    QCOMPARE(folders->currentItem()->text().trimmed(), QStringLiteral("spare"));
    // Into "league": the first press opens it, the second copies.
    const int league = folders->count() - 2;
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {},
                      folders->visualItemRect(folders->item(league)).center());
    copy->click();
    QVERIFY(!fs::exists(usb / "league" / "TEST.TNT"));
    QCOMPARE(folders->currentItem()->text().trimmed(), QStringLiteral("league"));
    copy->click();
    QCOMPARE(test::readBytes(usb / "league" / "TEST.TNT"), test::readBytes(run.folder / "TEST.TNT"));
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("Done!"));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(main.tag().empty());

    // The bytes of the scored file, taken before the reset changes it.
    const auto scored = test::readBytes(run.folder / "TEST.TNT");
    // upscore resets the scores and, as the snapshot list later shows, leaves a snapshot named for
    // the reset.
    QVERIFY(upscore(run.state, UpscoreOptions{false, true, false, false}));
    run.state.player = test::makePlayer("BAKER");  // a player added after the reset
    writePlayer(run.state, 2);
    bldidx(run.state);
    main.activateForm();
    // Two players now; the restored file must bring this back to one.
    QCOMPARE(child<QListView>(&main, "List1")->model()->rowCount(), 2);
    child<QAction>(&main, "restf")->trigger();
    QCOMPARE(w->windowTitle(), QStringLiteral("Restore Files"));
    QCOMPARE(copy->text(), QStringLiteral("Restore"));
    // Restore mode hides the name box and the new-folder button and shows the snapshot list.
    QVERIFY(!child<QLineEdit>(w, "Text1")->isVisible());
    QVERIFY(!child<QPushButton>(w, "cmd2")->isVisible());
    auto* snapshots = child<QListWidget>(w, "List1");
    QVERIFY(snapshots->isVisible());
    QCOMPARE(snapshots->count(), 1);
    QCOMPARE(snapshots->item(0)->text(), QStringLiteral("2026-06-13 00-00-00 reset  TEST.TNT"));
    QTest::mouseClick(snapshots->viewport(), Qt::LeftButton, {},
                      snapshots->visualItemRect(snapshots->item(0)).center());
    copy->click();
    // The restore returns the file byte for byte to its state before the reset.
    QCOMPARE(test::readBytes(run.folder / "TEST.TNT"), scored);
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("Done!"));
    QCOMPARE(child<QListView>(&main, "List1")->model()->rowCount(),
             1);                      // the main list shows the restored players at once
    QCOMPARE(snapshots->count(), 2);  // the restore's own snapshot is on top
    QVERIFY(snapshots->item(0)->text().endsWith(QStringLiteral("restore  TEST.TNT")));
    QCOMPARE(*w->tipText(5), std::string(" Restores files from selected drive/folder "));
    child<QPushButton>(w, "Cmd6")->click();
    QVERIFY(!w->isVisible());
  }
};

QTEST_MAIN(BackupWindowTest)
#include "backup_window_test.moc"
