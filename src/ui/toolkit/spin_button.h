#pragma once
#include <QToolButton>
#include <QWidget>

namespace teebrook {

// A spin button: two arrows, forward and back. It takes the focus as one control, and the arrow
// keys (or + and -) step it as the arrows do.
class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(QWidget* parent);
  QToolButton* forward() const { return up_; }
  QToolButton* back() const { return down_; }

 signals:
  void stepped(int direction);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace teebrook
