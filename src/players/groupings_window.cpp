/*
 * Builds the "Player Groupings" window in Qt, with every widget placed in twips. Each widget
 * signal calls one GroupingsForm method and then `showForm`, which copies the form's whole state
 * onto the widgets; widgets never hold state of their own beyond that. `showing_` marks a repaint
 * in progress, so focus-out handlers that fire during it do nothing. `exiting_` tells E&xit apart
 * from other ways of closing. Closing lets the form rebuild the slot lists, hides any display
 * window and emits `left`.
 */
#include "players/groupings_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>

#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/key_filter.h"
#include "ui/toolkit/spin_button.h"

namespace teebrook {
namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// A sunken, centred read-only panel, 330 twips high.
QLabel* panel(QWidget* parent, const char* name, long l, long t, long w) {
  auto* p = new QLabel(parent);
  p->setObjectName(QString::fromUtf8(name));
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAlignment(Qt::AlignCenter);
  placeTwips(p, l, t, w, 330);
  return p;
}

// A plain caption 255 twips high.
QLabel* caption(QWidget* parent, const char* name, const char* text, long l, long t, long w) {
  auto* c = new QLabel(QString::fromUtf8(text), parent);
  c->setObjectName(QString::fromUtf8(name));
  placeTwips(c, l, t, w, 255);
  return c;
}

}  // namespace

