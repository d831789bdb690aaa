#include "data/record_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace teebrook {
namespace fs = std::filesystem;

namespace {

constexpr char kJournalMagic[8] = {'T', 'B', 'J', 'R', 'N', 'L', '0', '1'};
constexpr std::size_t kJournalHead = sizeof kJournalMagic + 3 * 8;

void putU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t getU64(std::span<const std::uint8_t> in) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t{in[static_cast<std::size_t>(i)]} << (8 * i);
  return v;
}

// FNV-1a: enough to tell a journal that was written to the end from one cut short.
std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// The journal of one save in place: the file's length and the bytes at offset before the save.
std::vector<std::uint8_t> journalBytes(std::uint64_t oldSize, std::uint64_t offset,
                                       std::span<const std::uint8_t> old) {
  std::vector<std::uint8_t> j(kJournalMagic, kJournalMagic + sizeof kJournalMagic);
  putU64(j, oldSize);
  putU64(j, offset);
  putU64(j, old.size());
  j.insert(j.end(), old.begin(), old.end());
  putU64(j, checksum(j));
  return j;
}

struct Journal {
  std::uint64_t oldSize = 0, offset = 0;
  std::span<const std::uint8_t> old;
};

// A journal written to the end; nullopt for one cut short (then the data file was not touched yet).
std::optional<Journal> parseJournal(std::span<const std::uint8_t> j) {
  if (j.size() < kJournalHead + 8 || !std::equal(kJournalMagic, kJournalMagic + 8, j.begin()))
    return std::nullopt;
  Journal r;
  r.oldSize = getU64(j.subspan(8));
  r.offset = getU64(j.subspan(16));
  const std::uint64_t n = getU64(j.subspan(24));
  if (n != j.size() - kJournalHead - 8) return std::nullopt;
  if (getU64(j.subspan(j.size() - 8)) != checksum(j.first(j.size() - 8))) return std::nullopt;
  r.old = j.subspan(kJournalHead, static_cast<std::size_t>(n));
  return r;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

fs::path journalPath(const fs::path& dataFile) {
  fs::path j = dataFile;
  j += ".jnl";
  return j;
}

bool replayJournal(const fs::path& dataFile, std::string& note, std::string& error) {
  const fs::path jp = journalPath(dataFile);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(jp, ec))) return true;
  std::vector<std::uint8_t> bytes;
  if (!fileio::readWhole(jp, bytes, error)) return false;
  const auto journal = parseJournal(bytes);
  if (journal && fs::exists(dataFile, ec)) {
    fileio::File f;
    if (!fileio::openFile(dataFile, fileio::kReadWrite, f, error)) return false;
    std::uint64_t size = 0;
    if (!fileio::sizeOf(f, size, error)) return false;
    if (!journal->old.empty() && !fileio::writeAt(f, journal->offset, journal->old, error)) return false;
    if (size != journal->oldSize && !fileio::truncate(f, journal->oldSize, error)) return false;
    if (!fileio::sync(f, error)) return false;
    note = dataFile.filename().string() +
           " was being saved when Teebrook stopped; that last change was undone and the file is as it was "
           "before it.";
  }
  // A journal cut short was never followed by a write to the file: it only has to go.
  return fileio::remove(jp, error) && fileio::syncFolder(dataFile.parent_path(), error);
}

std::string RecordFile::fullMessage() const {
  if (length_ == kPlayerLength) return "the tournament is full (32,767 players)";
  return path_.filename().string() + " is full (32,767 records)";
}

bool RecordFile::fail(std::string why) {
  error_ = std::move(why);
  return false;
}

bool RecordFile::open(const fs::path& path, std::size_t recordLength, Mode mode) {
  close();
  path_ = path;
  length_ = recordLength;
  mode_ = mode;
  last_ = 0;
  error_.clear();
  note_.clear();
  std::string why;
  if (!replayJournal(path, note_, why))
    return fail(why + " (" + path.filename().string() +
                " holds a save that was cut short and could not be undone)");
  const int access = mode == Mode::ReadWrite ? fileio::kReadWrite | fileio::kCreate : fileio::kRead;
  std::error_code ec;
  const bool existed = fs::exists(fs::symlink_status(path, ec));
  if (!fileio::openFile(path, access, file_, why)) return fail(why);
  // A file made here (a new tournament) is only there for good once its folder is synced.
  if (!existed && !fileio::syncFolder(path.parent_path(), why)) {
    file_.close();
    return fail(why);
  }
  return true;
}

void RecordFile::close() {
  file_.close();
  forgetImage();
}

