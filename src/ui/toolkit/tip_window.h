#pragma once
// The small borderless tip window shown at the mouse pointer (`poptip`). It goes away on the next
// key or click, after five seconds, and when the window it was shown over closes.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace teebrook {

class TipWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShownMs = 5000;

  TipWindow();
  // Shows the text 20 pixels below and 2 right of the pointer; empty text hides the window.
  void poptip(const QString& text);
  QString text() const { return label_->text(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QLabel* label_;
  QTimer* timer_;
  QPointer<QWidget> owner_;  // the window that was active when the tip came up
};

}  // namespace teebrook
