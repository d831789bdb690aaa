#include "data/record_file.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::TempFolder;

std::vector<PlayerRecord> players(std::initializer_list<const char*> names) {
  std::vector<PlayerRecord> out;
  for (const char* n : names) out.push_back(test::makePlayer(n));
  return out;
}

std::vector<std::string> lastNames(const std::vector<PlayerRecord>& ps) {
  std::vector<std::string> out;
  for (const auto& p : ps) out.push_back(p.lastName.trimmed());
  return out;
}

TEST(RecordFile, CreatesReadsWritesAndAppends) {
  TempFolder dir;
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "A.TNT", kPlayerLength));
  EXPECT_TRUE(std::filesystem::exists(dir / "A.TNT"));
  EXPECT_EQ(f.count(), 0);
  PlayerRecord p = test::makePlayer("ONE");
  EXPECT_FALSE(readRecord(f, 1, p));  // nothing to read yet
  EXPECT_EQ(p.lastName.trimmed(), "ONE");
  EXPECT_FALSE(writeRecord(f, 2, p));  // no gaps
  ASSERT_TRUE(writeRecord(f, 1, p));
  p.lastName = "TWO";
  ASSERT_TRUE(f.lastAccessed() == 1);
  std::array<std::uint8_t, kPlayerLength> buf;
  encode(p, buf);
  ASSERT_TRUE(f.writeNext(buf));
  EXPECT_EQ(f.count(), 2);
  EXPECT_EQ(f.lastAccessed(), 2);
  PlayerRecord back;
  ASSERT_TRUE(readRecord(f, 1, back));
  EXPECT_EQ(back.lastName.trimmed(), "ONE");
  EXPECT_EQ(f.lastAccessed(), 1);
  EXPECT_EQ(std::filesystem::file_size(dir / "A.TNT"), 2 * kPlayerLength);
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"ONE", "TWO"}));
}

TEST(RecordFile, FileOfOddLengthKeepsItsStrayBytes) {
  TempFolder dir;
  test::writeTournament(dir / "ODD.TNT", players({"ONE", "TWO"}));
  auto bytes = test::readBytes(dir / "ODD.TNT");
  const std::vector<std::uint8_t> tail = {1, 2, 3, 4, 5, 6, 7};
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  test::writeBytes(dir / "ODD.TNT", bytes);

  RecordFile f;
  ASSERT_TRUE(f.open(dir / "ODD.TNT", kPlayerLength));
  EXPECT_EQ(f.count(), 2);
  EXPECT_EQ(f.strayBytes(), 7u);
  EXPECT_EQ(readAllRecords<PlayerRecord>(f).size(), 2u);
  PlayerRecord p;
  EXPECT_FALSE(readRecord(f, 3, p));
  // Rewriting a whole record leaves the stray bytes alone; appending keeps them aside first.
  ASSERT_TRUE(writeRecord(f, 2, test::makePlayer("TWO")));
  EXPECT_FALSE(std::filesystem::exists(dir / "ODD.TNT.tail"));
  ASSERT_TRUE(writeRecord(f, 3, test::makePlayer("THREE")));
  EXPECT_EQ(test::readBytes(dir / "ODD.TNT.tail"), tail);
  EXPECT_EQ(f.count(), 3);
  EXPECT_EQ(f.strayBytes(), 0u);
}

TEST(RecordFile, DeleteKeepsOrderAndLeavesABackup) {
  TempFolder dir;
  test::writeTournament(dir / "FIVE.TNT", players({"A", "B", "C", "D", "E"}));
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "FIVE.TNT", kPlayerLength));
  std::string error;
  ASSERT_TRUE(deleteRecord(f, 3, dir / "FIVE.bak", error)) << error;
  EXPECT_TRUE(f.isOpen());
  EXPECT_EQ(f.count(), 4);
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"A", "B", "D", "E"}));
  EXPECT_EQ(lastNames(test::readTournament(dir / "FIVE.bak")),
            (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "FIVE.TNT.tmp"));
  // Deleting the only record leaves an empty file and the old record in the backup.
  test::writeTournament(dir / "ONE.TNT", players({"ONLY"}));
  ASSERT_TRUE(f.open(dir / "ONE.TNT", kPlayerLength));
  ASSERT_TRUE(deleteRecord(f, 1, dir / "ONE.bak", error));
  EXPECT_EQ(std::filesystem::file_size(dir / "ONE.TNT"), 0u);
  EXPECT_EQ(lastNames(test::readTournament(dir / "ONE.bak")), (std::vector<std::string>{"ONLY"}));
}