GroupingsWindow::GroupingsWindow(State& state, Resizer& resizer, std::string& mainTag)
    : state_(state),
      mainTag_(mainTag),
      form_(state),
      channel_(state, resizer, this),
      frame_(new WindowFrame(this, state, resizer, 6615, 4470, 180)),
      list_(new QListWidget(this)),
      grid_(new QTableWidget(4, 2, this)) {
  setObjectName(QStringLiteral("grps"));
  setWindowTitle(QStringLiteral("Player Groupings"));

  // The players not grouped; the record number sits beyond the visible width of each entry.
  list_->setObjectName(QStringLiteral("List1"));
  list_->setFont(listFont());
  // Each click toggles an entry's selection, and `listClicked` places the player only when the
  // click selected it.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With elision and the horizontal bar off, the record number past the visible width stays hidden
  // instead of being shortened with an ellipsis.
  list_->setTextElideMode(Qt::ElideNone);
  placeTwips(list_, 120, 120, 3000, 3380);

  // `filgrid`: the four positions of the group shown under " Player's Name".
  grid_->setObjectName(QStringLiteral("grid1"));
  grid_->setFont(listFont());
  grid_->setHorizontalHeaderLabels({QString(), QStringLiteral(" Player's Name")});
  grid_->verticalHeader()->hide();
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setWordWrap(false);
  placeTwips(grid_, 3270, 120, 3255, 1560);
  // Column widths and header height are given in twips and divided by twips per pixel: at 15, 3000
  // twips become 200 pixels.
  const double tx = twipsPerPixelX(this), ty = twipsPerPixelY(this);
  grid_->setColumnWidth(0, static_cast<int>(240 / tx));
  grid_->setColumnWidth(1, static_cast<int>(3000 / tx));
  grid_->horizontalHeader()->setFixedHeight(static_cast<int>(220 / ty));
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Column 0 holds the fixed labels " 1" to " 4", enabled but not selectable. Column 1 gets an
  // empty item per row so `showForm` can set its text without checking for null.
  for (int r = 0; r < 4; ++r) {
    auto* fixed = new QTableWidgetItem(QStringLiteral(" %1").arg(r + 1));
    fixed->setFlags(Qt::ItemIsEnabled);
    fixed->setBackground(palette().button());
    grid_->setItem(r, 0, fixed);
    grid_->setItem(r, 1, new QTableWidgetItem);
  }

  caption(this, "lblGroup", "Group", 3270, 1760, 1000);
  shownGroup_ = panel(this, "SSPanel2", 3270, 2015, 600);
  auto* groupSpin = new SpinButton(this);
  groupSpin->setObjectName(QStringLiteral("SpinButton1"));
  placeTwips(groupSpin, 3900, 2015, 255, 330);
  caption(this, "lblTeeTime", "Tee Off", 4350, 1760, 1200);
  teeTime_ = panel(this, "SSPanel3(0)", 4350, 2015, 1200);
  caption(this, "lblInterval", "Interval", 5700, 1760, 825);
  interval_ = panel(this, "SSPanel3(1)", 5700, 2015, 825);

  auto* automatic = new QGroupBox(QStringLiteral("Automatic Selection"), this);
  automatic->setObjectName(QStringLiteral("SSFrame1"));
  placeTwips(automatic, 3270, 2460, 3255, 1040);
  method_ = new QComboBox(automatic);
  method_->setObjectName(QStringLiteral("Combo1"));
  for (const char* m : GroupingsForm::kMethods) method_->addItem(QString::fromUtf8(m));
  placeTwips(method_, 90, 270, 1650, 315);
  mode_ = new QComboBox(automatic);
  mode_->setObjectName(QStringLiteral("Combo2"));
  for (const char* m : GroupingsForm::kModes) mode_->addItem(QString::fromUtf8(m));
  placeTwips(mode_, 1830, 270, 1335, 315);
  groupSize_ = panel(automatic, "Panel3D1", 90, 650, 420);
  auto* sizeSpin = new SpinButton(automatic);
  sizeSpin->setObjectName(QStringLiteral("SpinButton2"));
  placeTwips(sizeSpin, 540, 650, 255, 330);
  // The round robin's boxes and the counts of men and ladies share their places: only one pair shows.
  labels_[2] = caption(automatic, "Label1(2)", "Total", 930, 690, 540);
  total_ = new QLineEdit(automatic);
  total_->setObjectName(QStringLiteral("Text1"));
  placeTwips(total_, 1470, 650, 600, 330);
  labels_[3] = caption(automatic, "Label1(3)", "Round", 2130, 690, 560);
  round_ = new QLineEdit(automatic);
  round_->setObjectName(QStringLiteral("Text2"));
  placeTwips(round_, 2700, 650, 465, 330);
  labels_[1] = caption(automatic, "Label1(1)", "Men", 930, 690, 540);
  men_ = panel(automatic, "pan4", 1470, 650, 600);
  labels_[0] = caption(automatic, "Label1(0)", "Lad", 2130, 690, 560);
  ladies_ = panel(automatic, "pan5", 2700, 650, 465);

  const auto button = [&](const char* name, const char* text, long l) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromUtf8(name));
    placeTwips(b, l, 3640, 1180, 400);
    return b;
  };
  auto* clearAll = button("cmd4", "&Clear All", 120);
  auto* sort = button("cmd3", "&Sort", 1395);
  auto* display = button("Cmd6", "&Display", 2670);
  auto* print = button("cmd1", "&Print", 3945);
  auto* exit = button("cmd2", "E&xit", 5220);

  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!item) return;
    form_.listClicked(item->text().toStdString(), item->isSelected());
    showForm();
  });
  // Rows arrive 0-based and the form counts positions from 1.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    form_.rowClicked(row + 1);
    showForm();
  });
  connect(groupSpin, &SpinButton::stepped, this, [this](int d) {
    form_.spin(d);
    showForm();
  });
  connect(sizeSpin, &SpinButton::stepped, this, [this](int d) {
    form_.sizeStep(d);
    showForm();
  });
  // `activated` fires only on a user's choice, so `showForm` setting the index does not call back
  // into the form.
  connect(method_, &QComboBox::activated, this, [this](int i) {
    form_.methodChosen(i);
    showForm();
  });
  connect(mode_, &QComboBox::activated, this, [this](int i) {
    form_.modeChosen(i);
    showForm();
  });
  const auto beep = [this] { state_.platform.feedback.beep(); };
  // Both boxes get the same key filter with a beep callback and select their text on focus.
  for (QLineEdit* box : {total_, round_}) {
    new KeyFilter(box, 1, beep);
    selectAllOnFocus(box);
  }
  // `textEdited` fires only on typing, not on `showForm`'s `setText`, so the form's text is not
  // overwritten by its own echo.
  connect(total_, &QLineEdit::textEdited, this,
          [this](const QString& t) { form_.robinTotal = t.toStdString(); });
  connect(round_, &QLineEdit::textEdited, this,
          [this](const QString& t) { form_.robinRound = t.toStdString(); });
  onFocusOut(total_, [this] {
    // Hiding or refilling the boxes during `showForm` can move focus out of them; the guard keeps
    // that from clamping and repainting again mid-repaint.
    if (showing_) return;
    form_.robinTotalLeft();
    showForm();
  });
  onFocusOut(round_, [this] {
    if (showing_) return;
    form_.robinRoundLeft();
    showForm();
  });
  connect(clearAll, &QPushButton::clicked, this, [this] {
    form_.clearAll();
    showForm();
  });
  connect(sort, &QPushButton::clicked, this, [this] {
    // The busy state spans the confirmation, the sort and the repaint. Focus goes to the list only
    // when the groups changed.
    state_.platform.feedback.busy(true);
    const bool sorted = form_.sort();
    showForm();
    state_.platform.feedback.busy(false);
    if (sorted) list_->setFocus();
  });
  connect(display, &QPushButton::clicked, this, [this] { groupList(false); });
  connect(print, &QPushButton::clicked, this, [this] { groupList(true); });
  connect(exit, &QPushButton::clicked, this, [this] {
    // Marks the close as E&xit, so `closeEvent` keeps the main window's tag.
    exiting_ = true;
    close();
  });

  // The status line shows `tipText` for the number bound to the widget. The window itself is bound
  // to 0, which has no text.
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D3"), [this](int n) { return tipText(n); });
  tips->bind(groupSize_, 1);
  tips->bind(list_, 2);
  tips->bind(grid_, 3);
  tips->bind(teeTime_, 4);
  tips->bind(interval_, 5);
  tips->bind(shownGroup_, 6);
  tips->bind(automatic, 7);
  tips->bind(print, 8);
  tips->bind(clearAll, 9);
  tips->bind(this, 0);
  frame_->finish();
  frame_->centre();
}

