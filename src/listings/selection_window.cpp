/*
 * Puts SelectionForm on screen as a Qt window. The constructor places each control in twips,
 * connects its signals so that user changes go into the form, and binds the status-line tips;
 * showForm copies the form back into the controls and shows or hides the panels. loading_ is
 * raised whenever the code itself sets a list or box, and the handlers return while it is up, so
 * programmatic changes do not write back into the form. open resets the form and lists for one
 * mode; continueOn checks, closes first for the handicap report, then runs.
 */
#include "listings/selection_window.h"

#include <QEvent>
#include <QPushButton>

#include "data/utilities.h"
#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/key_filter.h"

namespace teebrook {
namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// Selects a tip when a control gets the focus (the lists show theirs on focus as well as on pointing).
class FocusTip : public QObject {
 public:
  // Parented to the control, so it is deleted with it.
  FocusTip(QWidget* control, StatusLine* status, int tip) : QObject(control), status_(status), tip_(tip) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) status_->select(tip_);
    // Returning false lets the focus event go on to the control.
    return false;
  }

 private:
  StatusLine* status_;
  int tip_;
};

// Clearing and adding items move the current index, which emits currentIndexChanged; callers raise
// loading_ or fill before connecting.
void fill(QComboBox* box, const std::vector<std::string>& entries) {
  box->clear();
  for (const std::string& e : entries) box->addItem(qs(e));
}

}  // namespace

SelectionWindow::SelectionWindow(State& state, Resizer& resizer)
    : state_(state),
      form_(state),
      channel_(state, resizer, this),
      frame_(new WindowFrame(this, state, resizer, 5400, 3300, 250)) {
  setObjectName(QStringLiteral("tsel"));
  setWindowTitle(QStringLiteral("Selection"));
  const auto combo = [&](QWidget* parent, const char* name, long l, long t, long w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    placeTwips(c, l, t, w, 315);
    return c;
  };
  // Handed to every KeyFilter made by box.
  const auto beep = [this] { state_.platform.feedback.beep(); };
  // A text box that takes the keys of a KeyFilter mode.
  const auto box = [&](QWidget* parent, const char* name, int length, int keys, long l, long t, long w) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setMaxLength(length);
    placeTwips(b, l, t, w, 315);
    new KeyFilter(b, keys, beep);
    selectAllOnFocus(b);
    return b;
  };
  combo1_ = combo(this, "Combo1", 120, 120, 2400);
  combo2_ = combo(this, "Combo2", 2760, 120, 2520);

  flightPanel_ = new QGroupBox(QStringLiteral("Flight"), this);
  flightPanel_->setObjectName(QStringLiteral("SSPanel2"));
  placeTwips(flightPanel_, 120, 600, 2400, 700);
  text2_ = box(flightPanel_, "Text2", 3, 1, 120, 280, 800);  // digits only

  // Same place as the flight panel: flightShown needs "Sort by Flight" and playerShown needs
  // "Single Player", so at most one is visible.
  playerPanel_ = new QFrame(this);
  playerPanel_->setObjectName(QStringLiteral("Panel3D8"));
  static_cast<QFrame*>(playerPanel_)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  placeTwips(playerPanel_, 120, 600, 5160, 700);
  auto* label2 = new QLabel(QStringLiteral("Player"), playerPanel_);
  label2->setObjectName(QStringLiteral("Label2"));
  placeTwips(label2, 120, 240, 700, 285);
  text1_ = box(playerPanel_, "Text1", 15, 0, 850, 210, 1200);  // letters, in capitals
  combo4_ = combo(playerPanel_, "Combo4", 2150, 210, 2880);
  combo4_->setFont(listFont());

  outputPanel_ = new QGroupBox(this);
  outputPanel_->setObjectName(QStringLiteral("SSPanel3"));
  placeTwips(outputPanel_, 120, 1440, 2400, 900);
  display_ = new QRadioButton(QStringLiteral("&Display"), outputPanel_);
  display_->setObjectName(QStringLiteral("opt1"));
  placeTwips(display_, 150, 150, 2000, 285);
  print_ = new QRadioButton(QStringLiteral("&Print"), outputPanel_);
  print_->setObjectName(QStringLiteral("opt2"));
  placeTwips(print_, 150, 500, 2000, 285);

  // The check box and the label-size controls share this corner; one needs a listing and the other
  // labels, so they never show together.
  double_ = new QCheckBox(QStringLiteral("Print Double Space"), this);
  double_->setObjectName(QStringLiteral("chk2"));
  placeTwips(double_, 2760, 1500, 2520, 285);
  sizesLabel_ = new QLabel(QStringLiteral("Label Sizes"), this);
  sizesLabel_->setObjectName(QStringLiteral("Label3"));
  placeTwips(sizesLabel_, 2760, 1440, 2520, 285);
  combo3_ = combo(this, "Combo3", 2760, 1740, 2520);
  // Filled once, before its handler is connected, since both modes offer the same stocks.
  fill(combo3_, SelectionForm::stockEntries());

  auto* go = new QPushButton(QStringLiteral("&Continue"), this);
  go->setObjectName(QStringLiteral("cmd1"));
  placeTwips(go, 120, 2460, 1500, 420);
  auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
  exit->setObjectName(QStringLiteral("cmd2"));
  placeTwips(exit, 3780, 2460, 1500, 420);

  connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // A negative index comes from clearing the list.
    if (loading_ || i < 0) return;
    form_.chooseWhich(i);
    showForm();
    if (form_.flightShown()) text2_->setFocus();
  });
  connect(combo2_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (loading_ || i < 0) return;
    form_.chooseWhat(i);
    // chooseWhat may force print and reset the stock; showForm puts those back into the controls.
    showForm();
  });
  connect(combo3_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!loading_ && i >= 0) form_.stock = i;
  });
  connect(display_, &QRadioButton::clicked, this, [this] {
    // The form refuses the display for labels and in handicap mode; showForm then checks the print
    // button again.
    form_.chooseDisplay(true);
    showForm();
  });
  connect(print_, &QRadioButton::clicked, this, [this] {
    form_.chooseDisplay(false);
    showForm();
  });
  connect(double_, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) form_.doubleSpace = on;
  });
  // No loading_ guard: clearing in open and setText after a choice both leave the form holding the
  // box's text.
  connect(text2_, &QLineEdit::textChanged, this,
          [this](const QString& t) { form_.flightText = t.toStdString(); });
  connect(text1_, &QLineEdit::textChanged, this,
          [this](const QString& t) { form_.playerText = t.toStdString(); });
  onFocusOut(text1_, [this] {
    // An empty search leaves the previous list as it is.
    if (trim(form_.playerText).empty()) return;
    form_.findPlayers();
    loading_ = true;
    fill(combo4_, form_.players);
    // No entry is current after the fill, so picking even the first name fires activated, which
    // only user choices emit.
    combo4_->setCurrentIndex(-1);
    loading_ = false;
  });
  connect(combo4_, &QComboBox::activated, this, [this](int i) {
    form_.choosePlayer(i);
    // setText fires textChanged, which copies the record number into playerText again.
    text1_->setText(qs(form_.playerText));
  });
  connect(go, &QPushButton::clicked, this, &SelectionWindow::continueOn);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);

  // Tip numbers are those tipText answers; any other gives no text.
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D9"), [this](int n) { return tipText(n); });
  tips->bind(label2, 1);
  tips->bind(text1_, 1);
  tips->bind(display_, 2);
  tips->bind(print_, 2);
  tips->bind(outputPanel_, 2);
  tips->bind(text2_, 3);
  tips->bind(sizesLabel_, 4);
  tips->bind(double_, 7);
  // The three lists also show their tip on focus, through FocusTip.
  const std::array<std::pair<QComboBox*, int>, 3> focusTips = {{{combo3_, 4}, {combo1_, 5}, {combo2_, 6}}};
  for (const auto& [box, tip] : focusTips) {
    tips->bind(box, tip);
    new FocusTip(box, tips, tip);
  }
  frame_->finish();
  frame_->centre();
}

