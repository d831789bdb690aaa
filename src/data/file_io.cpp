/*
 * Wraps POSIX file calls for the data layer. The disk-changing steps of its wrappers go through
 * one process-wide seam that can fail or stop the program at a chosen operation. admit() counts
 * each such operation and gives a verdict. Fail becomes an injected errno; Stop halts, after which
 * every later admitted operation is refused. Replacement builds a file under path.tmp, batches its
 * writes in megabyte chunks, then syncs, renames over path and syncs the folder. A Replacement
 * never committed has its temporary file removed. Each failure from these wrappers is also kept in
 * firstFailure until clearFailures().
 */
#include "data/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace teebrook::fileio {
namespace fs = std::filesystem;

namespace {

// count counts every admitted operation. counted counts only those of plan.kind when the plan is
// for one kind. dead is set by stopHere. reached is set when the planned operation arrives.
struct Seam {
  FaultPlan plan;
  bool killAtPlan = false;  // end the process with SIGKILL instead of stopping
  int count = 0;
  int counted = 0;  // operations of the planned kind
  bool dead = false;
  bool reached = false;
  bool mappingRefused = false;
  std::string firstFailure;
};

// The plan from the environment: "kill:N" ends the process at the n-th operation.
Seam fromEnvironment() {
  // "kill:7" plans a stop at the seventh operation that raises SIGKILL. Any other value leaves no
  // plan. A number that atoi cannot read gives 0, which no count reaches because counting starts
  // at 1.
  Seam s;
  if (const char* v = std::getenv("TEEBROOK_TEST_FAULT")) {
    const std::string_view text(v);
    if (text.rfind("kill:", 0) == 0) {
      s.plan.action = FaultPlan::Action::Stop;
      s.plan.at = std::atoi(v + 5);
      s.killAtPlan = true;
    }
  }
  return s;
}

Seam& seam() {
  // The static is built on first use, so the environment is read once per process.
  static Seam s = fromEnvironment();
  return s;
}

std::string describe(const fs::path& path) {
  return path.filename().string();
}

// Builds the verb, the file's last name and the system's text, so messages never show the full
// path.
std::string failure(std::string_view what, const fs::path& path, int err) {
  return std::string(what) + " " + describe(path) + ": " + std::strerror(err);
}

// Keeps the first failure since the last clearFailures(), for a caller that must not end in success.
void noteFailure(const std::string& error) {
  // An empty message is replaced, so a recorded failure is never empty.
  if (seam().firstFailure.empty()) seam().firstFailure = error.empty() ? "a file operation failed" : error;
}

// What the seam does with the next operation of this kind.
enum class Verdict { Go, Fail, Stop };

// After a stop, every call is refused without being counted. With a one-kind plan at 2 for
// renames, the second rename fails however many writes come between. reached is set only when n
// equals at, so only once.
Verdict admit(Op op) {
  Seam& s = seam();
  if (s.dead) return Verdict::Stop;
  ++s.count;
  if (s.plan.action == FaultPlan::Action::None) return Verdict::Go;
  int n = s.count;
  if (s.plan.onlyOne) {
    if (op != s.plan.kind) return Verdict::Go;
    n = ++s.counted;
  }
  if (n != s.plan.at) return Verdict::Go;
  s.reached = true;
  return s.plan.action == FaultPlan::Action::Fail ? Verdict::Fail : Verdict::Stop;
}

int injectedErrno(Op op) {
  // A plan with no error of its own gives ENOSPC for writes and EIO for everything else.
  const int e = seam().plan.error;
  if (e != 0) return e;
  return op == Op::Write ? ENOSPC : EIO;
}

// The program is stopped here: a kill plan ends the process, a stop plan lets nothing more through.
void stopHere() {
  Seam& s = seam();
  // SIGKILL ends the process on the spot. Otherwise the seam is marked dead and the caller goes on
  // with a failure.
  if (s.killAtPlan) std::raise(SIGKILL);
  s.dead = true;
}

// pwrite at absolute offsets, so the file position plays no part. EINTR is retried, and a write of
// zero bytes is taken as ENOSPC so the loop cannot spin.
bool writeAll(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes, int& err) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) {
      err = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string fdName(const File& f) {
  return f.name().empty() ? std::string("the file") : f.name();
}

}  // namespace

