/*
 * Shows one player's score history in a grid of kHistory rows by four columns, with summary
 * panels, two edit boxes for score and putts, and Edit, Sort and Exit buttons. All data lives in
 * the HistoryForm `form_`. Each action passes a choice to the form, then `showForm` redraws the
 * widgets from the form's fields. Rows are 1-based in the form and 0-based in the grid. The grid's
 * items are created once by `setgrid` during construction, and `clrgrd` and `showForm` write into
 * them without creating any. `edit` emits `playerWritten` with the form's record only when the
 * form reports a change or a removal.
 */
#include "players/history_window.h"

#include <QHeaderView>
#include <QPushButton>

#include "data/utilities.h"
#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/key_filter.h"

namespace teebrook {
namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// A sunken, centred label placed in twips, always 315 twips high. Used for both the caption and
// the value panels.
QLabel* panel(QWidget* parent, const QString& name, const QString& text, long l, long t, long w) {
  auto* p = new QLabel(text, parent);
  p->setObjectName(name);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAlignment(Qt::AlignCenter);
  placeTwips(p, l, t, w, 315);
  return p;
}

// Column widths in twips for Date, Differ, Score and Putts. `setgrid` converts them to pixels.
constexpr std::array<long, 4> kColumnWidths = {1250, 640, 640, 645};

}  // namespace

HistoryWindow::HistoryWindow(State& state, Resizer& resizer)
    : state_(state),
      form_(state),
      frame_(new WindowFrame(this, state, resizer, 6480, 5880, 230)),
      players_(new QComboBox(this)),
      grid_(new QTableWidget(kHistory, 4, this)) {
  setObjectName(QStringLiteral("hcpp"));
  setWindowTitle(QStringLiteral("Display/Edit Scores and Handicaps"));
  players_->setObjectName(QStringLiteral("Combo1"));
  players_->setFont(listFont());
  placeTwips(players_, 120, 120, 4200, 315);
  connect(players_, &QComboBox::activated, this, [this](int i) {
    // `choose` reports whether the player's history could be shown. When it cannot, the combo goes
    // back to no choice (-1). `showForm` runs either way, so the grid shows whatever the form now
    // holds.
    const bool shown = form_.choose(entryRecord(players_->itemText(i).toStdString()));
    players_->setCurrentIndex(shown ? i : -1);
    showForm();
  });

  grid_->setObjectName(QStringLiteral("grid1"));
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Date"), QStringLiteral("Differ"), QStringLiteral("Score"), QStringLiteral("Putts")});
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  placeTwips(grid_, 120, 540, 3540, 4920);
  // This must run here, before any `showForm` or `clrgrd`. Those call `grid_->item(r, c)->setText`
  // on items that only `setgrid` creates.
  setgrid();
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    // The form counts rows from 1, so grid row 0 is form row 1. Only the two edit boxes are
    // refreshed here, not the whole form.
    form_.clickRow(row + 1);
    boxes_[0]->setText(qs(form_.scoreBox));
    boxes_[1]->setText(qs(form_.puttsBox));
  });

  const char* captions[] = {"Avg. Score", "Avg. Putts", "Games", "ESC"};
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D5"), historyTip);
  for (int i = 0; i < 4; ++i) {
    // Each caption/value pair sits 390 twips below the one before: tops 540, 930, 1320 and 1710.
    const long top = 540 + i * 390;
    QLabel* caption =
        panel(this, QStringLiteral("SSPanel2(%1)").arg(i), QString::fromUtf8(captions[i]), 3840, top, 1320);
    values_[static_cast<std::size_t>(i)] =
        panel(this, QStringLiteral("SSPanel3(%1)").arg(i), {}, 5220, top, 1080);
    // The caption and its value panel share tip 5.
    tips->bind(caption, 5);
    tips->bind(values_[static_cast<std::size_t>(i)], 5);
  }

  auto* label = new QLabel(QStringLiteral("Score    Putts"), this);
  label->setObjectName(QStringLiteral("Label1"));
  placeTwips(label, 3840, 2220, 2460, 285);
  const auto beep = [this] { state_.platform.feedback.beep(); };
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    box->setMaxLength(3);
    box->setAlignment(Qt::AlignCenter);
    placeTwips(box, 3840 + i * 1020, 2520, 900, 315);
    // The score and putts boxes use key mode 1, as do the roster window's flight and limit boxes.
    // A refused key beeps through the platform feedback.
    new KeyFilter(box, 1, beep);
    selectAllOnFocus(box);
    boxes_[static_cast<std::size_t>(i)] = box;
    tips->bind(box, 2);
  }

  // Every button shares left 3840 and a size of 1920 by 420 twips; only the top differs.
  const auto button = [&](const char* name, const char* caption, long top) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(name));
    placeTwips(b, 3840, top, 1920, 420);
    return b;
  };
  QPushButton* editButton = button("SSCommand1", "&Edit", 3060);
  QPushButton* sortButton = button("SSCommand2", "&Sort", 3600);
  QPushButton* exitButton = button("SSCommand4", "E&xit", 4980);
  connect(editButton, &QPushButton::clicked, this, &HistoryWindow::edit);
  connect(sortButton, &QPushButton::clicked, this, [this] {
    form_.sort();
    showForm();
  });
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
  tips->bind(grid_, 1);
  tips->bind(editButton, 3);
  tips->bind(sortButton, 4);
  // Tip 0 is bound to the window itself.
  tips->bind(this, 0);
  // Called after every widget and tip binding exists.
  frame_->finish();
}

