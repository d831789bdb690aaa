/*
 * Builds the rules window from a title label, a spin button, a list and a Close button placed in
 * twips, and keeps them in step with a RulesForm that holds the current category's title and
 * lines. Every change of category goes through the form first and then through showCategory, which
 * copies the form's title and lines onto the widgets. The status line gives tip 1 for the label
 * and tip 2 for the list, and tip 0 for the window, which has no text.
 */
#include "ui/rules_window.h"

#include <QPushButton>

#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/spin_button.h"

namespace teebrook {

RulesWindow::RulesWindow(State& state, Resizer& resizer)
    : frame_(new WindowFrame(this, state, resizer, 6600, 5400, 260)),
      title_(new QLabel(this)),
      list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("Rule"));
  setWindowTitle(QStringLiteral("Golf Rules and Penalties"));
  title_->setObjectName(QStringLiteral("pan1"));
  title_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  title_->setAlignment(Qt::AlignCenter);
  placeTwips(title_, 120, 120, 5760, 420);
  auto* spin = new SpinButton(this);
  spin->setObjectName(QStringLiteral("SpinButton1"));
  placeTwips(spin, 6000, 120, 360, 420);
  // The form moves to the next or previous category first, because showCategory only copies what
  // the form holds.
  connect(spin, &SpinButton::stepped, this, [this](int direction) {
    form_.spin(direction);
    showCategory();
  });
  list_->setObjectName(QStringLiteral("List1"));
  list_->setFont(listFont());  // the penalty lines line up in columns
  list_->setUniformItemSizes(true);
  placeTwips(list_, 120, 660, 6240, 3840);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("cmd4"));
  placeTwips(close, 4920, 4590, 1440, 420);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D3"), [this](int n) { return tipText(n); });
  tips->bind(title_, 1);
  tips->bind(list_, 2);
  tips->bind(this, 0);
  frame_->finish();
  frame_->centre();
  // The form's constructor has already chosen category 1, so the window shows it from the start.
  showCategory();
}

std::optional<std::string> RulesWindow::tipText(int n) const {
  switch (n) {
    case 1:
      return " Rules by category";
    case 2:
      return " Rules/penalties as applied to the selected category";
    default:
      return std::nullopt;
  }
}

void RulesWindow::open() {
  frame_->centre();
  // Each opening goes back to the first category, whichever one was showing when the window
  // closed.
  spsel(1);
  list_->setFocus();
}

void RulesWindow::spsel(int n) {
  form_.spsel(n);
  showCategory();
}

void RulesWindow::showCategory() {
  title_->setText(QString::fromStdString(form_.title));
  // Cleared first, or the previous category's lines would stay above the new ones.
  list_->clear();
  for (const std::string& line : form_.lines) list_->addItem(QString::fromStdString(line));
}

}  // namespace teebrook