bool RecordFile::stampNow(Stamp& stamp) const {
  struct stat st {};
  if (!isOpen() || ::fstat(file_.fd(), &st) != 0) return false;
  stamp = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
           static_cast<std::uint64_t>(st.st_size),
           static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
           static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
  return true;
}

bool RecordFile::unchangedSinceSeen() const {
  Stamp now;
  return stampKnown_ && stampNow(now) && now == stamp_;
}

void RecordFile::forgetImage() {
  ++generation_;
  stampKnown_ = false;
  image_.unmap();
}

void RecordFile::wrote(bool inPlace) {
  // Whoever decoded the file before must take the change over (or decode again).
  generation_ += unchangedSinceWrite_ ? 1 : 2;
  stampKnown_ = stampNow(stamp_);
  // The mapping shows what was written in place; a file that grew or shrank, a new copy put in
  // place, or a file read instead of mapped, is mapped afresh at the next read.
  if (!inPlace || image_.isCopy() || stamp_.size != image_.size()) image_.unmap();
}

bool RecordFile::reopenIfReplaced() {
  if (!isOpen()) return fail(path_.filename().string() + " is not open");
  struct stat onDisk {
  }, held{};
  if (::stat(path_.c_str(), &onDisk) != 0) return fail(path_.filename().string() + " is no longer there");
  if (::fstat(file_.fd(), &held) == 0 && sameFile(onDisk, held)) return true;
  // Another copy was put in place under this name: from now on that is the file.
  fileio::File again;
  std::string why;
  if (!fileio::openFile(path_, mode_ == Mode::ReadWrite ? fileio::kReadWrite : fileio::kRead, again, why))
    return fail(why);
  file_ = std::move(again);
  return true;
}

bool RecordFile::sizeNow(std::uint64_t& size) {
  std::string why;
  if (!fileio::sizeOf(file_, size, why)) return fail(why);
  return true;
}

int RecordFile::count() const {
  if (!isOpen() || length_ == 0) return 0;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 && ::fstat(file_.fd(), &st) != 0) return 0;
  const auto n = static_cast<std::uint64_t>(st.st_size) / length_;
  return n > static_cast<std::uint64_t>(kMaxPlayers) ? kMaxPlayers : static_cast<int>(n);
}

std::size_t RecordFile::strayBytes() const {
  if (!isOpen() || length_ == 0) return 0;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 && ::fstat(file_.fd(), &st) != 0) return 0;
  return static_cast<std::size_t>(static_cast<std::uint64_t>(st.st_size) % length_);
}

bool RecordFile::read(int n, std::span<std::uint8_t> out) {
  if (!isOpen() || n < 1 || out.size() != length_ || !reopenIfReplaced() || n > count()) return false;
  std::string why;
  if (!fileio::readAt(file_, static_cast<std::uint64_t>(n - 1) * length_, out, why)) return fail(why);
  last_ = n;
  return true;
}

bool RecordFile::refreshImage() {
  if (!isOpen() || !reopenIfReplaced()) return false;
  Stamp now;
  if (!stampNow(now)) {
    forgetImage();
    return fail("cannot tell the length of " + path_.filename().string());
  }
  // Unchanged since this object last read or wrote it: what was decoded then still holds.
  const bool known = stampKnown_ && now == stamp_;
  if (known && image_.size() == now.size) return true;
  std::string why;
  if (!image_.map(file_, now.size, why)) {
    forgetImage();
    return fail(why);
  }
  if (!known) ++generation_;
  stamp_ = now;
  stampKnown_ = true;
  return true;
}

bool RecordFile::viewImage(std::span<const std::uint8_t>& bytes) {
  bytes = {};
  if (!refreshImage()) return false;
  bytes = image_.bytes();
  return true;
}

bool RecordFile::view(std::span<const std::uint8_t>& records) {
  records = {};
  if (!refreshImage()) return false;
  const std::size_t whole = std::min(image_.size() / length_, static_cast<std::size_t>(kMaxPlayers));
  records = image_.bytes().first(whole * length_);
  last_ = static_cast<int>(whole);
  return true;
}

bool RecordFile::keepStrayTail(std::uint64_t size) {
  const std::uint64_t whole = size - size % length_;
  std::vector<std::uint8_t> stray(static_cast<std::size_t>(size - whole));
  std::string why;
  if (!fileio::readAt(file_, whole, stray, why)) return fail(why);
  fs::path tail = path_;
  tail += ".tail";
  std::vector<std::uint8_t> kept;
  std::error_code ec;
  if (fs::exists(tail, ec) && !fileio::readWhole(tail, kept, why)) return fail(why);
  kept.insert(kept.end(), stray.begin(), stray.end());
  if (!fileio::replaceFile(tail, kept, why))
    return fail("cannot keep the stray bytes of " + path_.filename().string() + ": " + why);
  return true;
}

