/*
 * Attaches the program's common window behaviour to a widget through a QObject that is both the
 * widget's child and its event filter. The constructor sets the window font and installs the
 * filter and the Esc and F1 shortcuts. addStatusLine may then add the bottom panel. finish must
 * run once the controls are placed: it fixes the design size as the scaling reference, turns on
 * rescaling in the filter, builds the keyboard handling and sizes the window from the saved
 * placement or the zoom. From then on the filter handles resizing, help keys and clicks, the
 * title, and, on Close, the close check, the saved placement and the closed signal.
 */
#include "ui/toolkit/window_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "data/utilities.h"
#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/list_entries.h"

namespace teebrook {
namespace {

// Dynamic property that marks a box which already has a select-all filter, so that
// selectAllOnFocus and setUpKeyboard never install a second one.
constexpr const char* kSelectsAll = "teebrookSelectsAll";

// The focusable controls of a container in the order a user reads and types them: rows from top to
// bottom, left to right within a row. A control belongs to the row of the first control above it
// while its top lies above the middle of that control. Group boxes, frames and tab pages are read
// in place, as one block.
void readingOrder(QWidget* container, QList<QWidget*>& out) {
  // A child together with the geometry it had when it was gathered, in its parent's coordinates;
  // rows are built from these rectangles.
  struct Item {
    QWidget* widget;
    QRect at;
  };
  std::vector<Item> items;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Skips children that are not widgets, top-level windows parented here, and Qt's own internal
    // children, whose names begin with "qt_".
    if (!w || w->isWindow() || w->objectName().startsWith(QStringLiteral("qt_"))) continue;
    items.push_back({w, w->geometry()});
  }
  // The sort is stable, so widgets with the same top keep their child order.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.at.top() < b.at.top(); });
  std::vector<std::vector<Item>> rows;
  for (const Item& i : items) {
    // Compared only with the first item of the current row. For example, a row that starts with a
    // control spanning y 10 to 30 has its centre at 20: a control with its top at 19 joins that
    // row, and one at 20 starts a new row.
    if (!rows.empty() && i.at.top() < rows.back().front().at.center().y()) {
      rows.back().push_back(i);
    } else {
      rows.push_back({i});
    }
  }
  for (auto& row : rows) {
    // Stable again, so controls with equal left edges keep the order they had from the top sort.
    std::stable_sort(row.begin(), row.end(),
                     [](const Item& a, const Item& b) { return a.at.left() < b.at.left(); });
    for (const Item& i : row) {
      // A tab widget takes its own place first, then the controls of each page in page order;
      // hidden pages are included.
      if (auto* tabs = qobject_cast<QTabWidget*>(i.widget)) {
        out << tabs;
        for (int p = 0; p < tabs->count(); ++p) readingOrder(tabs->widget(p), out);
      } else if (isPlainContainer(i.widget)) {
        readingOrder(i.widget, out);
      } else if (i.widget->focusPolicy() & Qt::TabFocus) {
        out << i.widget;
      }
    }
  }
}

// Owned by the box it watches (selectAllOnFocus makes the box its parent), so it goes away with
// the box.
class SelectAll : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // After the click that gave the focus has placed the cursor.
      if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // Never consumes the event, so the box still handles the focus change itself.
    return false;
  }
};

class FocusOut : public QObject {
 public:
  // Runs f_ on every FocusOut of the watched object and lets the event continue. The parent given
  // here owns the filter.
  FocusOut(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) f_();
    return false;
  }

 private:
  std::function<void()> f_;
};

// Enter on a focused button presses it, as Space does.
class EnterPresses : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Keys on a disabled button, or on anything that is not a button, pass on untouched.
    if (!button || !button->isEnabled()) return false;
    // animateClick shows the button pressed for a moment and then clicks it, so the same pressed
    // and clicked handlers run as for Space.
    button->animateClick();
    // Returning true stops the key from going any further.
    return true;
  }
};

}  // namespace

// Uses the default Options: the window itself is the area, Esc closes, F1 shows the same topic as
// the right mouse button, and the title is left alone.
WindowFrame::WindowFrame(QWidget* window, State& state, Resizer& resizer, long designWidth, long designHeight,
                         int helpTopic)
    : WindowFrame(window, state, resizer, designWidth, designHeight, helpTopic, Options{}) {}

