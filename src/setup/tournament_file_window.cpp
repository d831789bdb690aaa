/*
 * Shows a TournamentFileForm as a window with a list of tournament files, a panel naming the
 * chosen one, a box for a new name, a course combo box, and Delete and Continue buttons. Each
 * widget event first changes the form's fields or calls one of its methods, and then showForm
 * rebuilds the widgets from the form. The form therefore holds the state and the widgets only
 * mirror it. Continue asks before a new file is made, and the window closes once the form reports
 * Closed or Opened.
 */
#include "setup/tournament_file_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "data/utilities.h"
#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/key_filter.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {
namespace {
// Turns a form string into widget text, reading it as UTF-8.
QString qs(const std::string& s) {
  return QString::fromStdString(s);
}
}  // namespace

// Builds and places each widget, wires its signals to the form, binds widgets to status-line tip
// numbers, and finally finishes and centres the frame. The list and combo stay empty until
// activate fills the form and calls showForm.
TournamentFileWindow::TournamentFileWindow(State& state, Resizer& resizer)
    : state_(state),
      form_(state),
      frame_(new WindowFrame(this, state, resizer, 6270, 3435, 90)),
      files_(new QListWidget(this)),
      chosen_(new QLabel(this)) {
  setObjectName(QStringLiteral("tfil"));
  setWindowTitle(QStringLiteral("Select Tournament File"));
  const QFont fixed = listFont();
  files_->setObjectName(QStringLiteral("File1"));
  files_->setFont(fixed);
  placeTwips(files_, 60, 60, 2400, 2400);
  // A single click only chooses the file, which may also pick its first player's course, and
  // refreshes the widgets; nothing is opened.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    form_.chooseFile(item->text().toStdString());
    showForm();
  });
  // A double click or Enter on a file opens it.
  connect(files_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    form_.chooseFile(item->text().toStdString());
    // Clearing both the box and the form's name keeps continueOn from reading a stale new name,
    // which could otherwise stop it at the missing-course question.
    newName_->clear();
    form_.newName.clear();
    showForm();
    continueOn();
  });
  chosen_->setObjectName(QStringLiteral("Panel3D1"));
  chosen_->setFont(fixed);
  chosen_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  placeTwips(chosen_, 60, 2580, 2400, 315);

  auto* add = new QGroupBox(QStringLiteral("Add New Tournament File"), this);
  add->setObjectName(QStringLiteral("Frame1"));
  placeTwips(add, 2580, 60, 3600, 900);
  auto* label = new QLabel(QStringLiteral("New Filename"), add);
  label->setObjectName(QStringLiteral("Label2"));
  placeTwips(label, 120, 360, 1300, 285);
  newName_ = new QLineEdit(add);
  newName_->setObjectName(QStringLiteral("Text1"));
  placeTwips(newName_, 1500, 330, 1900, 315);
  new KeyFilter(newName_, 0, [this] { state_.platform.feedback.beep(); });
  // Only edits the user types reach the form: setText in showForm does not emit textEdited, so a
  // refresh never feeds back into form_.newName.
  connect(newName_, &QLineEdit::textEdited, this,
          [this](const QString& t) { form_.newName = t.toStdString(); });
  // Leaving a box that holds text drops the chosen file and the list selection, so a typed name
  // takes over from a clicked file. Leaving an empty box keeps the current choice.
  onFocusOut(newName_, [this] {
    if (newName_->text().trimmed().isEmpty()) return;
    form_.newNameLeft();
    files_->clearSelection();
    showForm();
  });

  auto* course = new QGroupBox(QStringLiteral("Select Course Setting"), this);
  course->setObjectName(QStringLiteral("Frame2"));
  placeTwips(course, 2580, 1050, 3600, 800);
  courses_ = new QComboBox(course);
  courses_->setObjectName(QStringLiteral("Combo1"));
  courses_->setFont(fixed);
  placeTwips(courses_, 120, 330, 3360, 315);
  // activated fires only on a user pick, not on setCurrentIndex in showForm. The entry text is
  // turned back into its course record number, which the form reads into State at once.
  connect(courses_, &QComboBox::activated, this,
          [this](int index) { form_.chooseCourse(entryRecord(courses_->itemText(index).toStdString())); });

  auto* del = new QPushButton(QStringLiteral("&Delete File"), this);
  del->setObjectName(QStringLiteral("Cmd2"));
  placeTwips(del, 2580, 2040, 1700, 420);
  connect(del, &QPushButton::clicked, this, &TournamentFileWindow::deleteFile);
  auto* go = new QPushButton(QStringLiteral("&Continue"), this);
  go->setObjectName(QStringLiteral("Cmd3"));
  placeTwips(go, 4480, 2040, 1700, 420);
  connect(go, &QPushButton::clicked, this, &TournamentFileWindow::continueOn);

  // These tip numbers match the cases of tipText; a number with no case there shows no tip.
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D3"), [this](int n) { return tipText(n); });
  tips->bind(files_, 1);
  tips->bind(course, 2);
  tips->bind(courses_, 2);
  tips->bind(add, 3);
  tips->bind(newName_, 3);
  tips->bind(del, 4);
  tips->bind(chosen_, 5);
  tips->bind(go, 6);
  frame_->finish();
  frame_->centre();
}

