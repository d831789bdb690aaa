#pragma once
// The one road to the disk. Every change Teebrook makes to a file (the data files, their journals,
// backups and temporary copies, and report output files) is a write, fsync, rename, removal,
// truncation or creation made here, and every one of them is counted. That makes this the seam where
// a test can make the n-th operation fail or stop the program part-way, as a full disk or a kill
// would, and check that every file is left whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace teebrook::fileio {

// The operations that change what is on disk.
enum class Op { Create, Write, Sync, Rename, Remove, Truncate, Link };

// An open file, closed when it goes.
class File {
 public:
  File() = default;
  ~File() { close(); }
  File(File&& o) noexcept : fd_(o.fd_), name_(std::move(o.name_)) { o.fd_ = -1; }
  File& operator=(File&& o) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The file's name, for messages.
  const std::string& name() const { return name_; }
  void close();

 private:
  friend bool openFile(const std::filesystem::path&, int, File&, std::string&);
  int fd_ = -1;
  std::string name_;
};

enum Access : int { kRead = 0, kReadWrite = 1, kCreate = 2, kTruncate = 4 };

// Opens path with the access flags (kCreate makes a missing file, kTruncate empties it). Links are
// not followed at the last step, so a link never leads a write somewhere else.
bool openFile(const std::filesystem::path& path, int access, File& out, std::string& error);

// Reads exactly bytes.size() bytes at offset; false at the end of the file or on an error.
bool readAt(const File& f, std::uint64_t offset, std::span<std::uint8_t> bytes, std::string& error);
// The whole file.
bool readWhole(const File& f, std::vector<std::uint8_t>& out, std::string& error);
bool readWhole(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string& error);
// The file's length; false when it cannot be told.
bool sizeOf(const File& f, std::uint64_t& size, std::string& error);

bool writeAt(File& f, std::uint64_t offset, std::span<const std::uint8_t> bytes, std::string& error);
bool truncate(File& f, std::uint64_t size, std::string& error);
bool sync(File& f, std::string& error);
// Makes the names in a folder (a file created, renamed or removed) last through a power cut.
bool syncFolder(const std::filesystem::path& folder, std::string& error);
bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
// Removes a file; a file that is not there is no error.
bool remove(const std::filesystem::path& path, std::string& error);
// Gives the file a second name, in place of any file of that name, by way of "<to>.tmp". False
// when the file system has no such names (FAT, some network shares) or anything failed; then
// nothing changed, and nothing counts as a failed write: the caller copies the file instead.
bool link(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes a whole file beside its final place ("<name>.tmp"), syncs it, renames it over the old one
// and syncs the folder: the file is either wholly old or wholly new, whenever the program stops.
bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

// The same, with the new file's bytes given piece by piece: a large file is rebuilt without a copy
// of it in memory. Pieces are gathered into writes of whole megabytes (a large piece is written
// from where it lies); the rest goes at commit(). Without commit() the temporary file goes again.
class Replacement {
 public:
  explicit Replacement(const std::filesystem::path& path);
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  // Appends bytes to the new file; false (with the reason in error()) once anything failed.
  bool append(std::span<const std::uint8_t> bytes);
  // Writes what is gathered, syncs, renames into place and syncs the folder.
  bool commit();
  const std::string& error() const { return error_; }

 private:
  bool flush();
  bool fail(const std::string& why);

  std::filesystem::path path_, temp_;
  File file_;
  std::vector<std::uint8_t> pending_;
  std::uint64_t written_ = 0;
  bool ok_ = true;
  bool committed_ = false;
  std::string error_;
};

// A file's bytes mapped read-only into memory, as the file holds them: changes written to the file
// show through. Pages are read as they are touched and can be let go of again, so a large file
// costs memory only for the part in use. On a file system that cannot map files the bytes are read
// into memory instead (then the holder must map again after each change).
class Mapping {
 public:
  Mapping() = default;
  ~Mapping() { unmap(); }
  Mapping(Mapping&& o) noexcept : data_(o.data_), size_(o.size_), copy_(std::move(o.copy_)) {
    o.data_ = nullptr, o.size_ = 0;
  }
  Mapping& operator=(Mapping&& o) noexcept;
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  // Maps the first size bytes of the file (size 0 maps nothing and succeeds).
  bool map(const File& f, std::uint64_t size, std::string& error);
  // True when the bytes are a copy read from the file rather than the file itself.
  bool isCopy() const { return !copy_.empty(); }
  void unmap();
  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }
  std::size_t size() const { return size_; }
  // The whole pages within [from, to) leave memory; they are read again if touched again.
  void letGo(std::size_t from, std::size_t to);

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::vector<std::uint8_t> copy_;
};

// The first operation that failed since clearFailures(), whoever asked for it: a command that
// passed over a failed write must still not end in success.
void clearFailures();
std::optional<std::string> firstFailure();

// Writes the bytes into something that is not a plain file (a device, a pipe: /dev/stdout), which
// cannot be replaced by a rename; every byte is checked.
bool writeStream(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

// Why nothing can be written in a folder, found by making and removing a small file there; a
// general reason when the probe itself succeeds.
std::string whyNotWritable(const std::filesystem::path& folder);

// --- The test seam -----------------------------------------------------------------------------

struct FaultPlan {
  enum class Action { None, Fail, Stop };
  Action action = Action::None;
  int at = 0;            // the n-th counted operation, from 1
  bool onlyOne = false;  // count only operations of the kind `kind`
  Op kind = Op::Write;
  int error = 0;  // errno of a failure; 0 gives ENOSPC for writes and EIO for the rest
};

// Arms a plan and starts counting from zero. A failure makes that one operation fail (a write
// writes half its bytes first, as a disk that fills up does); a stop writes half of a write and then
// lets nothing more reach the disk, as a kill would. The plan can also come from the environment
// variable TEEBROOK_TEST_FAULT ("stop:N" or "kill:N", the latter ending the process with SIGKILL).
void setFaultPlan(const FaultPlan& plan);
// Operations counted since the plan was armed.
int operationCount();
// A stop plan was reached: the program is "dead" and nothing more is written.
bool stopped();
// The planned operation was reached (the failure or the stop happened).
bool faultReached();
// Makes every later Mapping::map read the file as a file system that cannot map files does.
void setMappingRefused(bool refused);

}  // namespace teebrook::fileio