bool RecordFile::writeJournaled(std::uint64_t offset, std::span<const std::uint8_t> in, std::uint64_t size) {
  const std::size_t oldLength =
      offset < size ? static_cast<std::size_t>(std::min<std::uint64_t>(in.size(), size - offset)) : 0;
  std::vector<std::uint8_t> old(oldLength);
  std::string why;
  if (oldLength > 0 && !fileio::readAt(file_, offset, old, why)) return fail(why);
  if (oldLength == in.size() && std::equal(old.begin(), old.end(), in.begin()))
    return true;  // nothing changes

  // 1. The old bytes are on disk, in the journal, before the record is touched.
  const fs::path jp = journalPath(path_);
  {
    fileio::File j;
    const std::vector<std::uint8_t> journal = journalBytes(size, offset, old);
    if (!fileio::openFile(jp, fileio::kReadWrite | fileio::kCreate | fileio::kTruncate, j, why) ||
        !fileio::writeAt(j, 0, journal, why) || !fileio::sync(j, why) ||
        !fileio::syncFolder(path_.parent_path(), why)) {
      j.close();
      std::string ignored;
      fileio::remove(jp, ignored);
      return fail(why);
    }
  }
  // 2. The record, then 3. the journal goes: the save is done.
  if (fileio::writeAt(file_, offset, in, why) && fileio::sync(file_, why) && fileio::remove(jp, why))
    return true;
  // Put the old bytes back now; what cannot be put back now is put back at the next open.
  std::string ignored;
  if ((old.empty() || fileio::writeAt(file_, offset, old, ignored)) &&
      (offset + in.size() <= size || fileio::truncate(file_, size, ignored)) &&
      fileio::sync(file_, ignored)) {
    fileio::remove(jp, ignored);
  }
  return fail(why);
}

bool RecordFile::write(int n, std::span<const std::uint8_t> in) {
  if (!writable()) return fail(path_.filename().string() + " is not open for writing");
  if (in.size() != length_ || n < 1 || !reopenIfReplaced()) return false;
  std::uint64_t size = 0;
  if (!sizeNow(size)) return false;
  const std::uint64_t have = size / length_;
  if (static_cast<std::uint64_t>(n) > have + 1)
    return fail("record " + std::to_string(n) + " is past the end of " + path_.filename().string());
  if (n > kMaxPlayers) return fail(fullMessage());
  const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length_;
  if (hasOtherNames()) return writeAsNewFile(n, in);
  if (size % length_ != 0 && offset + length_ > size - size % length_ && !keepStrayTail(size)) return false;
  unchangedSinceWrite_ = unchangedSinceSeen();
  if (!writeJournaled(offset, in, size)) {
    forgetImage();
    return false;
  }
  wrote(true);
  last_ = n;
  return true;
}

bool RecordFile::hasOtherNames() const {
  struct stat st {};
  return ::fstat(file_.fd(), &st) == 0 && st.st_nlink > 1;
}

bool RecordFile::writeAsNewFile(int n, std::span<const std::uint8_t> in) {
  if (!refreshImage()) return false;
  const auto at = static_cast<std::size_t>(n - 1) * length_;
  const std::span<const std::uint8_t> file = image_.bytes();
  if (at + length_ <= file.size() &&
      std::equal(in.begin(), in.end(), file.begin() + static_cast<std::ptrdiff_t>(at)))
    return true;  // nothing changes
  std::vector<bool> one(static_cast<std::size_t>(n));
  one.back() = true;
  if (!rebuildWith(one, one.size(), [&](std::size_t, std::span<std::uint8_t> out) {
        std::copy(in.begin(), in.end(), out.begin());
      }))
    return false;
  last_ = n;
  return true;
}

bool RecordFile::appendImage(fileio::Replacement& r, std::size_t from, std::size_t to) {
  constexpr std::size_t kStep = 4u << 20;
  for (std::size_t at = from; at < to; at += kStep) {
    const std::size_t end = std::min(to, at + kStep);
    if (!r.append(image_.bytes().subspan(at, end - at))) return false;
    image_.letGo(at, end);
  }
  return true;
}

bool RecordFile::copyTo(const fs::path& path, std::string& error) {
  if (!refreshImage()) {
    error = error_;
    return false;
  }
  std::string why;
  if (shareWith(path, why)) return true;
  if (!why.empty()) {
    error = why;
    return false;
  }
  fileio::Replacement r(path);
  if (appendImage(r, 0, image_.size()) && r.commit()) return true;
  error = r.error();
  return false;
}

