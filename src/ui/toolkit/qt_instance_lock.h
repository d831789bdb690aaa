#pragma once
// The single-instance check: a lock file in the data folder, shared by teebrook and teebrook-cli.
// A lock left by a process that no longer runs is broken by the next start.
#include <QLockFile>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/platform.h"

namespace teebrook {

class QtInstanceLock final : public InstanceLock {
 public:
  explicit QtInstanceLock(const std::filesystem::path& dataFolder);
  bool acquire() override;

  enum class Outcome {
    Acquired,        // this copy holds the data folder
    HeldByAnother,   // another live copy holds it: "Program Already Activated!"
    FolderReadOnly,  // the folder cannot be written (read-only, full, no permission): reason says why
  };
  // Takes the lock and tells why it could not be taken. A lock file that is empty, unreadable or
  // made on another computer, and older than a day, is broken first, with a note.
  Outcome take();
  const std::string& reason() const { return reason_; }
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  void breakAbandonedLock();

  std::filesystem::path folder_;
  std::unique_ptr<QLockFile> lock_;
  std::string reason_;
  std::vector<std::string> notes_;
};

// The per-user application data folder of Teebrook (on Linux ~/.local/share/Teebrook).
std::filesystem::path defaultDataFolder();

}  // namespace teebrook
