/*
 * Builds the Qt widgets of the statistics window around a StatisticsForm. open has the form read
 * the player's record and copies its four texts into the line edits. Sa&ve copies the edits back
 * into the form before it writes, and the window closes only when the write succeeded. All
 * positions are given in twips through placeTwips.
 */
#include "scoring/statistics_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/key_filter.h"

namespace teebrook {

StatisticsWindow::StatisticsWindow(State& state, Resizer& resizer)
    : form_(state), frame_(new WindowFrame(this, state, resizer, 4680, 3105, 250)) {
  setObjectName(QStringLiteral("Stat"));
  setWindowTitle(QStringLiteral("Statistics"));
  // Score entry keeps the same player meanwhile: the window is answered before anything else.
  setWindowModality(Qt::ApplicationModal);
  auto* totals = new QGroupBox(QStringLiteral("Enter Totals for the Round"), this);
  totals->setObjectName(QStringLiteral("Frame3D1"));
  placeTwips(totals, 120, 60, 4440, 2040);
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D5"), statisticsTip);
  const char* captions[] = {"Number of Fairways Hit", "Greens Hit in Regulation", "Bunker Sand Saves",
                            "Number of Putts"};
  const auto beep = [&state] { state.platform.feedback.beep(); };
  for (int i = 0; i < 4; ++i) {
    // Rows are 420 twips apart, starting at 330: row 0 sits at 330 and row 3 at 1590.
    const long top = 330 + i * 420;
    auto* label = new QLabel(QString::fromUtf8(captions[i]), totals);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    placeTwips(label, 180, top + 15, 2940, 285);
    auto* box = new QLineEdit(totals);
    box->setObjectName(QStringLiteral("text1(%1)").arg(i));
    // Three characters at most, so each total is 999 or less.
    box->setMaxLength(3);
    box->setAlignment(Qt::AlignCenter);
    placeTwips(box, 3240, top, 960, 315);
    label->setBuddy(box);
    new KeyFilter(box, 1, beep);
    selectAllOnFocus(box);
    boxes_[static_cast<std::size_t>(i)] = box;
    // Tip numbers 1 to 4 follow the rows that statisticsTip describes. The frame and the window
    // get 0.
    tips->bind(label, i + 1);
    tips->bind(box, i + 1);
  }
  tips->bind(totals, 0);
  tips->bind(this, 0);
  auto* save = new QPushButton(QStringLiteral("Sa&ve"), this);
  save->setObjectName(QStringLiteral("cmd1"));
  placeTwips(save, 1620, 2220, 1440, 405);
  connect(save, &QPushButton::clicked, this, &StatisticsWindow::save);
  frame_->finish();
}

bool StatisticsWindow::open(int record) {
  if (!form_.open(record)) return false;
  // Fields that are 0 arrive as empty texts and show empty boxes.
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(form_.boxes[i]));
  frame_->centre();
  boxes_[0]->setFocus();
  return true;
}

void StatisticsWindow::save() {
  for (std::size_t i = 0; i < boxes_.size(); ++i) form_.boxes[i] = boxes_[i]->text().toStdString();
  // When the save fails, the window stays open with the typed values so the user can try again.
  if (form_.save()) close();
}

}  // namespace teebrook