bool RecordFile::shareWith(const fs::path& path, std::string& error) {
  // The data goes to disk first: the other name must hold it through a power cut too.
  if (!fileio::sync(file_, error)) return false;
  if (!fileio::link(path_, path)) return false;
  struct stat named {
  }, held{};
  if (::stat(path.c_str(), &named) == 0 && ::fstat(file_.fd(), &held) == 0 && sameFile(named, held))
    return fileio::syncFolder(path.parent_path(), error);
  // The name led to another file than the one held open: that is no copy of this one.
  std::string ignored;
  fileio::remove(path, ignored);
  return false;
}

bool RecordFile::removeRecord(int n) {
  if (!writable()) return fail(path_.filename().string() + " is not open for writing");
  if (!refreshImage()) return false;
  const std::size_t whole = image_.size() / length_;
  if (n < 1 || static_cast<std::size_t>(n) > whole)
    return fail("there is no record " + std::to_string(n) + " in " + path_.filename().string());
  unchangedSinceWrite_ = unchangedSinceSeen();
  const std::size_t at = static_cast<std::size_t>(n - 1) * length_;
  // The records after it move up one; stray bytes after the last record go with the deletion.
  fileio::Replacement r(path_);
  if (appendImage(r, 0, at)) appendImage(r, at + length_, whole * length_);
  return replaced(r);
}

bool RecordFile::replaced(fileio::Replacement& r) {
  const bool ok = r.error().empty() && r.commit();
  // The name may hold the new file even when a later step failed: hold whatever it holds now.
  std::string reopenWhy;
  fileio::File again;
  if (fileio::openFile(path_, fileio::kReadWrite, again, reopenWhy)) file_ = std::move(again);
  if (!ok) {
    forgetImage();
    return fail(r.error());
  }
  wrote(false);
  return true;
}

bool RecordFile::writeRun(int first, std::span<const std::uint8_t> bytes) {
  if (bytes.size() == length_) return write(first, bytes);
  if (!writable()) return fail(path_.filename().string() + " is not open for writing");
  if (first < 1 || bytes.size() % length_ != 0 || bytes.empty() || !reopenIfReplaced()) return false;
  std::uint64_t size = 0;
  if (!sizeNow(size)) return false;
  const std::uint64_t records = bytes.size() / length_;
  const std::uint64_t have = size / length_;
  if (static_cast<std::uint64_t>(first) > have + 1)
    return fail("record " + std::to_string(first) + " is past the end of " + path_.filename().string());
  if (first - 1 + records > static_cast<std::uint64_t>(kMaxPlayers)) return fail(fullMessage());
  std::vector<bool> marks(static_cast<std::size_t>(first - 1 + records));
  std::fill(marks.begin() + first - 1, marks.end(), true);
  const std::size_t from = static_cast<std::size_t>(first - 1);
  return writeChanged(marks, marks.size(), [&](std::size_t i, std::span<std::uint8_t> out) {
    const auto at = bytes.subspan((i - from) * length_, length_);
    std::copy(at.begin(), at.end(), out.begin());
  });
}

bool RecordFile::writeChanged(const std::vector<bool>& changed, std::size_t available,
                              const std::function<void(std::size_t, std::span<std::uint8_t>)>& encode) {
  const std::size_t len = length_;
  if (std::find(changed.begin(), changed.end(), true) == changed.end()) return true;
  if (available < changed.size()) return fail("fewer records than marks");
  if (!writable()) return fail(path_.filename().string() + " is not open for writing");
  if (!refreshImage()) return false;
  const std::span<const std::uint8_t> file = image_.bytes();
  const std::uint64_t size = file.size();
  const std::uint64_t wholeEnd = size - size % len;
  // A marked record whose bytes the file already holds is left alone: when nothing differs,
  // nothing is written. The one that differs is kept in case it is the only one.
  std::vector<bool> differs(changed.size());
  std::vector<std::uint8_t> record(len), single;
  std::size_t marked = 0, only = 0, released = 0;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (!changed[i]) continue;
    const std::size_t at = i * len;
    if (at - released >= (4u << 20)) {
      image_.letGo(released, at);
      released = at;
    }
    encode(i, record);
    if ((i + 1) * len <= wholeEnd && std::equal(record.begin(), record.end(), file.begin() + at)) continue;
    differs[i] = true;
    if (++marked == 1) {
      only = i;
      single = record;
    }
  }
  if (marked == 0) return true;
  if (marked == 1) return write(static_cast<int>(only) + 1, single);
  const std::size_t first =
      static_cast<std::size_t>(std::find(differs.begin(), differs.end(), true) - differs.begin());
  const std::size_t last =
      static_cast<std::size_t>(std::find(differs.rbegin(), differs.rend(), true).base() - differs.begin());
  // Records past the end are appended: they must follow on without a gap.
  for (std::size_t i = static_cast<std::size_t>(wholeEnd / len); i < last; ++i) {
    if (!differs[i])
      return fail("record " + std::to_string(i + 1) + " is past the end of " + path_.filename().string());
  }
  if (last > static_cast<std::size_t>(kMaxPlayers)) return fail(fullMessage());
  const std::uint64_t from = first * len, to = last * len;
  // Records added at the end, or a stretch that is small beside the file, go in through the
  // journal as one write; changes spread over the file make a new copy of it.
  const bool nearby = from >= wholeEnd || (to - from) * 4 <= size;
  const bool ok = nearby && !hasOtherNames() ? writeStretch(differs, first, last, encode)
                                             : rebuildWith(differs, last, encode);
  if (ok) last_ = static_cast<int>(last);
  return ok;
}