// The own descriptor is closed first. The source is left at -1, so its close() does nothing.
File& File::operator=(File&& o) noexcept {
  if (this != &o) {
    close();
    fd_ = o.fd_;
    name_ = std::move(o.name_);
    o.fd_ = -1;
  }
  return *this;
}

void File::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool openFile(const fs::path& path, int access, File& out, std::string& error) {
  out.close();
  // O_NOFOLLOW makes a link in the last component fail with ELOOP, which becomes the link message
  // below.
  int flags = O_CLOEXEC | O_NOFOLLOW;
  flags |= (access & kReadWrite) ? O_RDWR : O_RDONLY;
  const bool creates = (access & kCreate) != 0;
  const bool truncates = (access & kTruncate) != 0;
  if (creates || truncates) {
    // Making or emptying a file changes the disk: it counts as an operation.
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(path, ec));
    // Only an open that really makes or empties a file counts as an operation. An existing file
    // opened with kCreate alone is not counted. A Stop falls through to a failure reported with
    // EIO.
    if ((creates && !exists) || (truncates && exists)) {
      const Verdict v = admit(creates && !exists ? Op::Create : Op::Truncate);
      if (v == Verdict::Stop) stopHere();
      if (v != Verdict::Go) {
        error = failure(creates && !exists ? "cannot create" : "cannot write", path,
                        v == Verdict::Fail ? injectedErrno(Op::Create) : EIO);
        noteFailure(error);
        return false;
      }
    }
    if (creates && !exists) flags |= O_CREAT;
    if (truncates) flags |= O_TRUNC;
  }
  for (;;) {
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd >= 0) {
      struct stat st {};
      // fstat rejects anything that opened but is not a regular file, such as a folder.
      if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = describe(path) + " is not a plain file";
        return false;
      }
      out.fd_ = fd;
      out.name_ = describe(path);
      return true;
    }
    if (errno == EINTR) continue;
    const int err = errno;
    error = failure((flags & O_CREAT) ? "cannot create" : "cannot open", path, err == ELOOP ? EPERM : err);
    if (err == ELOOP) error = describe(path) + " is a link; Teebrook opens only plain files";
    // Only opens that would have changed the disk are noted. A failed plain open is not.
    if ((flags & (O_CREAT | O_TRUNC)) != 0) noteFailure(error);
    return false;
  }
}