void HistoryWindow::setgrid() {
  // Twips are converted to pixels for this window's screen. For example, at 15 twips per pixel the
  // Date column of 1250 twips becomes 83 pixels, the header 255 / 15 = 17 pixels, and each row 230
  // / 15 = 15 pixels after truncation.
  const double tx = twipsPerPixelX(this), ty = twipsPerPixelY(this);
  for (int c = 0; c < 4; ++c)
    grid_->setColumnWidth(c, static_cast<int>(kColumnWidths[static_cast<std::size_t>(c)] / tx));
  grid_->horizontalHeader()->setFixedHeight(static_cast<int>(255 / ty));
  // Lowering the minimum section size lets the small default row height below take effect instead
  // of being raised to the header's minimum.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(static_cast<int>(230 / ty));
  for (int r = 0; r < kHistory; ++r) {
    for (int c = 0; c < 4; ++c) {
      auto* cell = new QTableWidgetItem;
      // Dates read left-aligned; the three number columns are centred.
      cell->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      grid_->setItem(r, c, cell);
    }
  }
}

void HistoryWindow::clrgrd() {
  for (int r = 0; r < kHistory; ++r) {
    for (int c = 0; c < 4; ++c) grid_->item(r, c)->setText({});
  }
}

void HistoryWindow::open() {
  // The form is opened first so that its player list is current before the combo is refilled from
  // it.
  form_.open();
  players_->clear();
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(form_.players.size()));
  for (const std::string& e : form_.players) entries << qs(e);
  players_->addItems(entries);
  // No player appears chosen after opening, even though the combo has items.
  players_->setCurrentIndex(-1);
  showForm();
  frame_->centre();
}

void HistoryWindow::showForm() {
  clrgrd();
  // All kHistory rows are written from `form_.rows`, so the form must hold at least that many
  // entries.
  for (int r = 0; r < kHistory; ++r) {
    const HistoryRow& row = form_.rows[static_cast<std::size_t>(r)];
    const std::array<const std::string*, 4> cells = {&row.date, &row.differential, &row.score, &row.putts};
    for (int c = 0; c < 4; ++c) grid_->item(r, c)->setText(qs(*cells[static_cast<std::size_t>(c)]));
  }
  grid_->clearSelection();
  // `clickedRow` is 1-based, with 0 meaning no row. The selection is restored from it after
  // `clearSelection`.
  if (form_.clickedRow > 0) grid_->selectRow(form_.clickedRow - 1);
  const std::array<const std::string*, 4> values = {&form_.summary.averageScore, &form_.summary.averagePutts,
                                                    &form_.summary.games, &form_.summary.esc};
  for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->setText(qs(*values[i]));
  boxes_[0]->setText(qs(form_.scoreBox));
  boxes_[1]->setText(qs(form_.puttsBox));
}

void HistoryWindow::edit() {
  // The form works from its own copies of the box texts, so both are copied in before `form_.edit`
  // runs.
  form_.scoreBox = boxes_[0]->text().toStdString();
  form_.puttsBox = boxes_[1]->text().toStdString();
  const HistoryForm::EditResult r = form_.edit();
  showForm();
  // Listeners are told the player's record number only when the form wrote it (changed) or removed
  // a score. Other results only redraw.
  if (r == HistoryForm::EditResult::Changed || r == HistoryForm::EditResult::Removed)
    emit playerWritten(form_.record);
}

}  // namespace teebrook
