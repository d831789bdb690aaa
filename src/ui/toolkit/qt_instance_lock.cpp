#include "ui/toolkit/qt_instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include "data/data_files.h"
#include "data/file_io.h"

namespace teebrook {

QtInstanceLock::QtInstanceLock(const std::filesystem::path& dataFolder)
    : folder_(dataFolder),
      lock_(std::make_unique<QLockFile>(QString::fromStdString((dataFolder / kLockFile).string()))) {
  // Only a dead owner makes the lock stale, never its age: a copy may run for days.
  lock_->setStaleLockTime(0);
}

bool QtInstanceLock::acquire() {
  return lock_->isLocked() || take() == Outcome::Acquired;
}

void QtInstanceLock::breakAbandonedLock() {
  const QString path = QString::fromStdString((folder_ / kLockFile).string());
  const QFileInfo info(path);
  if (!info.exists()) return;
  // The lock holds the owner's process number, program name and computer name, one to a line. The
  // lock file breaks a lock of a dead process on this computer by itself; one it cannot read, or
  // one of another computer, it would keep for ever.
  QFile f(path);
  QString host;
  bool readable = f.open(QIODevice::ReadOnly);
  if (readable) {
    const QList<QByteArray> lines = f.readAll().split('\n');
    readable = lines.size() >= 3 && lines[0].toLongLong() > 0;
    if (readable) host = QString::fromUtf8(lines[2]);
  }
  f.close();
  const bool otherHost = readable && !host.isEmpty() && host != QSysInfo::machineHostName();
  if (readable && !otherHost) return;
  const qint64 age = info.lastModified().secsTo(QDateTime::currentDateTime());
  if (age < 24 * 60 * 60) return;
  if (QFile::remove(path)) {
    notes_.push_back(
        std::string("The data folder's lock ") +
        (otherHost ? "was left by the computer " + host.toStdString() : std::string("could not be read")) +
        " and is more than a day old; it was broken.");
  }
}

QtInstanceLock::Outcome QtInstanceLock::take() {
  reason_.clear();
  if (lock_->isLocked()) return Outcome::Acquired;
  breakAbandonedLock();
  if (lock_->tryLock(0)) return Outcome::Acquired;
  if (lock_->error() == QLockFile::LockFailedError) return Outcome::HeldByAnother;
  reason_ = fileio::whyNotWritable(folder_);
  return Outcome::FolderReadOnly;
}

std::filesystem::path defaultDataFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return std::filesystem::path((base.isEmpty() ? QDir::homePath() : base).toStdString()) / "Teebrook";
}

}  // namespace teebrook