// The window is the QObject parent, so the frame is deleted with the window.
WindowFrame::WindowFrame(QWidget* window, State& state, Resizer& resizer, long designWidth, long designHeight,
                         int helpTopic, Options options)
    : QObject(window),
      window_(window),
      state_(state),
      resizer_(resizer),
      designWidth_(designWidth),
      designHeight_(designHeight),
      helpTopic_(helpTopic),
      options_(options),
      area_(options.area ? options.area : window) {
  // Set on the window, so it is inherited by every control that does not set a font of its own.
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  window->setFont(font);
  // The window is filtered for keys, mouse, title, show and close events. A separate area is also
  // filtered, but only for its resize events.
  window->installEventFilter(this);
  if (area_ != window_) area_->installEventFilter(this);
  // Shortcuts work wherever the focus is in the window, also in a box that would take the key.
  if (options_.escCloses) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(esc, &QShortcut::activated, this, &WindowFrame::discard);
  }
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
  // The lambda reads helpTopic_ when the key is pressed, so a later setHelpTopic takes effect. An
  // f1Topic of zero or more overrides it.
  connect(f1, &QShortcut::activated, this,
          [this] { state_.platform.help.show(options_.f1Topic >= 0 ? options_.f1Topic : helpTopic_); });
}

// Call before finish, which starts the tip timer only if status_ is already set. Tips show only
// while the showTips setting is "Y".
StatusLine* WindowFrame::addStatusLine(const QString& panelName, TipSelector::TextOf tips) {
  panel_ = new QLabel(area_);
  panel_->setObjectName(panelName);
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A strip 330 twips high across the full design width along the bottom; a 4500-twip-high design
  // puts it at y 4170.
  placeTwips(panel_, 0, designHeight_ - 330, designWidth_, 330);
  status_ = new StatusLine(
      window_, panel_, [this] { return state_.settings.showTips.is("Y"); }, std::move(tips),
      [this](const QString& text) { state_.platform.feedback.tip(text.toStdString()); });
  status_->bind(panel_, 0);
  if (area_ != window_) status_->bind(area_, 0);
  return status_;
}

// Rounded twips-to-pixels on each axis; 6000 twips at 15 twips per pixel gives 400.
QSize WindowFrame::designPixels() const {
  return {static_cast<int>(std::lround(designWidth_ / twipsPerPixelX(window_))),
          static_cast<int>(std::lround(designHeight_ / twipsPerPixelY(window_)))};
}

void WindowFrame::finish() {
  // The design size is the 100 % reference of the proportional resizing.
  const QSize design = designPixels();
  window_->resize(design);
  // For a main window the menu bar and similar parts take room, so the window is grown by the
  // measured difference until the area itself is exactly the design size.
  if (area_ != window_) {
    // Activating the layout first makes area_'s size follow the window's size before the
    // difference is taken.
    if (window_->layout()) window_->layout()->activate();
    window_->resize(design + (window_->size() - area_->size()));
    area_->resize(design);
  }
  const QSize extra = window_->size() - area_->size();  // a main window's menu bar
  // ready_ is still false, so the resizes above did not rescale; after ready_ is set, every resize
  // of the area rescales the window.
  scaleWindow(resizer_, window_, area_);
  // A 400 by 300 design cannot be shrunk below 300 by 225.
  area_->setMinimumSize(design * 3 / 4);
  // The window's minimum adds the extra, so the area's minimum still holds.
  if (area_ != window_) window_->setMinimumSize(design * 3 / 4 + extra);
  ready_ = true;
  // readingOrder uses the geometry the controls have now, at design size.
  setUpKeyboard();

  // The window opens as large as the user left it, or at the program's scale of the design size;
  // never larger than the screen it is on.
  QSize open = design * resizer_.zoom();
  // The saved placement is in twips, keyed by the window's object name. Its size is the area's
  // size, as rememberPlacement stores it.
  if (const auto p = resizer_.placement(window_->objectName().toStdString())) {
    open = QSize(static_cast<int>(std::lround(p->width / twipsPerPixelX(window_))),
                 static_cast<int>(std::lround(p->height / twipsPerPixelY(window_))));
  }
  // Falls back to the primary screen; with no screen at all the size is not limited.
  if (const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen()) {
    // Room is 90 % of the screen's available size, less the window's extra.
    const QSize room = screen->availableGeometry().size() * 9 / 10 - extra;
    if (open.width() > room.width() || open.height() > room.height()) {
      // Both sides shrink by one factor, keeping the shape: room 900 by 600 with open 1200 by 600
      // gives fit 0.75 and a size of 900 by 450.
      const double fit = std::min(double(room.width()) / open.width(), double(room.height()) / open.height());
      open = open * fit;
    }
  }
  // Applied after the fit, so on a small screen the minimum can win over the room.
  open = open.expandedTo(design * 3 / 4);
  // At exactly the design size everything is already in place. Otherwise the window and the area
  // are resized and the controls scaled again.
  if (open != design) {
    window_->resize(open + extra);
    area_->resize(open);
    scaleWindow(resizer_, window_, area_);
  }
  // Starts only if tips are on when finish runs.
  if (status_ && state_.settings.showTips.is("Y")) status_->timer().start();
}