TEST(RecordFile, DeleteThatCannotWriteLeavesTheFileWhole) {
  TempFolder dir;
  test::writeTournament(dir / "KEEP.TNT", players({"A", "B"}));
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "KEEP.TNT", kPlayerLength));
  // A folder where the rebuilt file would go makes the rebuild fail, even for root.
  std::filesystem::create_directory(dir / "KEEP.TNT.tmp");
  std::string error;
  EXPECT_FALSE(deleteRecord(f, 1, dir / "KEEP.bak", error));
  EXPECT_NE(error.find("KEEP.TNT.tmp"), std::string::npos) << error;
  EXPECT_TRUE(f.isOpen());
  EXPECT_EQ(lastNames(test::readTournament(dir / "KEEP.TNT")), (std::vector<std::string>{"A", "B"}));
}

TEST(RecordFile, ReadOnlyOpenNeitherCreatesNorWrites) {
  TempFolder dir;
  RecordFile f;
  EXPECT_FALSE(f.open(dir / "NONE.TNT", kPlayerLength, RecordFile::Mode::ReadOnly));
  EXPECT_FALSE(f.error().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "NONE.TNT"));
  test::writeTournament(dir / "RO.TNT", players({"A"}));
  ASSERT_TRUE(f.open(dir / "RO.TNT", kPlayerLength, RecordFile::Mode::ReadOnly));
  EXPECT_FALSE(writeRecord(f, 1, test::makePlayer("B")));
  EXPECT_EQ(lastNames(test::readTournament(dir / "RO.TNT")), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace teebrook

namespace teebrook {
namespace {

// The file as it was, or as the save makes it, whatever step of a save in place is cut short.
TEST(RecordFile, SaveInPlaceCutShortIsUndoneAtTheNextOpen) {
  TempFolder dir;
  test::writeTournament(dir / "J.TNT", players({"A", "B", "C"}));
  const auto before = test::readBytes(dir / "J.TNT");
  for (int n = 1;; ++n) {
    test::writeBytes(dir / "J.TNT", before);
    RecordFile f;
    ASSERT_TRUE(f.open(dir / "J.TNT", kPlayerLength));
    fileio::setFaultPlan({fileio::FaultPlan::Action::Stop, n, false, fileio::Op::Write, 0});
    const bool saved = writeRecord(f, 2, test::makePlayer("NEW")) && writeRecord(f, 4, test::makePlayer("D"));
    const bool reached = fileio::faultReached();
    fileio::setFaultPlan({});
    f.close();
    ASSERT_TRUE(f.open(dir / "J.TNT", kPlayerLength)) << f.error();
    const auto names = lastNames(readAllRecords<PlayerRecord>(f));
    EXPECT_FALSE(std::filesystem::exists(journalPath(dir / "J.TNT")));
    EXPECT_TRUE(names == (std::vector<std::string>{"A", "B", "C"}) ||
                names == (std::vector<std::string>{"A", "NEW", "C"}) ||
                names == (std::vector<std::string>{"A", "NEW", "C", "D"}))
        << "stopped at " << n << ": " << names.size() << " records";
    if (!reached) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(names.size(), 4u);
      break;
    }
    EXPECT_FALSE(saved);
  }
}

TEST(RecordFile, AJournalCutShortIsDroppedAndOneForAnotherFileIsNotReplayed) {
  TempFolder dir;
  test::writeTournament(dir / "K.TNT", players({"A", "B"}));
  const auto before = test::readBytes(dir / "K.TNT");
  test::writeBytes(journalPath(dir / "K.TNT"), {'T', 'B', 'J', 'R', 'N', 'L', '0', '1', 9, 9});
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "K.TNT", kPlayerLength));
  EXPECT_TRUE(f.note().empty());
  EXPECT_EQ(test::readBytes(dir / "K.TNT"), before);
  EXPECT_FALSE(std::filesystem::exists(journalPath(dir / "K.TNT")));
}

