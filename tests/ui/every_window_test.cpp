// What every window gets from the window frame, checked on every window built so far: the keys in
// every box, the tab order, the resizing of every control, captions that fit, help from F1.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <type_traits>

#include "listings/selection_window.h"
#include "players/roster_window.h"
#include "results/display_window.h"
#include "results/results_window.h"
#include "setup/course_window.h"
#include "setup/settings_window.h"
#include "setup/tournament_file_window.h"
#include "support/fixtures.h"
#include "support/qt_helpers.h"
#include "ui/main_window.h"
#include "ui/toolkit/form_scaler.h"

using namespace teebrook;

namespace {

// The area is where the frame places controls: the central widget for main windows, otherwise the
// window itself. escCloses is false for the main window. The two topics are the help numbers
// expected from a right click and from F1.
struct Window {
  const char* name;
  std::unique_ptr<QWidget> widget;
  WindowFrame* frame;
  QWidget* area;
  int rightClickTopic, f1Topic;
  bool escCloses = true;
};

// A program with a course and a tournament of two players, and each of its windows as it opens.
struct Program {
  // After the course and tournament are in place, bldidx is run on the state so the windows open
  // on filled lists.
  Program() {
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ADAMS", "AL", 10), test::makePlayer("BAKER", "BO", 20, 1)});
    bldidx(run.state);
  }
  std::vector<Window> windows() {
    std::vector<Window> out;
    // The frame is taken before the pointer is moved into the list. The QMainWindow check is made
    // at compile time from the pointer's element type.
    const auto add = [&](const char* name, auto window, int rightClick, int f1, bool esc = true) {
      WindowFrame* f = window->frame();
      QWidget* area = window.get();
      if constexpr (std::is_base_of_v<QMainWindow, typename decltype(window)::element_type>)
        area = window->centralWidget();
      out.push_back({name, std::move(window), f, area, rightClick, f1, esc});
    };
    // The main window is marked as not closing on Esc, so that step is skipped for it.
    add("scor", std::make_unique<MainWindow>(run.state, resizer), 220, 10, false);
    add("dflt", std::make_unique<SettingsWindow>(run.state, resizer), 120, 120);
    auto course = std::make_unique<CourseWindow>(run.state, resizer);
    // Each window is activated, opened or loaded before it is added, so its boxes and lists are
    // filled when the checks run.
    course->activate();
    add("tcrs", std::move(course), 100, 100);
    auto files = std::make_unique<TournamentFileWindow>(run.state, resizer);
    files->activate();
    add("tfil", std::move(files), 90, 90);
    auto roster = std::make_unique<RosterWindow>(run.state, resizer);
    roster->open("");
    add("adpl", std::move(roster), 160, 160);
    auto results = std::make_unique<ResultsWindow>(run.state, resizer);
    results->load();
    add("tsrt", std::move(results), 200, 200);
    auto display = std::make_unique<DisplayWindow>(run.state, resizer);
    auto grid = std::make_shared<GridModel>();
    grid->setgrid(2, GridModel::Mode::Normal);
    display->showGrid(grid);
    add("disp", std::move(display), 200, 200);
    auto listings = std::make_unique<SelectionWindow>(run.state, resizer);
    listings->open("AL");
    add("tsel", std::move(listings), 250, 250);
    auto handicaps = std::make_unique<SelectionWindow>(run.state, resizer);
    handicaps->open("HAN");
    add("tsel HAN", std::move(handicaps), 230, 230);
    return out;
  }
  test::Started run;
  Resizer resizer;
};

// Brings the tab page that holds the control to the front.
void reveal(QWidget* control) {
  // Every ancestor whose parent is a QTabWidget's stacked widget is a tab page. Making each such
  // page current reveals the control even inside tabs nested within tabs.
  for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
      tabs->setCurrentWidget(w);
  }
}

bool showAndActivate(QWidget* w) {
  w->show();
  // Returns whether activation succeeded, so a caller can fail when the window cannot take the
  // focus.
  return test::activate(w);
}

// The controls the window frame places: children of the area and of the plain containers in it.
std::vector<QWidget*> placedControls(QWidget* area) {
  std::vector<QWidget*> out;
  for (QWidget* w : area->findChildren<QWidget*>()) {
    QWidget* parent = w->parentWidget();
    // findChildren searches at any depth. Separate windows and Qt's own children, named qt_, are
    // not placed by the frame.
    if (w->isWindow() || w->objectName().startsWith(QStringLiteral("qt_"))) continue;
    if (parent != area && !isPlainContainer(parent)) continue;
    // Widgets held by a layout are positioned by that layout, not by the frame, so they are left
    // out.
    if (parent->layout() && parent->layout()->indexOf(w) >= 0) continue;
    out.push_back(w);
  }
  return out;
}

