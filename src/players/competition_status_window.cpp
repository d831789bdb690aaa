/*
 * Shows `CompetitionStatusForm` in a window. `list1_` mirrors `form_.players`, `list2_` mirrors
 * `form_.reverse`, and `count_` shows `countText`. The buttons call a form method and then rebuild
 * both widgets with `showLists`. Clicks and Enter in List1, and clicks in List2, move single
 * widget items in step with the form, so each widget row keeps the same index as its form entry.
 * Positions are given in twips through `placeTwips`, and the status line gets its text from
 * `tipText` by the number bound to each widget.
 */
#include "players/competition_status_window.h"

#include <QKeyEvent>

#include "ui/toolkit/form_scaler.h"

namespace teebrook {
namespace {
QString qs(const std::string& s) {
  return QString::fromStdString(s);
}
constexpr int kHelpTopic = 280;
}  // namespace

CompetitionStatusWindow::CompetitionStatusWindow(State& state, Resizer& resizer)
    : state_(state),
      form_(state),
      frame_(new WindowFrame(this, state, resizer, 7200, 4800, kHelpTopic)),
      list1_(new QListWidget(this)),
      list2_(new QListWidget(this)) {
  setObjectName(QStringLiteral("pgm"));
  setWindowTitle(QStringLiteral("Reverses the Competition Status of Players"));
  const QFont fixed = listFont();
  // Both lists share the fixed font and the same size, and right-clicking either one shows the
  // window's help topic.
  const auto list = [&](QListWidget* l, const char* name, long left) {
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(fixed);
    l->setUniformItemSizes(true);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l, &QWidget::customContextMenuRequested, this, [this] { state_.platform.help.show(kHelpTopic); });
    placeTwips(l, left, 120, 3420, 3300);
  };
  list(list1_, "List1", 120);
  list(list2_, "List2", 3660);
  // The filter lets Enter in List1 pick the current entry, as a click does.
  list1_->installEventFilter(this);
  connect(list1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { pick(list1_->row(item)); });
  // Entries are added to and removed from both the widget and the form at the same row, so the
  // widget row is the form index.
  connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = list2_->row(item);
    form_.unpick(row);
    // Taking the item leaves it unowned, so it is deleted here.
    delete list2_->takeItem(row);
    count_->setText(qs(form_.countText));
  });

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel3D3"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  placeTwips(panel, 3660, 3480, 1200, 330);
  count_ = new QLabel(panel);
  count_->setObjectName(QStringLiteral("Label2"));
  count_->setAlignment(Qt::AlignCenter);
  placeTwips(count_, 30, 30, 1140, 270);

  // The buttons share one row, each 1380 twips to the right of the one before.
  const auto button = [&](const char* name, const char* caption, long left) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(name));
    placeTwips(b, left, 3900, 1320, 420);
    return b;
  };
  QPushButton* in = button("Command1", "Display &In", 120);
  QPushButton* out = button("Command5", "Display &Out", 1500);
  QPushButton* redo = button("Command2", "&Redo List", 2880);
  QPushButton* save = button("Command3", "&Save ", 4260);
  QPushButton* exit = button("Command4", "E&xit", 5640);
  connect(in, &QPushButton::clicked, this, [this] {
    form_.displayIn();
    showLists();
  });
  connect(out, &QPushButton::clicked, this, [this] {
    form_.displayOut();
    showLists();
  });
  connect(redo, &QPushButton::clicked, this, [this] {
    form_.redoList();
    showLists();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // When saving fails the lists stay as they are, so the picks remain for another try.
    if (form_.save()) showLists();
  });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);

  // The Exit button and the window itself are bound to 0, for which `tipText` gives no text.
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D9"), [this](int n) { return tipText(n); });
  tips->bind(list1_, 1);
  tips->bind(list2_, 2);
  tips->bind(redo, 3);
  tips->bind(in, 4);
  tips->bind(save, 5);
  tips->bind(out, 6);
  tips->bind(exit, 0);
  tips->bind(this, 0);
  frame_->finish();
  frame_->centre();
}

std::optional<std::string> CompetitionStatusWindow::tipText(int n) const {
  switch (n) {
    case 1:
      return " Click item to transfer to reverse competition list";
    case 2:
      return " Click to remove from reverse listing ";
    case 3:
      return " Redo from start (before saving only)";
    case 4:
      return " Display all players in competition ";
    case 5:
      return " Saves the players' new competition setting ";
    case 6:
      return " Displays all players out of competition";
    default:
      return std::nullopt;
  }
}

void CompetitionStatusWindow::open() {
  form_.open();
  showLists();
}

void CompetitionStatusWindow::showLists() {
  const auto fill = [](QListWidget* l, const std::vector<std::string>& entries) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& e : entries) items.push_back(qs(e));
    l->clear();
    l->addItems(items);
  };
  fill(list1_, form_.players);
  fill(list2_, form_.reverse);
  count_->setText(qs(form_.countText));
}

// The count tells whether the form accepted the pick. A refused row, such as the heading or -1,
// leaves the widgets untouched.
void CompetitionStatusWindow::pick(int row) {
  const int before = form_.count();
  form_.pick(row);
  if (form_.count() == before) return;
  // One entry moves: the lists are not built again, which keeps a click quick on a large field.
  list2_->addItem(list1_->takeItem(row));
  count_->setText(qs(form_.countText));
}

bool CompetitionStatusWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list1_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // No row selected gives -1, which `form_.pick` refuses. The key is consumed either way.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pick(list1_->currentRow());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace teebrook