bool RecordFile::writeStretch(const std::vector<bool>& differs, std::size_t first, std::size_t last,
                              const std::function<void(std::size_t, std::span<std::uint8_t>)>& changed) {
  const std::size_t len = length_;
  const std::span<const std::uint8_t> file = image_.bytes();
  const std::uint64_t size = file.size();
  if (last * len > size - size % len && size % len != 0 && !keepStrayTail(size)) return false;
  std::vector<std::uint8_t> stretch((last - first) * len);
  for (std::size_t i = first; i < last; ++i) {
    const auto out = std::span(stretch).subspan((i - first) * len, len);
    if (differs[i]) {
      changed(i, out);
    } else {
      const auto in = file.subspan(i * len, len);
      std::copy(in.begin(), in.end(), out.begin());
    }
  }
  unchangedSinceWrite_ = unchangedSinceSeen();
  if (!writeJournaled(first * len, stretch, size)) {
    forgetImage();
    return false;
  }
  wrote(true);
  return true;
}

bool RecordFile::rebuildWith(const std::vector<bool>& differs, std::size_t last,
                             const std::function<void(std::size_t, std::span<std::uint8_t>)>& changed) {
  const std::size_t len = length_;
  const std::span<const std::uint8_t> file = image_.bytes();
  const std::size_t wholeEnd = file.size() - file.size() % len;
  const bool appends = last * len > wholeEnd;
  if (appends && file.size() % len != 0 && !keepStrayTail(file.size())) return false;
  unchangedSinceWrite_ = unchangedSinceSeen();
  bool ok = true;
  fileio::Replacement r(path_);
  {
    std::vector<std::uint8_t> record(len);
    // Unchanged stretches go from the kept copy as they are, changed records encoded afresh.
    std::size_t i = 0, released = 0;
    const std::size_t records = std::max(last, wholeEnd / len);
    while (ok && i < records) {
      // What lies behind leaves memory a few megabytes at a time.
      if (i * len - released >= (4u << 20)) {
        image_.letGo(released, i * len);
        released = i * len;
      }
      if (i < differs.size() && differs[i]) {
        changed(i, record);
        ok = r.append(record);
        ++i;
        continue;
      }
      // At most a few megabytes at a time, each let go of once written.
      std::size_t j = i + 1;
      while (j < records && j - i < (4u << 20) / len && !(j < differs.size() && differs[j])) ++j;
      ok = r.append(file.subspan(i * len, (j - i) * len));
      i = j;
    }
    // Stray bytes after the last record stay, unless appended records cover them (then they were
    // kept in "<file>.tail").
    if (ok && !appends && file.size() > wholeEnd) r.append(file.subspan(wholeEnd));
  }
  return replaced(r);
}

bool deleteRecord(RecordFile& f, int n, const fs::path& backupPath, std::string& error) {
  if (!f.writable()) {
    error = f.path().filename().string() + " is not open for writing";
    return false;
  }
  if (n < 1 || n > f.count()) {
    error = "there is no record " + std::to_string(n) + " in " + f.path().filename().string();
    return false;
  }
  // The copy before the deletion goes first: once the new file is in place the old one is gone.
  if (!f.copyTo(backupPath, error)) return false;
  if (!f.removeRecord(n)) {
    error = f.error();
    return false;
  }
  return true;
}

}  // namespace teebrook