void WindowFrame::setUpKeyboard() {
  QList<QWidget*> order;
  readingOrder(area_, order);
  // Chains neighbours pairwise; with fewer than two controls the tab order is left as it is.
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  for (QLineEdit* box : area_->findChildren<QLineEdit*>()) {
    if (box->isReadOnly()) {
      box->setFocusPolicy(Qt::ClickFocus);  // a box that only shows a value is not on the way of Tab
    } else if (!box->property(kSelectsAll).toBool()) {
      selectAllOnFocus(box);
    }
  }
  // A single filter serves all buttons and belongs to the frame.
  auto* enter = new EnterPresses(this);
  for (QAbstractButton* b : area_->findChildren<QAbstractButton*>()) {
    // Only push and tool buttons; check boxes and radio buttons keep their own handling of Enter.
    if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) b->installEventFilter(enter);
    // A command reached by its access key takes the value of the box the user is typing in, as a
    // click does: the box is left before the command runs.
    connect(b, &QAbstractButton::pressed, this, [this, b] {
      QWidget* focused = QApplication::focusWidget();
      // Does nothing when no widget has focus, when the button itself has it, or when the focus is
      // outside this window.
      if (!focused || focused == b || !window_->isAncestorOf(focused)) return;
      // A button that takes Tab focus takes the focus, which makes the box lose it. A button that
      // cannot take focus has the box committed through a focus round trip instead.
      if (b->focusPolicy() & Qt::TabFocus) {
        b->setFocus(Qt::ShortcutFocusReason);
      } else {
        commitFocusedBox();
      }
    });
  }
  for (QListView* list : area_->findChildren<QListView*>()) {
    // The list inside a combo box's popup is skipped here, because the combo box itself is handled
    // on the next line.
    if (!qobject_cast<QComboBox*>(list->parentWidget())) hideEntryNumbers(list);
  }
  for (QComboBox* combo : area_->findChildren<QComboBox*>()) hideEntryNumbers(combo);
}

void WindowFrame::centre() {
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  // With no screen at all the window is not moved.
  if (!screen) return;
  if (const auto p = resizer_.placement(window_->objectName().toStdString())) {
    const QPoint at(static_cast<int>(std::lround(p->left / twipsPerPixelX(window_))),
                    static_cast<int>(std::lround(p->top / twipsPerPixelY(window_))));
    // Only where enough of it shows on a screen of today: screens come and go.
    const QRect want(at, window_->size());
    for (const QScreen* s : QGuiApplication::screens()) {
      const QRect seen = s->availableGeometry().intersected(want);
      // At least half the width and half the height must be visible on a single screen; an 800 by
      // 600 window needs 400 by 300 of it shown.
      if (seen.width() >= want.width() / 2 && seen.height() >= want.height() / 2) {
        window_->move(at);
        return;
      }
    }
  }
  const QRect r = screen->availableGeometry();
  // cntrfrm's result is an offset inside the available area, so the screen's origin is added.
  const Point at = cntrfrm(r.width(), r.height(), window_->width(), window_->height());
  window_->move(r.x() + at.x, r.y() + at.y);
}

