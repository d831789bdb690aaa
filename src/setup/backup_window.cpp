/*
 * Builds the Qt widgets of the backup and restore window and mirrors a BackupForm, which holds the
 * drives, folder entries, snapshots and mode. Each widget event calls one form method, then the
 * lists are redrawn from the form's vectors by showFolders and showSnapshots. open takes the mode
 * from the main window's tag. It shows the new-folder controls in one mode and the snapshot list
 * in the other; both sit at the same place. When a copy changes form_.restores, filesRestored is
 * emitted so the views read the files again.
 */
#include "setup/backup_window.h"

#include <QDir>
#include <QStorageInfo>
#include <QStyle>

#include "ui/toolkit/form_scaler.h"

namespace teebrook {
namespace fs = std::filesystem;

namespace {
QString qs(const std::string& s) {
  return QString::fromStdString(s);
}
constexpr int kHelpTopic = 300;
// The path is built from UTF-16 text so folder names outside ASCII carry over unchanged.
fs::path pathOf(const QString& s) {
  return fs::path(s.toStdU16String());
}
}  // namespace

BackupWindow::BackupWindow(State& state, Resizer& resizer)
    : state_(state),
      form_(state),
      frame_(new WindowFrame(this, state, resizer, 7200, 4500, kHelpTopic)),
      drives_(new QComboBox(this)),
      folders_(new QListWidget(this)) {
  setObjectName(QStringLiteral("pthr"));
  // A fixed border without minimize or maximize buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  drives_->setObjectName(QStringLiteral("drvList"));
  placeTwips(drives_, 120, 120, 3600, 315);
  connect(drives_, &QComboBox::activated, this, [this](int index) {
    // When the form refuses the drive, there is a beep. The folders are redrawn in either case so
    // the list shows what the form holds.
    if (!form_.chooseDrive(pathOf(drives_->itemData(index).toString()))) state_.platform.feedback.beep();
    showFolders();
  });
  folders_->setObjectName(QStringLiteral("dirList"));
  placeTwips(folders_, 120, 540, 3600, 3420);
  connect(folders_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // A single click only highlights the folder; the snapshot selection is dropped so that only
    // the folder choice shows as selected.
    form_.highlight(folders_->row(item));
    snapshots_->clearSelection();
  });
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Activation, by double click or Enter, opens the entry in the form, after which the whole
    // list is rebuilt.
    form_.openEntry(folders_->row(item));
    showFolders();
    snapshots_->clearSelection();
  });

  newLabel_ = new QLabel(QStringLiteral("New &Folder"), this);
  newLabel_->setObjectName(QStringLiteral("Label1"));
  placeTwips(newLabel_, 3840, 120, 3240, 285);
  newFolder_ = new QLineEdit(this);
  newFolder_->setObjectName(QStringLiteral("Text1"));
  newLabel_->setBuddy(newFolder_);
  placeTwips(newFolder_, 3840, 420, 2160, 315);
  selectAllOnFocus(newFolder_);
  add_ = new QPushButton(QStringLiteral("&Add"), this);
  add_->setObjectName(QStringLiteral("cmd2"));
  placeTwips(add_, 6120, 400, 960, 360);
  connect(add_, &QPushButton::clicked, this, [this] {
    form_.newFolder = newFolder_->text().toStdString();
    form_.addFolder();
    // The form may change newFolder while adding, so its text is copied back into the edit.
    newFolder_->setText(qs(form_.newFolder));
    showFolders();
  });

  snapLabel_ = new QLabel(QStringLiteral("Snapshots, newest first"), this);
  snapLabel_->setObjectName(QStringLiteral("Label2"));
  placeTwips(snapLabel_, 3840, 120, 3240, 285);
  snapshots_ = new QListWidget(this);
  snapshots_->setObjectName(QStringLiteral("List1"));
  placeTwips(snapshots_, 3840, 420, 3240, 2940);
  connect(snapshots_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    form_.chooseSnapshot(snapshots_->row(item));
    // Choosing a snapshot can move the form's folder highlight, and the folder list follows it.
    folders_->setCurrentRow(form_.highlighted);
  });

  copy_ = new QPushButton(this);
  copy_->setObjectName(QStringLiteral("cmd1"));
  placeTwips(copy_, 3840, 3540, 1560, 420);
  connect(copy_, &QPushButton::clicked, this, [this] {
    // The restore count is compared before and after the copy; a change means the working files
    // were replaced.
    const int restores = form_.restores;
    const BackupForm::Result r = form_.copy();
    showFolders();
    showSnapshots();
    if (form_.restores != restores) emit filesRestored();
    if (r == BackupForm::Result::Close) close();
  });
  auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
  exit->setObjectName(QStringLiteral("Cmd6"));
  placeTwips(exit, 5520, 3540, 1560, 420);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);

  // Tip numbers: 1 to 6 for the drives, folders, new-folder edit, Add, the copy button and the
  // snapshots; 0 for the background.
  StatusLine* tips = frame_->addStatusLine(QStringLiteral("Panel3D9"), [this](int n) { return tipText(n); });
  tips->bind(drives_, 1);
  tips->bind(folders_, 2);
  tips->bind(newFolder_, 3);
  tips->bind(add_, 4);
  tips->bind(copy_, 5);
  tips->bind(snapshots_, 6);
  tips->bind(this, 0);
  frame_->finish();
  // The size is fixed after finish has sized the window, so the user cannot resize it.
  setFixedSize(size());
}

