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
  keepImage(false);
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

bool RecordFile::imageCurrent() const {
  Stamp now;
  return imageKept_ && stampNow(now) && now == stamp_ && now.size == image_.size();
}

void RecordFile::keepImage(bool current) {
  ++generation_;
  imageKept_ = current && stampNow(stamp_) && stamp_.size == image_.size();
  if (!imageKept_) image_.clear();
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

bool RecordFile::readAll(std::vector<std::uint8_t>& out) {
  if (!readImage(out)) return false;
  const std::size_t whole = std::min(out.size() / length_, static_cast<std::size_t>(kMaxPlayers));
  out.resize(whole * length_);
  last_ = static_cast<int>(whole);
  return true;
}

bool RecordFile::refreshImage() {
  if (!isOpen() || !reopenIfReplaced()) return false;
  if (imageCurrent()) return true;
  std::string why;
  if (!fileio::readWhole(file_, image_, why)) {
    keepImage(false);
    return fail(why);
  }
  keepImage(true);
  return true;
}

bool RecordFile::readImage(std::vector<std::uint8_t>& out) {
  out.clear();
  if (!refreshImage()) return false;
  out.assign(image_.begin(), image_.end());
  return true;
}

bool RecordFile::viewImage(std::span<const std::uint8_t>& bytes) {
  bytes = {};
  if (!refreshImage()) return false;
  bytes = image_;
  return true;
}

bool RecordFile::view(std::span<const std::uint8_t>& records) {
  records = {};
  if (!refreshImage()) return false;
  const std::size_t whole = std::min(image_.size() / length_, static_cast<std::size_t>(kMaxPlayers));
  records = std::span<const std::uint8_t>(image_).first(whole * length_);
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
  if (size % length_ != 0 && offset + length_ > size - size % length_ && !keepStrayTail(size)) return false;
  const bool kept = imageCurrent();
  if (!writeJournaled(offset, in, size)) {
    keepImage(false);
    return false;
  }
  if (kept) {
    if (image_.size() < offset + length_) image_.resize(static_cast<std::size_t>(offset + length_));
    std::copy(in.begin(), in.end(), image_.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  keepImage(kept);
  last_ = n;
  return true;
}

bool RecordFile::replaceAll(std::span<const std::uint8_t> bytes) {
  return replaceWith(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool RecordFile::replaceWith(std::vector<std::uint8_t>&& bytes) {
  if (!writable()) return fail(path_.filename().string() + " is not open for writing");
  std::string why;
  const bool ok = fileio::replaceFile(path_, bytes, why);
  // The name may hold the new file even when a later step failed: hold whatever it holds now.
  std::string reopenWhy;
  fileio::File again;
  if (fileio::openFile(path_, fileio::kReadWrite, again, reopenWhy)) file_ = std::move(again);
  if (!ok) {
    keepImage(false);
    return fail(why);
  }
  image_ = std::move(bytes);
  keepImage(true);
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
  const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * length_;
  const std::uint64_t end = offset + bytes.size();
  const std::uint64_t wholeEnd = size - size % length_;
  std::vector<std::uint8_t> image;
  if (offset > 0 || end < size) {
    if (!readImage(image)) return false;
  }
  if (end > wholeEnd && size % length_ != 0) {
    if (!keepStrayTail(size)) return false;
    image.resize(static_cast<std::size_t>(wholeEnd));
  }
  if (image.size() < end) image.resize(static_cast<std::size_t>(end));
  std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
  if (!replaceAll(image)) return false;
  last_ = static_cast<int>(first - 1 + records);
  return true;
}

bool RecordFile::writeMarked(std::vector<std::uint8_t>&& bytes, const std::vector<bool>& changed,
                             std::uint64_t seen) {
  // Unmarked records equal the kept copy's only while it is the one the bytes were made from.
  if (std::count(changed.begin(), changed.end(), true) < 2 || !writable() || !refreshImage() ||
      generation_ != seen || bytes.size() != image_.size())
    return writeMarked(std::span<const std::uint8_t>(bytes), changed);
  return replaceWith(std::move(bytes));
}

bool RecordFile::writeMarked(std::span<const std::uint8_t> bytes, const std::vector<bool>& changed) {
  auto marked = static_cast<std::size_t>(std::count(changed.begin(), changed.end(), true));
  if (marked == 0) return true;
  const std::size_t len = length_;
  if (bytes.size() < changed.size() * len) return fail("fewer records than marks");
  if (marked == 1) {
    const auto i =
        static_cast<std::size_t>(std::find(changed.begin(), changed.end(), true) - changed.begin());
    return write(static_cast<int>(i) + 1, bytes.subspan(i * len, len));
  }
  if (!writable()) return fail(path_.filename().string() + " is not open for writing");
  if (!refreshImage()) return false;
  const std::uint64_t size = image_.size();
  const std::uint64_t wholeEnd = size - size % len;
  // A marked record whose bytes the file already holds is left alone: when nothing differs,
  // nothing is written.
  std::vector<bool> differs = changed;
  for (std::size_t i = 0; i < differs.size() && (i + 1) * len <= wholeEnd; ++i) {
    const auto at = static_cast<std::ptrdiff_t>(i * len);
    if (differs[i] && std::equal(bytes.begin() + at, bytes.begin() + at + static_cast<std::ptrdiff_t>(len),
                                 image_.begin() + at)) {
      differs[i] = false;
      --marked;
    }
  }
  if (marked == 0) return true;
  if (marked == 1) {
    const auto i =
        static_cast<std::size_t>(std::find(differs.begin(), differs.end(), true) - differs.begin());
    return write(static_cast<int>(i) + 1, bytes.subspan(i * len, len));
  }
  const std::size_t last =
      static_cast<std::size_t>(std::find(differs.rbegin(), differs.rend(), true).base() - differs.begin());
  const std::uint64_t end = last * len;
  // Records past the end are appended: they must follow on without a gap.
  for (std::size_t i = static_cast<std::size_t>(wholeEnd / len); i < last; ++i) {
    if (!differs[i])
      return fail("record " + std::to_string(i + 1) + " is past the end of " + path_.filename().string());
  }
  if (last > static_cast<std::size_t>(kMaxPlayers)) return fail(fullMessage());
  std::vector<std::uint8_t> image = image_;
  if (end > wholeEnd && size % len != 0) {
    if (!keepStrayTail(size)) return false;
    image.resize(static_cast<std::size_t>(wholeEnd));
  }
  if (image.size() < end) image.resize(static_cast<std::size_t>(end));
  // Neighbouring marks are copied as one run.
  for (std::size_t i = 0; i < differs.size();) {
    if (!differs[i]) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < differs.size() && differs[j]) ++j;
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(i * len),
              bytes.begin() + static_cast<std::ptrdiff_t>(j * len),
              image.begin() + static_cast<std::ptrdiff_t>(i * len));
    i = j;
  }
  if (!replaceWith(std::move(image))) return false;
  last_ = static_cast<int>(last);
  return true;
}

bool deleteRecord(RecordFile& f, int n, const fs::path& backupPath, std::string& error) {
  const std::size_t len = f.recordLength();
  if (!f.writable()) {
    error = f.path().filename().string() + " is not open for writing";
    return false;
  }
  std::span<const std::uint8_t> original;
  if (!f.viewImage(original)) {
    error = f.error();
    return false;
  }
  const std::size_t whole = original.size() / len;
  if (n < 1 || static_cast<std::size_t>(n) > whole) {
    error = "there is no record " + std::to_string(n) + " in " + f.path().filename().string();
    return false;
  }
  std::vector<std::uint8_t> survivors;
  survivors.reserve(original.size());
  const auto at = [&](std::size_t i) { return original.begin() + static_cast<std::ptrdiff_t>(i * len); };
  survivors.insert(survivors.end(), at(0), at(static_cast<std::size_t>(n - 1)));
  survivors.insert(survivors.end(), at(static_cast<std::size_t>(n)), at(whole));
  // The copy before the deletion goes first: once the new file is in place the old one is gone.
  if (!fileio::replaceFile(backupPath, original, error)) return false;
  if (!f.replaceWith(std::move(survivors))) {
    error = f.error();
    return false;
  }
  return true;
}

}  // namespace teebrook
