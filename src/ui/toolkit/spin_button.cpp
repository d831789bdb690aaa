/*
 * Two auto-repeating arrow buttons that never take the focus sit inside a widget that does, so the
 * pair acts as one control. Clicks, the arrow keys and + or - all end in stepped(+1) or
 * stepped(-1). The widget paints a highlight frame only while it has the focus.
 */
#include "ui/toolkit/spin_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

namespace teebrook {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setFocusPolicy(Qt::StrongFocus);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName(QStringLiteral("qt_spin_up"));
  down_->setObjectName(QStringLiteral("qt_spin_down"));
  for (QToolButton* b : {up_, down_}) {
    // Holding an arrow repeats clicked, and each repeat is one step.
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
  connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void SpinButton::resizeEvent(QResizeEvent* event) {
  // A margin of one pixel shows the focus around the arrows.
  const int w = event->size().width(), h = event->size().height();
  up_->setGeometry(1, 1, w - 2, h / 2 - 1);
  // For a height of 21, the up arrow spans rows 1 to 9 and the down arrow rows 10 to 19. An odd
  // height gives its spare row to the lower arrow.
  down_->setGeometry(1, h / 2, w - 2, h - h / 2 - 1);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
      emit stepped(1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
      emit stepped(-1);
      return;
    default:
      // Other keys go to QWidget, which passes them on to the parent.
      QWidget::keyPressEvent(event);
  }
}

void SpinButton::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::Highlight), 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void SpinButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The repaint draws the frame, or erases it on leaving.
  update();
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace teebrook