std::optional<std::string> SelectionWindow::tipText(int n) const {
  switch (n) {
    case 1:
      return " Enter first letters of last name and click list ";
    case 2:
      return " Option to display or print listings ";
    case 3:
      return " Enter the flight letter for listing ";
    case 4:
      return " Select page (laser) or continuous (dot matrix) label size ";
    case 5:
      return " Select sort method ";
    case 6:
      return form_.handicapMode() ? " Print handicap summary or include scores." : " Select player grouping ";
    case 7:
      return " Prints a space between each player listed ";
    default:
      return std::nullopt;
  }
}

void SelectionWindow::open(const std::string& mainTag) {
  form_.open(mainTag);
  frame_->setHelpTopic(form_.helpTopic());
  // Raised so that refilling the lists, which moves their indexes, does not overwrite the which
  // and what just reset by the form.
  loading_ = true;
  fill(combo1_, form_.whichEntries());
  fill(combo2_, form_.whatEntries());
  combo4_->clear();
  text1_->clear();
  text2_->clear();
  double_->setChecked(false);
  loading_ = false;
  showForm();
  if (form_.flightShown()) text2_->setFocus();
}

void SelectionWindow::showForm() {
  // setCurrentIndex below emits currentIndexChanged; the guard keeps those handlers from writing
  // back.
  loading_ = true;
  combo1_->setCurrentIndex(form_.which);
  combo2_->setCurrentIndex(form_.what);
  combo3_->setCurrentIndex(form_.stock);
  flightPanel_->setVisible(form_.flightShown());
  playerPanel_->setVisible(form_.playerShown());
  display_->setVisible(form_.displayShown());
  (form_.display ? display_ : print_)->setChecked(true);
  double_->setVisible(form_.doubleSpaceShown());
  sizesLabel_->setVisible(form_.labelSizesShown());
  combo3_->setVisible(form_.labelSizesShown());
  loading_ = false;
}

void SelectionWindow::continueOn() {
  // Sent before the checks, so it goes out even when accepts refuses.
  emit hideMain();
  if (!form_.accepts()) return;
  // The handicap report leaves the selection behind before it prints.
  if (form_.handicapMode()) close();
  // Its false result is not used; printLabels has already beeped.
  form_.run(channel_);
}

}  // namespace teebrook
