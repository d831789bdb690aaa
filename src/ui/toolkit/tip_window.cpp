/*
 * A frameless tooltip window, shown without activation, holding one label near the pointer. poptip
 * fills the label and installs an application-wide event filter. The tip is hidden by a key press,
 * a click, the owner window closing or hiding, or the single-shot timer. hideEvent removes the
 * filter and stops the timer, so the filter runs only while the tip is up.
 */
#include "ui/toolkit/tip_window.h"

#include <QApplication>
#include <QCursor>

namespace teebrook {

TipWindow::TipWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      label_(new QLabel(this)),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("tipWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 225));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  label_->move(2, 1);
  timer_->setObjectName(QStringLiteral("tipTimer"));
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &QWidget::hide);
}

void TipWindow::poptip(const QString& text) {
  if (text.isEmpty()) {
    hide();
    return;
  }
  label_->setText(text);
  label_->adjustSize();
  // Matches the label's offset of (2, 1): 2 pixels of margin on each side and 1 above and below.
  resize(label_->width() + 4, label_->height() + 2);
  // Shown 2 pixels right of and 20 below the pointer.
  move(QCursor::pos() + QPoint(2, 20));
  // Remembered so that the tip goes away with the window that was active when it popped up.
  owner_ = QApplication::activeWindow();
  qApp->installEventFilter(this);
  timer_->start(kShownMs);
  raise();
  show();
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      hide();
      break;
    case QEvent::Close:
    case QEvent::Hide:
      if (watched == owner_) hide();
      break;
    default:
      break;
  }
  // The event still reaches its target, so a click that hides the tip also does its work.
  return false;
}

void TipWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  timer_->stop();
  QWidget::hideEvent(event);
}

}  // namespace teebrook
