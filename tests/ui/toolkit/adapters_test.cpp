// The shared adapters on their own: keystroke filter, message boxes, tip window, list entries,
// spin button.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

#include "data/utilities.h"
#include "ui/toolkit/key_filter.h"
#include "ui/toolkit/list_entries.h"
#include "ui/toolkit/qt_feedback.h"
#include "ui/toolkit/spin_button.h"
#include "ui/toolkit/tip_window.h"

using namespace teebrook;

class AdaptersTest : public QObject {
  Q_OBJECT
 private slots:
  void keyFilterModes() {
    int beeps = 0;
    QLineEdit digits, capitals;
    KeyFilter f1(&digits, 1, [&] { ++beeps; });
    KeyFilter f0(&capitals, 0, [&] { ++beeps; });
    QTest::keyClicks(&digits, QStringLiteral("1a2.3"));
    QCOMPARE(digits.text(), QStringLiteral("123"));
    QCOMPARE(beeps, 2);
    QTest::keyClicks(&capitals, QStringLiteral("smith"));
    QCOMPARE(capitals.text(), QStringLiteral("SMITH"));
    // Typing overwrites the character at the cursor.
    capitals.setCursorPosition(0);
    QTest::keyClicks(&capitals, QStringLiteral("j"));
    QCOMPARE(capitals.text(), QStringLiteral("JMITH"));
    QTest::keyClick(&capitals, Qt::Key_Return);
    QCOMPARE(capitals.text(), QStringLiteral("JMITH"));
  }

  // Keys that are no characters are never inserted, in any mode: Esc and Delete used to become
  // characters of a name, and Tab was refused in the decimal boxes.
  void controlKeysAreNeverCharacters() {
    for (int mode : {0, 1, 2, 3}) {
      int beeps = 0;
      QLineEdit box;
      KeyFilter f(&box, mode, [&] { ++beeps; });
      box.setText(QStringLiteral("7.5"));
      box.setCursorPosition(0);
      QTest::keyClick(&box, Qt::Key_Escape);
      QTest::keyClick(&box, Qt::Key_Delete);
      QCOMPARE(box.text(), QStringLiteral(".5"));
      box.end(false);
      QTest::keyClick(&box, Qt::Key_Backspace);
      QCOMPARE(box.text(), QStringLiteral("."));
      QTest::keyClick(&box, Qt::Key_Tab);
      QTest::keyClick(&box, Qt::Key_Backtab);
      QCOMPARE(box.text(), QStringLiteral("."));
      QCOMPARE(beeps, 0);
    }
  }

  void messageBoxesShowTheirTextAndTitle() {
    // A box without a text says its title in the body, and is wide enough for the title.
    auto box = makeMessageBox("", "Save Entries?", Icon::Question, Buttons::YesNoCancel, nullptr);
    QCOMPARE(box->text(), QStringLiteral("Save Entries?"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Save Entries?"));
    auto shortText = makeMessageBox("Select a Player", "Attention", Icon::Warning, Buttons::Ok, nullptr);
    QCOMPARE(shortText->text(), QStringLiteral("Select a Player"));
    shortText->show();
    QFont bold = shortText->font();
    bold.setBold(true);
    QVERIFY(shortText->width() >= QFontMetrics(bold).horizontalAdvance(QStringLiteral("Attention")) + 100);
    shortText->hide();
    // A deletion defaults to the safe answer.
    auto deletion = makeMessageBox("Are You Sure You Want To Delete A.TNT?", "Attention!", Icon::Critical,
                                   Buttons::YesNo, nullptr);
    QVERIFY(static_cast<QAbstractButton*>(deletion->defaultButton()) == deletion->button(QMessageBox::No));
    auto course =
        makeMessageBox("Delete Selected Course?", "Attention", Icon::Critical, Buttons::OkCancel, nullptr);
    QVERIFY(static_cast<QAbstractButton*>(course->defaultButton()) == course->button(QMessageBox::Cancel));
  }

  // The tip goes away on the next key or click, after five seconds, and with its window.
  void tipWindowGoesAway() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TipWindow tip;
    tip.poptip(QStringLiteral("Enter a Last Name!"));
    QVERIFY(tip.isVisible());
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(!tip.isVisible());
    tip.poptip(QStringLiteral("Enter a Last Name!"));
    QTest::mouseClick(&window, Qt::LeftButton);
    QVERIFY(!tip.isVisible());
    tip.poptip(QStringLiteral("Enter a Last Name!"));
    window.hide();
    QVERIFY(!tip.isVisible());
    window.show();
    tip.poptip(QStringLiteral("Enter a Last Name!"));
    auto* timer = tip.findChild<QTimer*>(QStringLiteral("tipTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), TipWindow::kShownMs);
    QCOMPARE(TipWindow::kShownMs, 5000);
    timer->start(1);
    QTRY_VERIFY(!tip.isVisible());
  }

  // Lists show the names of their entries, never the record numbers they carry.
  void listEntriesHideTheirNumbers() {
    const std::string player = playerEntry("WALLACE", "CAROL       ", 12);
    const std::string course = courseEntry("TEEBROOK CC BLUE TEES    ", 3);
    QCOMPARE(visibleEntry(QString::fromStdString(player)), QStringLiteral("WALLACE CAROL"));
    QCOMPARE(visibleEntry(QString::fromStdString(course)), QStringLiteral("TEEBROOK CC BLUE TEES"));
    QCOMPARE(visibleEntry(QStringLiteral("LEAGUE.TNT")), QStringLiteral("LEAGUE.TNT"));
    QListWidget list;
    hideEntryNumbers(&list);
    list.addItem(QString::fromStdString(player));
    auto* delegate = qobject_cast<QStyledItemDelegate*>(list.itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(list.item(0)->text(), QLocale()), QStringLiteral("WALLACE CAROL"));
    QCOMPARE(entryRecord(list.item(0)->text().toStdString()), 12);  // the entry itself is whole
  }

  void spinButtonStepsFromTheKeyboard() {
    SpinButton spin(nullptr);
    QSignalSpy steps(&spin, &SpinButton::stepped);
    QCOMPARE(spin.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(spin.forward()->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Plus);
    QCOMPARE(steps.size(), 3);
    QCOMPARE(steps[0][0].toInt(), 1);
    QCOMPARE(steps[1][0].toInt(), -1);
    QCOMPARE(steps[2][0].toInt(), 1);
  }
};

QTEST_MAIN(AdaptersTest)
#include "adapters_test.moc"