TEST(RecordFile, AFileReplacedUnderItsNameIsTheOneWrittenTo) {
  TempFolder dir;
  test::writeTournament(dir / "R.TNT", players({"A", "B"}));
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "R.TNT", kPlayerLength));
  std::string error;
  ASSERT_TRUE(writeFileAtomically(dir / "R.TNT", encodeAll(players({"X", "Y", "Z"})), error));
  ASSERT_TRUE(writeRecord(f, 1, test::makePlayer("W")));
  EXPECT_EQ(lastNames(test::readTournament(dir / "R.TNT")), (std::vector<std::string>{"W", "Y", "Z"}));
}

TEST(RecordFile, ChangesOfSeveralRecordsAreOneNewFileAndTheFullFileSaysSo) {
  TempFolder dir;
  test::writeTournament(dir / "M.TNT", players({"A", "B", "C", "D"}));
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "M.TNT", kPlayerLength));
  auto ps = readAllRecords<PlayerRecord>(f);
  ps[0].lastName = "AA";
  ps[3].lastName = "DD";
  ps.push_back(test::makePlayer("E"));
  ASSERT_TRUE(writeChangedRecords(f, ps, {true, false, false, true, true}));
  EXPECT_EQ(lastNames(test::readTournament(dir / "M.TNT")),
            (std::vector<std::string>{"AA", "B", "C", "DD", "E"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "M.TNT.tmp"));
  // No gap may be left between the records and an appended one.
  EXPECT_FALSE(writeChangedRecords(f, ps, {true, false, false, false, false, true}));
  // A full tournament takes no more players, and says why.
  std::vector<std::uint8_t> full(static_cast<std::size_t>(kMaxPlayers) * kPlayerLength);
  test::writeBytes(dir / "FULL.TNT", full);
  RecordFile g;
  ASSERT_TRUE(g.open(dir / "FULL.TNT", kPlayerLength));
  EXPECT_FALSE(writeRecord(g, kMaxPlayers + 1, test::makePlayer("ONE MORE")));
  EXPECT_EQ(g.error(), "the tournament is full (32,767 players)");
}

// The file keeps what it read for the next reader: its own writes must show in that copy, and a
// change made by anyone else must be read afresh.
TEST(RecordFile, ItsCopyFollowsItsWritesAndChangesFromOutside) {
  TempFolder dir;
  test::writeTournament(dir / "C.TNT", players({"A", "B", "C"}));
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "C.TNT", kPlayerLength));
  auto ps = readAllRecords<PlayerRecord>(f);
  ASSERT_TRUE(writeRecord(f, 2, test::makePlayer("BB")));
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"A", "BB", "C"}));
  ps = readAllRecords<PlayerRecord>(f);
  ps[0].lastName = "AA";
  ps[2].lastName = "CC";
  ASSERT_TRUE(writeChangedRecords(f, ps, {true, true, true}));
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"AA", "BB", "CC"}));

  // Records offered unchanged are not written: not a single file operation.
  fileio::setFaultPlan({});
  ASSERT_TRUE(writeChangedRecords(f, ps, {true, true, true}));
  EXPECT_EQ(fileio::operationCount(), 0);
  ps[1].lastName = "B2";
  ASSERT_TRUE(writeChangedRecords(f, ps, {true, true, true}));
  EXPECT_GT(fileio::operationCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "C.TNT.tmp"));
  EXPECT_EQ(lastNames(test::readTournament(dir / "C.TNT")), (std::vector<std::string>{"AA", "B2", "CC"}));

  // Another copy put in place under the name, then a record added to it in place.
  std::string error;
  ASSERT_TRUE(writeFileAtomically(dir / "C.TNT", encodeAll(players({"X", "Y"})), error));
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"X", "Y"}));
  test::writeTournament(dir / "C.TNT", players({"X", "Y", "Z"}));
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"X", "Y", "Z"}));
}