bool readAt(const File& f, std::uint64_t offset, std::span<std::uint8_t> bytes, std::string& error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(f.fd(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + fdName(f) + ": " + std::strerror(errno);
      return false;
    }
    if (n == 0) {
      // A file shorter than offset plus length fails here rather than leaving part of the buffer
      // unread.
      error = fdName(f) + " ends before the bytes to read";
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool sizeOf(const File& f, std::uint64_t& size, std::string& error) {
  struct stat st {};
  if (::fstat(f.fd(), &st) != 0) {
    error = "cannot tell the length of " + fdName(f) + ": " + std::strerror(errno);
    return false;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

bool readWhole(const File& f, std::vector<std::uint8_t>& out, std::string& error) {
  std::uint64_t size = 0;
  if (!sizeOf(f, size, error)) return false;
  // The buffer takes the size at fstat time. A file that shrinks before the read fails in readAt.
  out.resize(size);
  return readAt(f, 0, out, error);
}

bool readWhole(const fs::path& path, std::vector<std::uint8_t>& out, std::string& error) {
  File f;
  if (!openFile(path, kRead, f, error)) return false;
  return readWhole(f, out, error);
}

bool writeAt(File& f, std::uint64_t offset, std::span<const std::uint8_t> bytes, std::string& error) {
  const Verdict v = admit(Op::Write);
  int err = 0;
  if (v != Verdict::Go) {
    // Half the bytes reach the disk: a torn write, as a kill or a full disk leaves it.
    if (!stopped()) writeAll(f.fd(), offset, bytes.first(bytes.size() / 2), err);
    if (v == Verdict::Stop) {
      stopHere();
      error = "the program stopped";
      noteFailure(error);
      return false;
    }
    error = "cannot write " + fdName(f) + ": " + std::strerror(injectedErrno(Op::Write));
    noteFailure(error);
    return false;
  }
  if (!writeAll(f.fd(), offset, bytes, err)) {
    error = "cannot write " + fdName(f) + ": " + std::strerror(err);
    noteFailure(error);
    return false;
  }
  return true;
}

bool truncate(File& f, std::uint64_t size, std::string& error) {
  const Verdict v = admit(Op::Truncate);
  if (v == Verdict::Stop) stopHere();
  if (v != Verdict::Go) {
    error = "cannot cut " + fdName(f) + ": " +
            std::strerror(v == Verdict::Fail ? injectedErrno(Op::Truncate) : EIO);
    noteFailure(error);
    return false;
  }
  // ftruncate is retried on EINTR.
  while (::ftruncate(f.fd(), static_cast<off_t>(size)) != 0) {
    if (errno == EINTR) continue;
    error = "cannot cut " + fdName(f) + ": " + std::strerror(errno);
    noteFailure(error);
    return false;
  }
  return true;
}

bool sync(File& f, std::string& error) {
  const Verdict v = admit(Op::Sync);
  if (v == Verdict::Stop) stopHere();
  if (v != Verdict::Go) {
    error = "cannot save " + fdName(f) +
            " to disk: " + std::strerror(v == Verdict::Fail ? injectedErrno(Op::Sync) : EIO);
    noteFailure(error);
    return false;
  }
  if (::fsync(f.fd()) != 0) {
    error = "cannot save " + fdName(f) + " to disk: " + std::strerror(errno);
    noteFailure(error);
    return false;
  }
  return true;
}

bool syncFolder(const fs::path& folder, std::string& error) {
  const Verdict v = admit(Op::Sync);
  if (v == Verdict::Stop) stopHere();
  if (v != Verdict::Go) {
    error = failure("cannot save the folder", folder, v == Verdict::Fail ? injectedErrno(Op::Sync) : EIO);
    noteFailure(error);
    return false;
  }
  // The parent_path of a bare file name is empty, which means the current folder.
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = failure("cannot open the folder", dir, errno);
    noteFailure(error);
    return false;
  }
  // errno is read before close can change it.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  const int err = errno;
  ::close(fd);
  if (!ok) error = failure("cannot save the folder", dir, err);
  return ok;
}

bool rename(const fs::path& from, const fs::path& to, std::string& error) {
  const Verdict v = admit(Op::Rename);
  if (v == Verdict::Stop) stopHere();
  if (v != Verdict::Go) {
    error = "cannot rename " + describe(from) + " to " + describe(to) + ": " +
            std::strerror(v == Verdict::Fail ? injectedErrno(Op::Rename) : EIO);
    noteFailure(error);
    return false;
  }
  if (::rename(from.c_str(), to.c_str()) != 0) {
    error = "cannot rename " + describe(from) + " to " + describe(to) + ": " + std::strerror(errno);
    noteFailure(error);
    return false;
  }
  return true;
}

bool remove(const fs::path& path, std::string& error) {
  std::error_code ec;
  // A missing file is already removed. It returns true without using up an operation.
  if (!fs::exists(fs::symlink_status(path, ec))) return true;
  const Verdict v = admit(Op::Remove);
  if (v == Verdict::Stop) stopHere();
  if (v != Verdict::Go) {
    error = failure("cannot remove", path, v == Verdict::Fail ? injectedErrno(Op::Remove) : EIO);
    noteFailure(error);
    return false;
  }
  // A file that vanished between the check and unlink counts as removed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = failure("cannot remove", path, errno);
    noteFailure(error);
    return false;
  }
  return true;
}

bool link(const fs::path& from, const fs::path& to) {
  // The hard link is made under to.tmp and then renamed over to, so to is replaced in one step. A
  // stale to.tmp is removed first, outside the seam. The caller sees only false on failure, with
  // no message.
  fs::path temp = to;
  temp += ".tmp";
  ::unlink(temp.c_str());
  const Verdict v = admit(Op::Link);
  if (v == Verdict::Stop) stopHere();
  if (v != Verdict::Go || ::link(from.c_str(), temp.c_str()) != 0) return false;
  if (::rename(temp.c_str(), to.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  // One append and a commit. The Replacement's destructor removes the temporary file on any
  // failure.
  Replacement r(path);
  if (r.append(bytes) && r.commit()) return true;
  error = r.error();
  return false;
}

Replacement::Replacement(const fs::path& path) : path_(path), temp_(path) {
  // "tntdef.txt" is built under "tntdef.txt.tmp", a name isDataFileName counts, so
  // recoverDataFolder removes it after a cut-short run. An open failure marks the object failed,
  // and every later call returns false.
  temp_ += ".tmp";
  std::string why;
  if (!openFile(temp_, kReadWrite | kCreate | kTruncate, file_, why)) fail(why);
}

Replacement::~Replacement() {
  if (committed_) return;
  file_.close();
  std::string ignored;
  // An uncommitted file is closed before its temporary name is removed.
  remove(temp_, ignored);
}

bool Replacement::fail(const std::string& why) {
  // Only the first failure's text is kept, wrapped with the target's name.
  if (ok_) error_ = "cannot write " + describe(path_) + " (" + why + ")";
  ok_ = false;
  return false;
}

bool Replacement::flush() {
  if (!ok_ || pending_.empty()) return ok_;
  std::string why;
  if (!writeAt(file_, written_, pending_, why)) return fail(why);
  written_ += pending_.size();
  pending_.clear();
  return true;
}

bool Replacement::append(std::span<const std::uint8_t> bytes) {
  // Every write but the last is a whole number of megabytes at a megabyte boundary: the file
  // system then fills its pages whole instead of clearing the part of each that a write leaves.
  constexpr std::size_t kGather = 1 << 20;
  if (!ok_) return false;
  while (!bytes.empty()) {
    // With an empty buffer, the whole megabytes of a large span go straight to disk. 2.5 MiB
    // writes 2 MiB now and buffers 0.5 MiB. A later 0.7 MiB fills the buffer to 1 MiB, flushes it
    // and keeps 0.2 MiB.
    if (pending_.empty() && bytes.size() >= kGather) {
      const auto whole = bytes.first(bytes.size() / kGather * kGather);
      std::string why;
      if (!writeAt(file_, written_, whole, why)) return fail(why);
      written_ += whole.size();
      bytes = bytes.subspan(whole.size());
      continue;
    }
    // The buffer is reserved once, so it does not grow step by step.
    if (pending_.capacity() == 0) pending_.reserve(kGather);
    const std::size_t take = std::min(kGather - pending_.size(), bytes.size());
    pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    bytes = bytes.subspan(take);
    if (pending_.size() == kGather && !flush()) return false;
  }
  return true;
}

bool Replacement::commit() {
  // The order is write, fsync, close, then rename. The data is on disk before the new name points
  // at it.
  if (!flush()) return false;
  std::string why;
  if (!sync(file_, why)) return fail(why);
  file_.close();
  if (!rename(temp_, path_, why)) return fail(why);
  // Once renamed, the temporary name no longer exists, and committed_ keeps the destructor away
  // from it. A failed folder sync still returns false, though the new contents are already in
  // place.
  committed_ = true;
  // The new name is in place; syncing the folder makes it last through a power cut.
  if (!syncFolder(path_.parent_path(), why)) {
    error_ = why;
    return false;
  }
  return true;
}

Mapping& Mapping::operator=(Mapping&& o) noexcept {
  if (this != &o) {
    unmap();
    data_ = o.data_;
    size_ = o.size_;
    copy_ = std::move(o.copy_);
    o.data_ = nullptr;
    o.size_ = 0;
  }
  return *this;
}

bool Mapping::map(const File& f, std::uint64_t size, std::string& error) {
  unmap();
  // An empty file maps to nothing, without calling mmap.
  if (size == 0) return true;
  // setMappingRefused forces the read fallback without needing a file system that refuses to map.
  void* at = seam().mappingRefused
                 ? MAP_FAILED
                 : ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, f.fd(), 0);
  if (at == MAP_FAILED) {
    // Some file systems (certain network and user-space ones) cannot map a file: read it instead.
    copy_.resize(static_cast<std::size_t>(size));
    if (!readAt(f, 0, copy_, error)) {
      copy_ = {};
      return false;
    }
    data_ = copy_.data();
  } else {
    data_ = static_cast<const std::uint8_t*>(at);
  }
  size_ = static_cast<std::size_t>(size);
  return true;
}

void Mapping::unmap() {
  // An empty copy_ with data set means the data came from mmap and must be unmapped.
  if (data_ && copy_.empty()) ::munmap(const_cast<std::uint8_t*>(data_), size_);
  copy_ = {};
  data_ = nullptr;
  size_ = 0;
}

void Mapping::letGo(std::size_t from, std::size_t to) {
  if (!copy_.empty()) return;
  static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // from is rounded up and to down to whole pages, so only pages entirely inside the range are
  // dropped. With 4096-byte pages, 100 to 9000 drops 4096 to 8192. Later reads fetch those pages
  // from the file again. A read copy is left alone.
  from = (from + page - 1) / page * page;
  to = std::min(to, size_) / page * page;
  if (data_ && from < to) ::madvise(const_cast<std::uint8_t*>(data_) + from, to - from, MADV_DONTNEED);
}

bool writeStream(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  // There is no O_CREAT, temporary file or rename: the target must exist. write is used, not
  // pwrite, since a pipe has no offset.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    error = failure("cannot open", path, errno);
    noteFailure(error);
    return false;
  }
  const Verdict v = admit(Op::Write);
  if (v == Verdict::Stop) stopHere();
  std::size_t done = 0;
  // A refused write sets err before the loop, so nothing is written.
  int err = v == Verdict::Go ? 0 : (v == Verdict::Fail ? injectedErrno(Op::Write) : EIO);
  while (err == 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // An error from close counts when the writes themselves went well.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    error = failure("cannot write", path, err);
    noteFailure(error);
    return false;
  }
  return true;
}

void setFaultPlan(const FaultPlan& plan) {
  Seam& s = seam();
  // Resets the counters, dead, reached, mappingRefused and the recorded failure along with the
  // plan.
  s = Seam{};
  s.plan = plan;
}

int operationCount() {
  return seam().count;
}

bool stopped() {
  return seam().dead;
}

void setMappingRefused(bool refused) {
  seam().mappingRefused = refused;
}

bool faultReached() {
  return seam().reached;
}

void clearFailures() {
  seam().firstFailure.clear();
}

std::optional<std::string> firstFailure() {
  if (seam().firstFailure.empty()) return std::nullopt;
  return seam().firstFailure;
}

std::string whyNotWritable(const fs::path& folder) {
  // Makes a probe file, writes and syncs one byte, then removes it, all outside the seam. When
  // every step works, the fixed lock-file sentence is returned.
  const fs::path probe = folder / ".teebrook-write-test";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  const char byte = 0;
  std::string why;
  if (::write(fd, &byte, 1) != 1 || ::fsync(fd) != 0) why = std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return why.empty() ? "the lock file cannot be made" : why;
}

}  // namespace teebrook::fileio
