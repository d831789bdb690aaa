/*
 * Watches each bound control for the pointer entering it and hands that control's tip number to
 * TipSelector. The selector decides whether to clear the panel and whether to start or stop the
 * one-second timer. Each tick asks the selector for text and writes either that text or the idle
 * text into the panel label.
 */
#include "ui/toolkit/status_line.h"

#include <QEvent>

namespace teebrook {

StatusLine::StatusLine(QWidget* window, QLabel* panel, ShowTips showTips, TipSelector::TextOf textOf,
                       PopTip poptip)
    : QObject(window),
      panel_(panel),
      showTips_(std::move(showTips)),
      textOf_(std::move(textOf)),
      poptip_(std::move(poptip)) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &StatusLine::tick);
  // The window is bound to tip 0, so pointing at the background between controls selects no tip.
  bind(window, 0);
}

void StatusLine::bind(QWidget* control, int tip) {
  tips_.insert(control, tip);
  // Without this attribute the control would not get HoverEnter events.
  control->setAttribute(Qt::WA_Hover);
  control->installEventFilter(this);
}

void StatusLine::select(int tip) {
  const auto sel = selector_.select(tip, showTips_());
  if (sel.clearPanel) showIdle();
  if (sel.timer == TipSelector::Timer::Start) timer_.start();
  if (sel.timer == TipSelector::Timer::Stop) timer_.stop();
}

void StatusLine::tick() {
  const auto t = selector_.tick(showTips_(), textOf_);
  if (!t) return;
  if (t->text.empty()) {
    showIdle();
  } else {
    panel_->setText(QString::fromStdString(t->text));
  }
  // An empty text asks the popup tip to hide.
  if (t->hideTipWindow && poptip_) poptip_(QString());
}

void StatusLine::setIdleText(const QString& text) {
  // The panel counts as idle if it is empty or shows the old idle text; only then is the new idle
  // text shown, so a tip on screen stays.
  const bool idle = panel_->text().isEmpty() || panel_->text() == idle_;
  idle_ = text;
  if (idle) showIdle();
}

void StatusLine::showIdle() {
  panel_->setText(idle_);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) {
    const auto it = tips_.constFind(watched);
    if (it != tips_.constEnd()) select(*it);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace teebrook
