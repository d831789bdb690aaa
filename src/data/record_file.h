#pragma once
// A data file of fixed-length records read and written by record number (1-based).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/file_io.h"
#include "data/records.h"

namespace teebrook {

class RecordFile {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&&) = default;
  RecordFile& operator=(RecordFile&&) = default;

  // Opens for random access; in ReadWrite mode a missing file is created empty. A save that was cut
  // short (its journal is still beside the file) is undone first, and note() says so. On failure
  // the reason is in error().
  bool open(const std::filesystem::path& path, std::size_t recordLength, Mode mode = Mode::ReadWrite);
  void close();
  bool isOpen() const { return file_.isOpen(); }
  bool writable() const { return isOpen() && mode_ == Mode::ReadWrite; }
  const std::filesystem::path& path() const { return path_; }
  std::size_t recordLength() const { return length_; }
  const std::string& error() const { return error_; }
  // What the user should hear about the last open (a save that was undone), or empty.
  const std::string& note() const { return note_; }

  // Whole records in the file, from its current length.
  int count() const;
  // Bytes after the last whole record (a file cut short or of another format).
  std::size_t strayBytes() const;
  int lastAccessed() const { return last_; }

  // Reads record n into out (exactly one record long); false when n is not a whole record.
  bool read(int n, std::span<std::uint8_t> out);
  // Writes record n; n may be one past the last record, which appends. The record's old bytes go to
  // a journal beside the file first, so the file holds the old record or the new one whenever the
  // program stops. Stray bytes that an append would cover are first kept in "<file>.tail".
  bool write(int n, std::span<const std::uint8_t> in);
  // Writes the record after the last accessed one.
  bool writeNext(std::span<const std::uint8_t> in) { return write(last_ + 1, in); }
  // Writes consecutive records starting at record first, as writeChanged does.
  bool writeRun(int first, std::span<const std::uint8_t> bytes);
  // Writes the records marked as changed, all or nothing; encode(i, out) puts record i + 1 (0-based
  // i, below available) into out. Marked records equal to what the file holds are not written, so a
  // run that changes nothing writes nothing. One record goes through the journal; records added at
  // the end, or changes within a small stretch of the file, go through the journal as one write;
  // changes spread over the file make a new copy of it, with the changed records encoded a second
  // time as it is written instead of holding a copy of the file in memory.
  bool writeChanged(const std::vector<bool>& changed, std::size_t available,
                    const std::function<void(std::size_t, std::span<std::uint8_t>)>& encode);
  // Puts a copy of the file without record n in place, all or nothing.
  bool removeRecord(int n);
  // Makes another file hold every byte of this one, as the kept copy holds it. Where the file
  // system allows, the other file is a second name for the same data, which costs nothing: a file
  // with another name is never written in place, but as a new copy put in place under its own name,
  // so the other name keeps what the file held. Elsewhere the bytes are written to the other file
  // (beside it, then renamed into place), a few megabytes at a time.
  bool copyTo(const std::filesystem::path& path, std::string& error);
  // Every whole record as the file holds them now, without a copy (the file mapped into memory):
  // valid until the next call on this file.
  bool view(std::span<const std::uint8_t>& records);
  // Every byte, stray ones included, in the same way.
  bool viewImage(std::span<const std::uint8_t>& bytes);
  // A caller done with bytes [from, to) of a view lets them leave memory; they are read again from
  // the file if touched again. Walking a large file this way keeps only a small part of it in memory.
  void letGo(std::size_t from, std::size_t to) { image_.letGo(from, to); }
  // Changes whenever the kept copy does (a read of a changed file, a write): what was decoded from
  // the copy at one generation still matches it while the generation stays the same.
  std::uint64_t generation() const { return generation_; }

 private:
  // The file on disk as fstat sees it: when none of this moved, the file holds what it held.
  struct Stamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  bool stampNow(Stamp& stamp) const;
  // Maps the file into image_ unless image_ already holds it as it is.
  bool refreshImage();
  // The file has more names than the one it was opened by (see copyTo).
  bool hasOtherNames() const;
  // A second name for the file at path; false with no error when the file system has none.
  bool shareWith(const std::filesystem::path& path, std::string& error);
  // Writes record n as part of a new copy of the file.
  bool writeAsNewFile(int n, std::span<const std::uint8_t> in);
  // True when the file is as this object last read or wrote it.
  bool unchangedSinceSeen() const;
  // The kept copy no longer tells what the file holds.
  void forgetImage();
  // After a write of the program's own: the generation moves on (by two when someone else had
  // changed the file before), and the file as written is what this object has seen.
  void wrote(bool inPlace);
  // Commits a new copy of the file and holds whatever the name holds afterwards.
  bool replaced(fileio::Replacement& r);
  // Appends bytes [from, to) of the kept copy to r a few megabytes at a time, letting go of each
  // part once it is written.
  bool appendImage(fileio::Replacement& r, std::size_t from, std::size_t to);
  // Puts a new file made of the records marked in differs (taken from changed(i, out)) and the
  // others from the kept copy in place; last is one past the last record of the new file.
  // Writes records first to last (0-based, last excluded) through the journal: the marked ones
  // from changed(i, out), the others as the kept copy holds them.
  bool writeStretch(const std::vector<bool>& differs, std::size_t first, std::size_t last,
                    const std::function<void(std::size_t, std::span<std::uint8_t>)>& changed);
  bool rebuildWith(const std::vector<bool>& differs, std::size_t last,
                   const std::function<void(std::size_t, std::span<std::uint8_t>)>& changed);