// Numbers 1 to 9 match the bindings in the constructor; any other number yields no text.
std::optional<std::string> GroupingsWindow::tipText(int n) const {
  switch (n) {
    case 1:
      return " Number of players in group (Defaults to 4)";
    case 2:
      return " Click on player's name to transfer to group listing";
    case 3:
      return " Players in the grouping. Click to remove player ";
    case 4:
      return " Displays tee-off time for selected group ";
    case 5:
      return " Displays time in minutes between start times (Default is 7.5) ";
    case 6:
      return " Number of player groupings  ";
    case 7:
      return " Group players by handicap/randomly and by pairs  ";
    case 8:
      return " Prints players' data, groupings";
    case 9:
      return " Cancels all groupings";
    default:
      return std::nullopt;
  }
}

void GroupingsWindow::open() {
  state_.platform.feedback.busy(true);
  // Cleared so a previous E&xit does not leak into the next close.
  exiting_ = false;
  form_.load();
  showForm();
  list_->setFocus();
  state_.platform.feedback.busy(false);
}

void GroupingsWindow::showForm() {
  showing_ = true;
  // The list is refilled only when its entries differ from those last shown. Otherwise clearing
  // would drop the user's selections and scroll position on every repaint.
  if (list_->count() != static_cast<int>(form_.list.size()) ||
      !std::equal(form_.list.begin(), form_.list.end(), shownList_.begin(), shownList_.end())) {
    list_->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(form_.list.size()));
    for (const std::string& e : form_.list) items << qs(e);
    list_->addItems(items);
    shownList_ = form_.list;
  }
  for (int r = 0; r < 4; ++r) grid_->item(r, 1)->setText(qs(form_.rows[static_cast<std::size_t>(r)]));
  shownGroup_->setText(qs(form_.shownGroupText()));
  teeTime_->setText(qs(form_.teeTime));
  interval_->setText(qs(form_.interval));
  groupSize_->setText(qs(form_.groupSizeText()));
  method_->setCurrentIndex(form_.method);
  mode_->setCurrentIndex(form_.mode);
  total_->setText(qs(form_.robinTotal));
  round_->setText(qs(form_.robinRound));
  // The round robin boxes and the men and ladies counts sit in the same places; the form makes at
  // most one pair visible, depending on method and mode.
  for (QWidget* w : {static_cast<QWidget*>(total_), static_cast<QWidget*>(round_),
                     static_cast<QWidget*>(labels_[2]), static_cast<QWidget*>(labels_[3])}) {
    w->setVisible(form_.robinVisible);
  }
  men_->setText(qs(form_.menText()));
  ladies_->setText(qs(form_.ladiesText()));
  for (QWidget* w : {static_cast<QWidget*>(men_), static_cast<QWidget*>(ladies_),
                     static_cast<QWidget*>(labels_[0]), static_cast<QWidget*>(labels_[1])}) {
    w->setVisible(form_.countsVisible);
  }
  showing_ = false;
}

void GroupingsWindow::groupList(bool printer) {
  // The result is ignored; the repaint covers both cases.
  form_.groupList(channel_, printer, mainTag_);
  showForm();
}

void GroupingsWindow::closeEvent(QCloseEvent* event) {
  // Leaving by Esc or the close box forgets why the display grid was opened; E&xit does not.
  if (!exiting_) mainTag_.clear();
  // Reset so the next close starts unmarked.
  exiting_ = false;
  // Rebuilds the slot lists only if a list click happened.
  form_.exit();
  if (DisplayWindow* d = channel_.display()) d->hide();
  QWidget::closeEvent(event);
  // Emitted after the base close handling, so the main window reappears with the slot lists
  // already rebuilt.
  emit left();
}

}  // namespace teebrook
