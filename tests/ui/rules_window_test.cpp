/*
 * Opens RulesWindow through MainWindow's grules action and checks that its spin buttons step the
 * category ring, its tips and help topic, and that closing and reopening starts at the first
 * category again. It needs only a started fixture, no tournament.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"
#include "ui/rules_window.h"
#include "ui/toolkit/spin_button.h"

using namespace teebrook;

using test::child;

class RulesWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void spinsThroughTheCategories() {
    test::Started run;
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    child<QAction>(&main, "grules")->trigger();  // no tournament needed
    RulesWindow* w = main.rulesWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Golf Rules and Penalties"));
    auto* title = child<QLabel>(w, "pan1");
    auto* list = child<QListWidget>(w, "List1");
    auto* spin = child<SpinButton>(w, "SpinButton1");
    QCOMPARE(title->text(), QStringLiteral("Golf Equipment"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Clubs:"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Maximum of 14 clubs allowed."));
    // Back from category 1 wraps to the last, whose list holds only its five remark lines.
    spin->back()->click();
    QCOMPARE(title->text(), QStringLiteral("Cardinal Rule on Rules"));
    QCOMPARE(list->count(), 5);
    spin->forward()->click();
    // Two steps forward go from the last category to the first and on to the second.
    spin->forward()->click();
    QCOMPARE(title->text(), QStringLiteral("On the Tee "));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Order of Play:"));
    QCOMPARE(*w->tipText(1), std::string(" Rules by category"));
    QCOMPARE(*w->tipText(2), std::string(" Rules/penalties as applied to the selected category"));
    QTest::mouseClick(w, Qt::RightButton);
    // A right click on the window opens help topic 260.
    QCOMPARE(run.fakes.help.topics, std::vector<int>{260});

    child<QPushButton>(w, "cmd4")->click();
    QVERIFY(!w->isVisible());
    child<QAction>(&main, "grules")->trigger();  // opens on the first category again
    // The label found before closing is read again, so reopening shows the same window object
    // reset to its first category.
    QCOMPARE(title->text(), QStringLiteral("Golf Equipment"));
  }
};

QTEST_MAIN(RulesWindowTest)
#include "rules_window_test.moc"