void WindowFrame::discard() {
  // close() delivers the Close event synchronously, so while it runs the filter sees discarding_
  // set and skips the close check.
  discarding_ = true;
  window_->close();
  discarding_ = false;
}

void WindowFrame::commitFocusedBox() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || !window_->isAncestorOf(focused)) return;
  // Clearing the focus sends FocusOut, so editingFinished and onFocusOut handlers run as if the
  // user had left the box.
  focused->clearFocus();
  if (focused->isVisible() && focused->isEnabled()) focused->setFocus(Qt::OtherFocusReason);
}

void WindowFrame::refreshTitle() {
  if (!options_.showTournament) return;
  // Guards the filter's WindowTitleChange case, so this method's own title change is not taken as
  // a new base title.
  settingTitle_ = true;
  const QString file = QString::fromStdString(state_.tournamentPath);
  // With "Players" as the base title and LEAGUE.TNT open, the title becomes "Players —
  // LEAGUE.TNT".
  window_->setWindowTitle(file.isEmpty() ? baseTitle_ : baseTitle_ + QStringLiteral(" \u2014 ") + file);
  settingTitle_ = false;
}

void WindowFrame::rememberPlacement() {
  // Only a normal window's geometry is stored; a minimized, maximized or full-screen window keeps
  // the earlier placement.
  if (window_->isMinimized() || window_->isMaximized() || window_->isFullScreen()) return;
  const QRect frame = window_->frameGeometry();
  // The position comes from the frame, title bar included, and the size from the area. This
  // matches finish, which reads the size as the area's, and centre, which moves to the position.
  resizer_.setPlacement(
      window_->objectName().toStdString(),
      {std::lround(frame.x() * twipsPerPixelX(window_)), std::lround(frame.y() * twipsPerPixelY(window_)),
       std::lround(area_->width() * twipsPerPixelX(window_)),
       std::lround(area_->height() * twipsPerPixelY(window_))});
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize) {
    // Resizes before finish are not scaled.
    if (ready_) scaleWindow(resizer_, window_, area_);
    return QObject::eventFilter(watched, event);
  }
  if (watched != window_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Keys that reach the window itself (the shortcuts cover its controls).
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (options_.escCloses && key == Qt::Key_Escape) {
        discard();
        return true;
      }
      if (key == Qt::Key_F1) {
        state_.platform.help.show(options_.f1Topic >= 0 ? options_.f1Topic : helpTopic_);
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress:
      // A right click handled here always shows helpTopic_, not f1Topic.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        state_.platform.help.show(helpTopic_);
        return true;
      }
      break;
    case QEvent::WindowTitleChange:
      // A title set from outside becomes the new base, and the tournament path is added back to
      // it.
      if (!settingTitle_) {
        baseTitle_ = window_->windowTitle();
        refreshTitle();
      }
      break;
    case QEvent::Show:
      refreshTitle();
      break;
    case QEvent::Close:
      // Esc skips the check. Otherwise the focused box is committed first, so the check sees the
      // value just typed.
      if (!discarding_ && closeCheck_) {
        commitFocusedBox();
        if (!closeCheck_()) {
          // Ignoring the event keeps the window open, so the placement, the timer and the closed
          // signal are left as they are.
          event->ignore();
          return true;
        }
      }
      rememberPlacement();
      if (status_) status_->timer().stop();
      state_.platform.feedback.tip("");
      // Emitted from the filter, before the window's own close handling runs.
      emit closed();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

QFont listFont() {
  QFont fixed(QStringLiteral("Fixedsys"), 9);
  // With the style hint and fixed pitch, font matching picks a fixed face when Fixedsys is not
  // installed.
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  return fixed;
}

void selectAllOnFocus(QWidget* box) {
  // Repeat calls do nothing; the filter is parented to the box, so it is deleted with the box.
  if (box->property(kSelectsAll).toBool()) return;
  box->setProperty(kSelectsAll, true);
  box->installEventFilter(new SelectAll(box));
}
void onFocusOut(QWidget* w, std::function<void()> f) {
  // Each call adds another filter, so two calls on one widget run both functions.
  w->installEventFilter(new FocusOut(w, std::move(f)));
}

}  // namespace teebrook