std::optional<std::string> TournamentFileWindow::tipText(int n) const {
  switch (n) {
    case 1:
      return " Click on tournament filename to select";
    case 2:
      return " Attach a course setting to the selected tournament file";
    case 3:
      return " Enter a new filename. Maximum 8 letters. Extension not required  ";
    case 4:
      return " Deletes tournament file. Use with caution!";
    case 5:
      return " Displays selected tournament filename";
    case 6:
      return " Return to main entry screen";
    default:
      return std::nullopt;
  }
}

// Rereads files and course settings from disk each time it is called, and clears the chosen file
// and the new name.
void TournamentFileWindow::activate() {
  form_.activate();
  showForm();
}

// Rebuilds every widget from the form: it selects the row whose text equals chosen exactly, and
// makes current the combo entry whose record equals form_.course.
void TournamentFileWindow::showForm() {
  files_->clear();
  for (const std::string& f : form_.files) files_->addItem(qs(f));
  for (int i = 0; i < files_->count(); ++i) {
    if (files_->item(i)->text().toStdString() == form_.chosen) files_->setCurrentRow(i);
  }
  chosen_->setText(qs(form_.chosen));
  newName_->setText(qs(form_.newName));
  courses_->clear();
  // Stays -1, leaving the combo blank, when the form's course is 0 or matches no entry.
  int current = -1;
  for (const std::string& e : form_.courses) {
    courses_->addItem(qs(e));
    if (entryRecord(e) == form_.course) current = courses_->count() - 1;
  }
  courses_->setCurrentIndex(current);
}

void TournamentFileWindow::deleteFile() {
  form_.deleteFile();
  showForm();
}

// Creation is confirmed here in the window, because the form's continueOn creates the file without
// asking.
void TournamentFileWindow::continueOn() {
  form_.newName = newName_->text().toStdString();
  // A typed name is completed ("spring league" becomes SPRING L.TNT): show it before the file is made.
  if (const auto file = form_.fileToCreate()) {
    // Answering No returns before the form acts, so the typed name stays in the box for
    // correction.
    if (state_.platform.feedback.ask("Create New Tournament File " + *file + "?", "Attention", Buttons::YesNo,
                                     Icon::Question) != Answer::Yes) {
      newName_->setFocus();
      return;
    }
  }
  const auto result = form_.continueOn();
  showForm();
  // A Stay with an empty new name (none typed, or cleared by "Filename In Use") puts the cursor in
  // the name box. Closed and Opened both close the window.
  if (result == TournamentFileForm::Result::Stay) {
    if (form_.newName.empty()) newName_->setFocus();
    return;
  }
  close();
}

}  // namespace teebrook