// Changes close together go in place through the journal; changes spread over the file make a new
// copy of it. A failing rename tells the two apart: only the new copy is renamed into place.
TEST(RecordFile, NearbyChangesGoThroughTheJournalAndSpreadOnesMakeANewFile) {
  TempFolder dir;
  std::vector<PlayerRecord> ps;
  for (int i = 0; i < 12; ++i) ps.push_back(test::makePlayer(("P" + std::to_string(i)).c_str()));
  test::writeTournament(dir / "S.TNT", ps);
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "S.TNT", kPlayerLength));
  const fileio::FaultPlan noRename{fileio::FaultPlan::Action::Fail, 1, true, fileio::Op::Rename};
  const auto marks = [](std::size_t n, std::initializer_list<std::size_t> on) {
    std::vector<bool> m(n);
    for (std::size_t i : on) m[i] = true;
    return m;
  };

  ps[5].lastName = "FIVE";
  ps[6].lastName = "SIX";
  fileio::setFaultPlan(noRename);
  EXPECT_TRUE(writeChangedRecords(f, ps, marks(12, {5, 6})));
  EXPECT_FALSE(fileio::faultReached());
  for (const char* name : {"NEW A", "NEW B", "NEW C"}) ps.push_back(test::makePlayer(name));
  EXPECT_TRUE(writeChangedRecords(f, ps, marks(15, {12, 13, 14})));
  EXPECT_FALSE(fileio::faultReached());
  EXPECT_EQ(lastNames(test::readTournament(dir / "S.TNT")),
            (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "FIVE", "SIX", "P7", "P8", "P9", "P10",
                                      "P11", "NEW A", "NEW B", "NEW C"}));
  EXPECT_FALSE(std::filesystem::exists(journalPath(dir / "S.TNT")));

  ps[0].lastName = "FIRST";
  ps[14].lastName = "LAST";
  EXPECT_FALSE(writeChangedRecords(f, ps, marks(15, {0, 14})));
  EXPECT_TRUE(fileio::faultReached());
  fileio::setFaultPlan({});
  EXPECT_EQ(lastNames(test::readTournament(dir / "S.TNT")).front(), "P0");
  EXPECT_FALSE(std::filesystem::exists(dir / "S.TNT.tmp"));
  ASSERT_TRUE(writeChangedRecords(f, ps, marks(15, {0, 14})));
  EXPECT_EQ(lastNames(test::readTournament(dir / "S.TNT")), lastNames(ps));
}