  bool reopenIfReplaced();
  bool sizeNow(std::uint64_t& size);
  bool keepStrayTail(std::uint64_t size);
  bool writeJournaled(std::uint64_t offset, std::span<const std::uint8_t> in, std::uint64_t size);
  bool fail(std::string why);
  std::string fullMessage() const;

  fileio::File file_;
  std::filesystem::path path_;
  std::size_t length_ = 0;
  Mode mode_ = Mode::ReadWrite;
  int last_ = 0;
  std::string error_;
  std::string note_;
  // The whole file mapped into memory. An operation reads the file once: the index build, the
  // command and its writes share this copy for as long as the file is unchanged.
  fileio::Mapping image_;
  Stamp stamp_;
  bool stampKnown_ = false;
  bool unchangedSinceWrite_ = false;
  std::uint64_t generation_ = 0;
};

// The journal of a data file ("<file>.jnl"): the old bytes of a record being saved in place.
std::filesystem::path journalPath(const std::filesystem::path& dataFile);

// Puts back the old bytes that a journal beside the file holds and removes the journal. True when
// there was nothing to do or it was done; note tells what was put back.
bool replayJournal(const std::filesystem::path& dataFile, std::string& note, std::string& error);

template <class R>
bool readRecord(RecordFile& f, int n, R& r) {
  std::array<std::uint8_t, recordLength<R>()> buf;
  if (!f.read(n, buf)) return false;
  decode(buf, r);
  return true;
}

template <class R>
bool writeRecord(RecordFile& f, int n, const R& r) {
  std::array<std::uint8_t, recordLength<R>()> buf;
  encode(r, buf);
  return f.write(n, buf);
}

// Calls visit(i, record) for each whole record of a view of f (i from 0), letting go of the pages
// behind the walk: only a few megabytes of a large file are in memory at a time.
template <class Visit>
void walkRecords(RecordFile& f, std::span<const std::uint8_t> records, Visit&& visit) {
  constexpr std::size_t kStep = 4u << 20;
  const std::size_t len = f.recordLength(), n = records.size() / len;
  std::size_t released = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = i * len;
    if (at - released >= kStep) {
      f.letGo(released, at);
      released = at;
    }
    visit(i, records.subspan(at, len));
  }
  f.letGo(released, records.size());
}

template <class R>
std::vector<R> decodeAll(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t len = recordLength<R>();
  std::vector<R> out(bytes.size() / len);
  for (std::size_t i = 0; i < out.size(); ++i) decode(bytes.subspan(i * len, len), out[i]);
  return out;
}

// Records back to back as a file holds them; with a mask, only the marked ones are encoded.
template <class R>
std::vector<std::uint8_t> encodeAll(const std::vector<R>& records, const std::vector<bool>* only = nullptr) {
  constexpr std::size_t len = recordLength<R>();
  std::vector<std::uint8_t> bytes(records.size() * len);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!only || (*only)[i]) encode(records[i], std::span(bytes).subspan(i * len, len));
  }
  return bytes;
}

// Every whole record of the file, read at once.
template <class R>
std::vector<R> readAllRecords(RecordFile& f) {
  std::span<const std::uint8_t> bytes;
  if (!f.view(bytes)) return {};
  return decodeAll<R>(bytes);
}

// Removes record n: the original is copied to backupPath, then the survivors are written to a
// temporary file beside the original and renamed into place, so a crash at any moment leaves a
// whole file. The file is open again afterwards. False (with the reason in error) when the file was
// left as it was.
bool deleteRecord(RecordFile& f, int n, const std::filesystem::path& backupPath, std::string& error);

// Writes those of a whole file's records (from record 1 on) that are marked as changed and differ
// from what the file holds.
template <class R>
bool writeChangedRecords(RecordFile& f, const std::vector<R>& records, const std::vector<bool>& changed) {
  return f.writeChanged(changed, records.size(),
                        [&](std::size_t i, std::span<std::uint8_t> out) { encode(records[i], out); });
}

// Every byte of a file, read at once (for copies of whole files).
inline bool readWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                          std::string& error) {
  return fileio::readWhole(path, out, error);
}

// Writes a whole file beside its final place, syncs it and renames it there (then syncs the folder).
inline bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                std::string& error) {
  return fileio::replaceFile(path, bytes, error);
}

}  // namespace teebrook