QString describe(QWidget* w) {
  const auto* text = qobject_cast<QLabel*>(w);
  return w->objectName() + QStringLiteral(" [") + QString::fromUtf8(w->metaObject()->className()) +
         QStringLiteral("] ") + (text ? text->text() : QString());
}

}  // namespace

class EveryWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Delete deletes, Backspace erases, Tab leaves the box and Esc closes the window, in every box of
  // every window; no key leaves a control character behind.
  void keysInEveryBox() {
    Program p;
    for (Window& w : p.windows()) {
      QVERIFY2(showAndActivate(w.widget.get()), w.name);
      int boxes = 0;
      for (QLineEdit* box : w.area->findChildren<QLineEdit*>()) {
        // Read-only, disabled and Qt-internal boxes cannot take typing, so they are skipped.
        if (box->isReadOnly() || !box->isEnabled() || box->objectName().startsWith(QStringLiteral("qt_")))
          continue;
        reveal(box);
        // A box still hidden after its tab is brought forward is not counted.
        if (!box->isVisible()) continue;
        ++boxes;
        const QByteArray where = QByteArray(w.name) + " " + box->objectName().toUtf8();
        box->setFocus();
        QVERIFY2(box->hasFocus(), where);
        // With 12 and the cursor at 0, Delete removes the 1 and leaves 2. Then Backspace at the
        // end leaves nothing.
        box->setText(QStringLiteral("12"));
        box->setCursorPosition(0);
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY2(box->text() == QStringLiteral("2"), where);
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY2(box->text().isEmpty(), where);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(!box->hasFocus(), where);
        if (!w.escCloses) continue;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        // Esc must hide the window and leave no escape character in the box. The window is shown
        // again for the next box.
        QVERIFY2(!w.widget->isVisible(), where);
        QVERIFY2(!box->text().contains(QChar(u'\x1b')), where);
        QVERIFY2(showAndActivate(w.widget.get()), where);
      }
      // Every window must have had at least one box tested, except disp and tsrt.
      QVERIFY2(boxes > 0 || QByteArray(w.name) == "disp" || QByteArray(w.name) == "tsrt", w.name);
    }
    // The fake would answer Yes to any question unnoticed, so an empty list proves none was asked.
    QVERIFY(p.run.fakes.feedback.questions.empty());  // Esc leaves without asking
  }

  // Tab reaches every control that can take the focus, each once, before it comes round again.
  void tabReachesEveryControl() {
    Program p;
    for (Window& w : p.windows()) {
      QVERIFY2(showAndActivate(w.widget.get()), w.name);
      QList<QWidget*> focusable;
      for (QWidget* c : w.area->findChildren<QWidget*>()) {
        // An exclusive group of option buttons is one stop: Tab reaches the chosen one.
        auto* option = qobject_cast<QRadioButton*>(c);
        if (option && !option->isChecked()) continue;
        // Widgets in child windows or with a focus proxy are left out, as Tab within this window
        // does not stop on them.
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() &&
            c->window() == w.widget.get())
          focusable << c;
      }
      if (focusable.isEmpty()) continue;
      focusable.first()->setFocus();
      QList<QWidget*> seen;
      // The loop ends when the focus returns to a widget already seen. The cap of 2n + 2 presses
      // ends it if the focus never comes round.
      for (int i = 0; i < 2 * focusable.size() + 2; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (seen.contains(now)) break;
        seen << now;
        QTest::keyClick(now, Qt::Key_Tab);
      }
      for (QWidget* c : focusable)
        QVERIFY2(seen.contains(c), qPrintable(QString::fromUtf8(w.name) + describe(c)));
    }
  }

  // Every control keeps its place and size in proportion at 150 % and at 75 % (the smallest a
  // window goes), labels included; no two controls that stand apart come to overlap.
  void resizingScalesEveryControl() {
    Program p;
    for (Window& w : p.windows()) {
      w.widget->show();
      // The design size is the area's size at first show. extra is the space the window adds
      // around the area, added back when the whole window is resized.
      const QSize design = w.area->size();
      const QSize extra = w.widget->size() - design;
      // For example, a 400 × 300 design has a minimum of 300 × 225.
      QCOMPARE(w.area->minimumSize(), design * 3 / 4);
      const std::vector<QWidget*> controls = placedControls(w.area);
      std::vector<QRect> before;
      for (QWidget* c : controls) before.push_back(c->geometry());
      for (double factor : {1.5, 0.75}) {
        const QSize size(qRound(design.width() * factor), qRound(design.height() * factor));
        w.widget->resize(size + extra);
        // QTRY waits while the resize and layout events are processed.
        QTRY_COMPARE(w.area->size(), size);
        for (std::size_t i = 0; i < controls.size(); ++i) {
          const QRect want(qRound(before[i].x() * factor), qRound(before[i].y() * factor),
                           qRound(before[i].width() * factor), qRound(before[i].height() * factor));
          const QRect got = controls[i]->geometry();
          // The ratios are whole percents: allow for one percent and the rounding to pixels.
          const auto near = [](int a, int b) { return qAbs(a - b) <= 2 + qAbs(b) / 66; };
          const bool close = near(got.x(), want.x()) && near(got.y(), want.y()) &&
                             near(got.width(), want.width()) && near(got.height(), want.height());
          QVERIFY2(close, qPrintable(QString::fromUtf8(w.name) + QStringLiteral(" ") + describe(controls[i]) +
                                     QStringLiteral(" at %1 want %2,%3 %4x%5 got %6,%7 %8x%9")
                                         .arg(factor)
                                         .arg(want.x())
                                         .arg(want.y())
                                         .arg(want.width())
                                         .arg(want.height())
                                         .arg(got.x())
                                         .arg(got.y())
                                         .arg(got.width())
                                         .arg(got.height())));
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
          for (std::size_t b = a + 1; b < controls.size(); ++b) {
            QWidget *ca = controls[a], *cb = controls[b];
            // Only siblings are compared, and containers are skipped, since they are meant to
            // enclose other controls.
            if (ca->parentWidget() != cb->parentWidget() || isPlainContainer(ca) || isPlainContainer(cb))
              continue;
            // Each rectangle is shrunk by a pixel so that shared edges do not count. Pairs that
            // already overlap at the design size are not checked.
            if (before[a].adjusted(1, 1, -1, -1).intersects(before[b].adjusted(1, 1, -1, -1))) continue;
            QVERIFY2(
                !ca->geometry().adjusted(1, 1, -1, -1).intersects(cb->geometry().adjusted(1, 1, -1, -1)),
                qPrintable(QString::fromUtf8(w.name) + describe(ca) + QStringLiteral(" / ") + describe(cb)));
          }
        }
      }
    }
  }

  // At the design size every caption shows whole: labels, panels, buttons, check boxes.
  void captionsFit() {
    Program p;
    for (Window& w : p.windows()) {
      w.widget->show();
      for (QWidget* c : placedControls(w.area)) {
        if (!c->isVisibleTo(w.widget.get())) continue;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(c)) {
          // Wrapped, empty and multi-line labels have no single line width to check, so they are
          // skipped.
          if (label->wordWrap() || label->text().isEmpty() || label->text().contains(QLatin1Char('\n')))
            continue;
          needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
        } else if (auto* button = qobject_cast<QPushButton*>(c)) {
          // The ampersand marks the shortcut letter and is not drawn, so it is removed before
          // measuring. 8 pixels are added on top of the text width.
          needed =
              button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + 8;
        } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
          needed = c->sizeHint().width();
        } else {
          continue;
        }
        // One pixel of slack allows for rounding.
        QVERIFY2(needed <= c->width() + 1,
                 qPrintable(QString::fromUtf8(w.name) + QStringLiteral(" ") + describe(c) +
                            QStringLiteral(" needs %1 has %2").arg(needed).arg(c->width())));
      }
    }
  }

  // F1 and the right mouse button show the window's help topic.
  void helpFromEveryWindow() {
    Program p;
    for (Window& w : p.windows()) {
      QVERIFY2(showAndActivate(w.widget.get()), w.name);
      p.run.fakes.help.topics.clear();
      // F1 goes to the focused widget if there is one, else to the window. The topics are recorded
      // first from F1, then from the right click near the area's top-left corner.
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.widget.get(), Qt::Key_F1);
      QTest::mouseClick(w.area, Qt::RightButton, {}, QPoint(2, 2));
      QCOMPARE(p.run.fakes.help.topics, (std::vector<int>{w.f1Topic, w.rightClickTopic}));
    }
  }
};

QTEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