void BackupWindow::open(const std::string& mainTag, const fs::path& startFolder) {
  // An empty start folder falls back to the user's home folder.
  form_.open(mainTag, startFolder.empty() ? pathOf(QDir::homePath()) : startFolder);
  const bool restoring = form_.mode == BackupForm::Mode::Restore;
  setWindowTitle(qs(form_.title));
  copy_->setText(qs(form_.copyCaption));
  newLabel_->setVisible(!restoring);
  newFolder_->setVisible(form_.newFolderShown);
  add_->setVisible(form_.newFolderShown);
  snapLabel_->setVisible(restoring);
  snapshots_->setVisible(restoring);
  newFolder_->clear();
  fillDrives();
  showFolders();
  showSnapshots();
  frame_->centre();
}

void BackupWindow::openFolder(const fs::path& folder) {
  form_.openAt(folder);
  showFolders();
}

void BackupWindow::fillDrives() {
  form_.drives.clear();
  drives_->clear();
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    const QString root = v.rootPath();
    // Loop-mounted packages and the boot partition are no place for a backup.
    if (!v.isValid() || !v.isReady() || root.startsWith(QStringLiteral("/snap/")) ||
        root.startsWith(QStringLiteral("/boot")))
      continue;
    const QString name = v.displayName();
    // The label is the root path alone when the display name is empty or equals the root.
    // Otherwise it reads, for example, "/media/data  [DATA]". The root path is stored as item data
    // so findData can find it later.
    drives_->addItem(
        style()->standardIcon(QStyle::SP_DriveHDIcon),
        name.isEmpty() || name == root ? root : root + QStringLiteral("  [") + name + QStringLiteral("]"),
        root);
    // form_.drives and the combo box are filled in the same loop, so index i means the same drive
    // in both.
    form_.drives.push_back(pathOf(root));
  }
}

void BackupWindow::showFolders() {
  folders_->clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  for (const FolderEntry& f : form_.folders) {
    auto* item = new QListWidgetItem(
        f.open ? open : closed,
        QString(f.depth * 2, QLatin1Char(' ')) + QString::fromStdU16String(fs::path(f.name).u16string()));
    folders_->addItem(item);
  }
  folders_->setCurrentRow(form_.highlighted);
  if (const auto d = form_.drive()) {
    // The combo box follows the drive of the current folder. When findData returns −1, the current
    // item stays.
    const int i = drives_->findData(QString::fromStdU16String(d->u16string()));
    if (i >= 0) drives_->setCurrentIndex(i);
  }
}

void BackupWindow::showSnapshots() {
  snapshots_->clear();
  for (const Snapshot& snap : form_.snapshots) snapshots_->addItem(qs(BackupForm::snapshotText(snap)));
  // A snapshot value of −1 means none is chosen, and the list then shows no selection.
  if (form_.snapshot >= 0) snapshots_->setCurrentRow(form_.snapshot);
}

}  // namespace teebrook