// A copy (a snapshot, the ".bak" of a deletion) keeps what the file held, whatever is written to
// the file afterwards and by whichever way: one record, a nearby stretch, records appended, changes
// spread over the file. Where the file system allows, the copy is a second name for the same data;
// where it does not (the link refused through the test seam), the bytes are copied.
TEST(RecordFile, ACopyKeepsWhatTheFileHeldWhateverIsWrittenAfter) {
  for (const bool linkRefused : {false, true}) {
    SCOPED_TRACE(linkRefused ? "copied" : "second name");
    TempFolder dir;
    std::vector<PlayerRecord> ps;
    for (int i = 0; i < 12; ++i) ps.push_back(test::makePlayer(("P" + std::to_string(i)).c_str()));
    test::writeTournament(dir / "S.TNT", ps);
    const auto before = test::readBytes(dir / "S.TNT");
    RecordFile f;
    ASSERT_TRUE(f.open(dir / "S.TNT", kPlayerLength));
    const auto copyNow = [&](const char* name) {
      if (linkRefused) fileio::setFaultPlan({fileio::FaultPlan::Action::Fail, 1, true, fileio::Op::Link});
      std::string error;
      EXPECT_TRUE(f.copyTo(dir / name, error)) << error;
      EXPECT_EQ(fileio::faultReached(), linkRefused);
      fileio::setFaultPlan({});
      EXPECT_EQ(test::readBytes(dir / name), test::readBytes(dir / "S.TNT"));
    };

    copyNow("ONE.TNT");
    ASSERT_TRUE(writeRecord(f, 3, test::makePlayer("THREE")));
    EXPECT_EQ(test::readBytes(dir / "ONE.TNT"), before);
    copyNow("TWO.TNT");
    const auto two = test::readBytes(dir / "TWO.TNT");
    ps = test::readTournament(dir / "S.TNT");
    ps[5].lastName = "FIVE";
    ps[6].lastName = "SIX";
    ps.push_back(test::makePlayer("NEW"));
    std::vector<bool> marks(13);
    marks[5] = marks[6] = marks[12] = true;
    ASSERT_TRUE(writeChangedRecords(f, ps, marks));
    copyNow("THREE.TNT");
    const auto three = test::readBytes(dir / "THREE.TNT");
    ps[0].lastName = "FIRST";
    ps[11].lastName = "LAST";
    marks.assign(13, false);
    marks[0] = marks[11] = true;
    ASSERT_TRUE(writeChangedRecords(f, ps, marks));
    ASSERT_TRUE(writeRecord(f, 2, test::makePlayer("TWO")));

    EXPECT_EQ(test::readBytes(dir / "ONE.TNT"), before);
    EXPECT_EQ(test::readBytes(dir / "TWO.TNT"), two);
    EXPECT_EQ(test::readBytes(dir / "THREE.TNT"), three);
    EXPECT_EQ(lastNames(test::readTournament(dir / "S.TNT")),
              (std::vector<std::string>{"FIRST", "TWO", "THREE", "P3", "P4", "FIVE", "SIX", "P7", "P8", "P9",
                                        "P10", "LAST", "NEW"}));
    EXPECT_EQ(lastNames(test::readTournament(dir / "TWO.TNT"))[2], "THREE");
  }
}

// Where the file system cannot map files the file is read instead; its own writes must still show.
TEST(RecordFile, AFileThatCannotBeMappedIsReadAndFollowsItsWrites) {
  TempFolder dir;
  test::writeTournament(dir / "R.TNT", players({"A", "B", "C"}));
  fileio::setMappingRefused(true);
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "R.TNT", kPlayerLength));
  auto ps = readAllRecords<PlayerRecord>(f);
  EXPECT_EQ(lastNames(ps), (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_TRUE(writeRecord(f, 2, test::makePlayer("BB")));
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"A", "BB", "C"}));
  ps[0].lastName = "AA";
  ps[2].lastName = "CC";
  ASSERT_TRUE(writeChangedRecords(f, ps, {true, false, true}));
  EXPECT_EQ(lastNames(readAllRecords<PlayerRecord>(f)), (std::vector<std::string>{"AA", "BB", "CC"}));
  fileio::setMappingRefused(false);
}

// A walk over a large file lets go of the pages behind it; what it reads afterwards is still the file.
TEST(RecordFile, PagesLetGoAreReadAgainFromTheFile) {
  TempFolder dir;
  std::vector<std::uint8_t> bytes(3 * 4096 * kPlayerLength / 1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  test::writeBytes(dir / "M.TNT", bytes);
  RecordFile f;
  ASSERT_TRUE(f.open(dir / "M.TNT", kPlayerLength, RecordFile::Mode::ReadOnly));
  std::span<const std::uint8_t> image;
  ASSERT_TRUE(f.viewImage(image));
  f.letGo(0, image.size());
  EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin(), bytes.end()));
}

}  // namespace
}  // namespace teebrook
