/*
 * Maps the core's icon, button and answer values onto QMessageBox ones and builds each box through
 * makeMessageBox, which message and ask run modally over the active window. The busy pointer keeps
 * a depth count, so nested busy calls each restore exactly one wait cursor. Tips go to the one
 * TipWindow this object owns.
 */
#include "ui/toolkit/qt_feedback.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace teebrook {
namespace {

QMessageBox::Icon iconOf(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  // Icon::None, and any value the switch does not list, gives a box without an icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons b) {
  switch (b) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // A Buttons value outside the switch falls back to a box with OK alone.
  return QMessageBox::Ok;
}

Answer answerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Retry:
      return Answer::Retry;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      // Ok, and any button code not listed above, come back as Answer::Ok.
      return Answer::Ok;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& title, Icon icon,
                                            Buttons buttons, QWidget* parent) {
  const QString caption = QString::fromStdString(title);
  // A box without a text ("Save Entries?", " Check Printer! ") says its title in the body, where the
  // window manager cannot cut it short.
  const QString body = text.empty() ? caption.trimmed() : QString::fromStdString(text);
  auto box = std::make_unique<QMessageBox>(iconOf(icon), caption, body, buttonsOf(buttons), parent);
  // On a question with the error icon, Enter chooses No or Cancel, so the action is taken only by
  // an explicit choice.
  if (icon == Icon::Critical) {
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) box->setDefaultButton(QMessageBox::No);
    if (buttons == Buttons::OkCancel || buttons == Buttons::RetryCancel)
      box->setDefaultButton(QMessageBox::Cancel);
  }
  // Room for the whole title beside the title bar's icon and buttons.
  QFont titleFont = box->font();
  titleFont.setBold(true);
  // Measured in bold, then widened by 160 pixels for the title bar's icon and buttons: a title 300
  // pixels wide asks for a box 460 pixels wide.
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(caption) + 160;
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    // A zero-height spacer in a new last row spanning every column sets a minimum width without
    // adding height; a layout that is no grid leaves the box at its own width.
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
  }
  return box;
}

void QtFeedback::message(const std::string& text, const std::string& title, Icon icon) {
  // exec blocks until the box closes, and the temporary unique_ptr deletes the box at the end of
  // this statement.
  makeMessageBox(text, title, icon, Buttons::Ok, QApplication::activeWindow())->exec();
}

Answer QtFeedback::ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  return answerOf(makeMessageBox(text, title, icon, buttons, QApplication::activeWindow())->exec());
}

void QtFeedback::beep() {
  QApplication::beep();
}

// Each "on" pushes one wait cursor onto Qt's override stack, and each "off" pops one. An "off"
// with no matching "on" is ignored, so it cannot pop a cursor it never pushed.
void QtFeedback::busy(bool on) {
  if (on) {
    ++busyDepth_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    --busyDepth_;
    QApplication::restoreOverrideCursor();
  }
}

void QtFeedback::tip(const std::string& text) {
  tipWindow_.poptip(QString::fromStdString(text));
}

}  // namespace teebrook
