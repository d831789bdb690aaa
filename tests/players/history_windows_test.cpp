/*
 * Drives the history window and the graph window through the main window's menu actions, and
 * checks the PNG writer pixel by pixel. Each test builds its own test::Started fixture, so no
 * state passes between tests. Each window test needs the same setup order: course, tournament,
 * bldidx, then MainWindow. The history test chooses a player in the combo, reads and edits the
 * grid through the Text1 boxes and SSCommand buttons, then sorts. The graph tests check the 20
 * plotted values and locate each marker with graphPointAt, the position function the painter is
 * expected to use.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "players/graph_window.h"
#include "players/history_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"
#include "ui/toolkit/graph_painter.h"
#include "ui/toolkit/spin_button.h"

using namespace teebrook;
using test::child;
using test::typeInto;

namespace {

// A player with five posted rounds, newest first, and their statistics.
PlayerRecord withFiveRounds() {
  // The third argument is the handicap, as the roster tests show by reading it back as "12".
  PlayerRecord p = test::makePlayer("SMITH", "JOHN", 12);
  test::postRounds(p, test::fiveRounds());
  // Slot 0 is the newest round and gets 5, which is why the Fairways Hit series shows 5.0 at its
  // last point, index 19.
  for (std::size_t k = 0; k < 5; ++k) p.fairwaysHistory[k] = static_cast<Int>(5 + k);
  // The history window's fourth summary label shows this value, "7".
  p.escLimit = 7;
  return p;
}

// Calls item() with no null check, so every cell must hold an item; the check on row 5 shows that
// empty rows carry items with empty text.
QString cell(QTableWidget* grid, int row, int column) {
  return grid->item(row, column)->text();
}

// Every one of the 20 points of the plot carries a marker where the painter puts it.
void expectTwentyMarkers(const QImage& image, const QFont& font, const QRectF& area, const GraphPlot& plot,
                         const QString& title = {}) {
  // Each marker is located with the painter's own geometry instead of fixed pixels, so the check
  // follows any change of font, area or title, which is passed on unchanged.
  for (int i = 0; i < kHistory; ++i) {
    const QPoint at = graphPointAt(font, area, plot, i, title).toPoint();
    QVERIFY2(image.pixelColor(at) == graphLineColour(), qPrintable(QStringLiteral("point %1").arg(i + 1)));
  }
  // And the line goes through them oldest first: the newest (highest) value is the highest point.
  QVERIFY(graphPointAt(font, area, plot, 19, title).y() < graphPointAt(font, area, plot, 0, title).y());
}

}  // namespace

class HistoryWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Score entry is put on SMITH before the history window opens, so the edit must reach both the
  // file and the working record.
  void historyShowsEditsAndSortsTheRows() {
    test::Started run;
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ADAMS", "AL", 3), withFiveRounds()});
    bldidx(run.state);
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    // Score entry shows SMITH: after the edit his working record carries the new history.
    auto* list = child<QListView>(&main, "List1");
    // Row 1 of the list is SMITH, the second player, so score entry opens record 2.
    emit list->clicked(list->model()->index(1, 0));
    QCOMPARE(main.entry().entryRec, 2);
    // The action records its tag "HAN" on the main window before showing the history window.
    child<QAction>(&main, "dishn")->trigger();
    QCOMPARE(main.tag(), std::string("HAN"));
    HistoryWindow* w = main.historyWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Display/Edit Scores and Handicaps"));
    auto* grid = child<QTableWidget>(w, "grid1");
    // The grid always has 20 rows, one for each history slot, however many rounds are posted.
    QCOMPARE(grid->rowCount(), 20);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Differ"));
    auto* combo = child<QComboBox>(w, "Combo1");
    QCOMPARE(combo->count(), 2);
    QVERIFY(combo->itemText(1).startsWith(QStringLiteral("SMITH")));
    // Emitting activated bypasses the mouse and loads SMITH's history as a user choice would.
    emit combo->activated(1);
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("05-01-26"));
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("17.0"));
    QCOMPARE(cell(grid, 4, 2), QStringLiteral("83"));
    QCOMPARE(cell(grid, 5, 2), QString());
    QCOMPARE(child<QLabel>(w, "SSPanel2(2)")->text(), QStringLiteral("Games"));
    QCOMPARE(child<QLabel>(w, "SSPanel3(0)")->text(), QStringLiteral("86"));  // 430 / 5
    QCOMPARE(child<QLabel>(w, "SSPanel3(1)")->text(), QStringLiteral("32"));
    QCOMPARE(child<QLabel>(w, "SSPanel3(2)")->text(), QStringLiteral("5"));
    QCOMPARE(child<QLabel>(w, "SSPanel3(3)")->text(), QStringLiteral("7"));

    // Edit with no row clicked beeps.
    const int beeps = run.fakes.feedback.beeps;
    // No grid row has been clicked yet, so Edit only beeps and writes nothing.
    child<QPushButton>(w, "SSCommand1")->click();
    QCOMPARE(run.fakes.feedback.beeps, beeps + 1);

    // The window is made active before the grid is clicked and text is typed.
    QVERIFY(test::activate(w));
    // Clicking column 2 of row 0 loads that slot's score and putts into the two boxes.
    emit grid->cellClicked(0, 2);
    QCOMPARE(child<QLineEdit>(w, "Text1(0)")->text(), QStringLiteral("90"));
    QCOMPARE(child<QLineEdit>(w, "Text1(1)")->text(), QStringLiteral("30"));
    typeInto(child<QLineEdit>(w, "Text1(0)"), QStringLiteral("88"));
    child<QPushButton>(w, "SSCommand1")->click();
    // The differential is worked out again from the new score: (88 - 71.2) × 113 / 125 = 15.19,
    // shown as "15.2".
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("15.2"));
    QCOMPARE(run.players()[1].postedScores[0], Int{88});
    // SMITH is also the score-entry player, so the in-memory working record is updated together
    // with the file.
    QCOMPARE(run.state.player.postedScores[0], Int{88});

    // A score of 0 is refused with a message.
    typeInto(child<QLineEdit>(w, "Text1(0)"), QStringLiteral("0"));
    child<QPushButton>(w, "SSCommand1")->click();
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("A score must be above 0."));
    // The refused 0 leaves the stored score at the 88 written before.
    QCOMPARE(run.players()[1].postedScores[0], Int{88});

    // SSCommand2 sorts by differential: the lowest, 10.2, moves to row 0 and the edited 15.2 is
    // the highest of the five.
    child<QPushButton>(w, "SSCommand2")->click();
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("10.2"));
    QCOMPARE(cell(grid, 4, 1), QStringLiteral("15.2"));

    // historyTip returns a pointer, and the test dereferences it directly.
    QCOMPARE(*historyTip(4), std::string("  Sorts differentials from low to high  "));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
  }

  void graphStepsThroughTheSeries() {
    test::Started run;
    run.state.settings.allowStats = "Y";
    run.useCourse(test::makeCourse());
    run.openTournament({withFiveRounds()});
    bldidx(run.state);
    Resizer resizer;
    MainWindow main(run.state, resizer);
    main.show();
    // With no player chosen in the list, the action only shows a message and opens no graph.
    child<QAction>(&main, "diss")->trigger();
    QCOMPARE(run.fakes.feedback.messages.back().text, std::string("Select a Player"));
    auto* list = child<QListView>(&main, "List1");
    emit list->clicked(list->model()->index(0, 0));
    child<QAction>(&main, "diss")->trigger();
    GraphWindow* w = main.graphWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(child<QLabel>(w, "pan3")->text(), QStringLiteral(" Differentials "));
    // Points are in oldest-first order: the newest differential, 17.0, is the last point.
    QCOMPARE(w->graph()->plot().points[19], 17.0);
    QCOMPARE(w->graph()->plot().points[15], 10.0);  // the oldest of five, after fifteen empty points
    // Slots with no round plot as 0.0, so points 0 to 14 are flat.
    QCOMPARE(w->graph()->plot().points[14], 0.0);
    auto* spin = child<SpinButton>(w, "SpinButton1");
    // The spin button steps through the series: forward from Differentials (series 1) reaches
    // Fairways Hit.
    spin->forward()->click();
    QCOMPARE(child<QLabel>(w, "pan3")->text(), QStringLiteral(" Fairways Hit "));
    QCOMPARE(w->graph()->plot().points[19], 5.0);
    spin->back()->click();
    // Going back twice from Fairways Hit passes Differentials and wraps from series 1 to the last
    // series, 5, Number of Putts.
    spin->back()->click();
    QCOMPARE(child<QLabel>(w, "pan3")->text(), QStringLiteral(" Number of Putts "));
    QCOMPARE(w->series(), 5);

    // The window draws its 20 points.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    GraphView* graph = w->graph();
    // grab renders the widget into an image, so its painted pixels can be read.
    const QImage drawn = graph->grab().toImage();
    expectTwentyMarkers(drawn, graph->font(), QRectF(graph->rect()), graph->plot());

    // A right click on the graph asks for help topic 250.
    QTest::mouseClick(graph, Qt::RightButton);
    QCOMPARE(run.fakes.help.topics.back(), 250);
    child<QPushButton>(w, "cmd2")->click();
    QVERIFY(!w->isVisible());
  }

  void graphImagesHoldTheTwentyPoints() {
    // Series 1 is Differentials, which matches the title given to the writer.
    const GraphPlot plot = graphPlot(withFiveRounds(), 1);
    test::TempFolder dir;
    const QString title = QStringLiteral("SMITH JOHN - Differentials");
    std::string error;
    const std::string png = (dir / "g.png").string();
    QVERIFY(writeGraphImage(png, plot, title, error));
    const QImage image(QString::fromStdString(png));
    QCOMPARE(image.size(), QSize(kGraphImageWidth, kGraphImageHeight));
    // The test expects the writer to lay out the image like the view, using graphImageFont over
    // the whole image area.
    expectTwentyMarkers(image, graphImageFont(), QRectF(0, 0, kGraphImageWidth, kGraphImageHeight), plot,
                        title);
    // A file that cannot be written is reported, and a failure leaves what was there.
    QVERIFY(!writeGraphImage((dir / "none" / "g.png").string(), plot, title, error));
    QVERIFY(error.find("cannot write") != std::string::npos);
  }
};

// QTEST_MAIN supplies main and the Qt application. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(HistoryWindowsTest)
#include "history_windows_test.moc"
