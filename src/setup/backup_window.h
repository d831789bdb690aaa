#pragma once
// The backup window `pthr`: "Backup" (main window tag "S") or "Restore Files" (tag "R").
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <filesystem>

#include "data/backup_form.h"
#include "data/state.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

class BackupWindow : public QWidget {
  Q_OBJECT
 public:
  BackupWindow(State& state, Resizer& resizer);
  BackupForm& form() { return form_; }
  WindowFrame* frame() const { return frame_; }
  std::optional<std::string> tipText(int n) const { return form_.tipText(n); }
  // Opening for the main window's tag; the folder list starts in the folder used last, else in
  // the start folder (the user's home folder when none is given).
  void open(const std::string& mainTag, const std::filesystem::path& startFolder = {});
  // Opens a folder in the folder list.
  void openFolder(const std::filesystem::path& folder);

 signals:
  // The working files were replaced: whatever shows the players must read them again.
  void filesRestored();

 private:
  void fillDrives();
  void showFolders();
  void showSnapshots();

  State& state_;
  BackupForm form_;
  WindowFrame* frame_;
  QComboBox* drives_;
  QListWidget* folders_;
  QLabel* newLabel_;
  QLineEdit* newFolder_;
  QPushButton* add_;
  QLabel* snapLabel_;
  QListWidget* snapshots_;
  QPushButton* copy_;
};

}  // namespace teebrook
