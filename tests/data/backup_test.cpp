/*
 * Checks backups, restores and snapshots of the set of files in the data folder: tntdef.txt,
 * tntcrs.txt and TEST.TNT. A failing step returns a CopyResult holding a message and whether it
 * can be retried, and an empty result means success. A restore runs in two steps: readRestoreSet
 * checks and loads the whole set into a RestoreSet before anything is written, then restoreFiles
 * puts it in place and reopens the files. Snapshots go into a snapshots subfolder, are named from
 * the fake clock and a reason, and listSnapshots returns them newest first.
 */
#include "data/backup.h"

#include <gtest/gtest.h>

#include "scoring/posting.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
namespace fs = std::filesystem;

// The three files of one set, compared byte for byte through set().
const char* const kSetFiles[] = {"tntdef.txt", "tntcrs.txt", "TEST.TNT"};

struct BackupTest : ::testing::Test {
  BackupTest() {
    run.useCourse(test::makeCourse());
    PlayerRecord p = test::makePlayer("ADAMS", "AL", 10);
    // Every hole score of ADAMS is 5 and the gross total 90, so a reset has scores to clear and
    // its effect can be seen.
    p.holeScores.fill(5);
    p.grossTotal = 90;
    run.openTournament({p, test::makePlayer("BAKER", "BO", 12)});
    bldidx(run.state);
  }
  // The bytes of the three files of a set in a folder.
  static std::vector<std::vector<std::uint8_t>> set(const fs::path& folder) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const char* f : kSetFiles) out.push_back(test::readBytes(folder / f));
    return out;
  }
  // Sorted entry names, so any leftover or temporary file in a folder shows up in a comparison.
  static std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Changes the settings file and writes a third player record, so tntdef.txt and TEST.TNT no
  // longer match a set backed up earlier.
  void changeWorkingFiles() {
    run.state.settings.menPercent = 90;
    writeSettings(run.state);
    run.state.player = test::makePlayer("CARTER", "CY");
    writePlayer(run.state, 3);
  }
  test::Started run;
  test::TempFolder usb;
};

TEST_F(BackupTest, BackupReplacesAnEarlierSetWhole) {
  ASSERT_FALSE(backupFiles(run.state, usb.path(), {"TEST.TNT"}));
  EXPECT_EQ(set(usb.path()), set(run.folder.path()));
  changeWorkingFiles();
  // A second backup into the same folder replaces the earlier set whole and leaves no extra files.
  ASSERT_FALSE(backupFiles(run.state, usb.path(), {"TEST.TNT"}));
  EXPECT_EQ(set(usb.path()), set(run.folder.path()));
  EXPECT_EQ(names(usb.path()), (std::vector<std::string>{"TEST.TNT", "tntcrs.txt", "tntdef.txt"}));
}

TEST_F(BackupTest, FailedBackupsLeaveThePreviousSet) {
  ASSERT_FALSE(backupFiles(run.state, usb.path(), {"TEST.TNT"}));
  const auto before = set(usb.path());
  changeWorkingFiles();
  // A folder that is gone can be retried. The data folder itself and a set naming a tournament
  // that does not exist cannot be retried. Every case leaves the earlier backup exactly as it was.
  const struct {
    fs::path folder;
    std::vector<std::string> files;
    std::string message;
    bool retry;
  } cases[] = {
      {usb / "gone", {"TEST.TNT"}, "Drive Unavailable! Continue?", true},
      {run.folder.path(),
       {"TEST.TNT"},
       "This is Teebrook's data folder. Choose another folder for the backup.",
       false},
      {usb.path(),
       {"TEST.TNT", "NONE.TNT"},
       "The backup could not be made: cannot open NONE.TNT: No such file or directory.",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    const CopyResult r = backupFiles(run.state, c.folder, c.files);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, c.message);
    EXPECT_EQ(r->canRetry, c.retry);
    EXPECT_EQ(set(usb.path()), before);
    EXPECT_EQ(names(usb.path()), (std::vector<std::string>{"TEST.TNT", "tntcrs.txt", "tntdef.txt"}));
  }
}

TEST_F(BackupTest, RestoreChecksTheWholeSetFirst) {
  const auto working = set(run.folder.path());
  // Each case backs up into a fresh folder, overwrites its TEST.TNT with one player, ZED, and then
  // spoils one part. In the expected message, $ is replaced by that folder's path. The working set
  // must keep its starting bytes in every case.
  const struct {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::string tournament, message;
  } cases[] = {
      {"no courses", [](const fs::path& f) { fs::remove(f / "tntcrs.txt"); }, "TEST.TNT",
       "tntcrs.txt is not in $. Nothing was restored."},
      {"no settings", [](const fs::path& f) { fs::remove(f / "tntdef.txt"); }, "TEST.TNT",
       "tntdef.txt is not in $. Nothing was restored."},
      {"no tournament", [](const fs::path&) {}, "OTHER.TNT", "OTHER.TNT is not in $. Nothing was restored."},
      {"torn tournament", [](const fs::path& f) { fs::resize_file(f / "TEST.TNT", 1422 + 700); }, "TEST.TNT",
       "TEST.TNT in $ is not a whole tournament file. Nothing was restored."},
      {"empty settings", [](const fs::path& f) { fs::resize_file(f / "tntdef.txt", 0); }, "TEST.TNT",
       "tntdef.txt in $ is not a whole settings file. Nothing was restored."},
      {"a name that leaves the folder", [](const fs::path&) {}, "../TEST.TNT",
       "No Tournament File Selected!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder from;
    ASSERT_FALSE(backupFiles(run.state, from.path(), {"TEST.TNT"}));
    test::writeTournament(from / "TEST.TNT", {test::makePlayer("ZED")});
    c.spoil(from.path());
    RestoreSet s;
    const CopyResult r = readRestoreSet(run.state, from.path(), c.tournament, s);
    ASSERT_TRUE(r);
    std::string message = c.message;
    if (auto at = message.find('$'); at != std::string::npos) message.replace(at, 1, from.path().string());
    EXPECT_EQ(r->message, message);
    EXPECT_EQ(set(run.folder.path()), working);
  }
  RestoreSet s;
  // Restoring from the data folder onto itself is refused.
  const CopyResult own = readRestoreSet(run.state, run.folder.path(), "TEST.TNT", s);
  ASSERT_TRUE(own);
  EXPECT_EQ(
      own->message,
      "The files cannot be restored from Teebrook's data folder itself. Choose the folder of a backup.");
}

TEST_F(BackupTest, RestorePutsTheWholeSetInPlace) {
  ASSERT_FALSE(backupFiles(run.state, usb.path(), {"TEST.TNT"}));
  const auto saved = set(usb.path());
  changeWorkingFiles();
  bldidx(run.state);
  ASSERT_EQ(run.state.nameOrder.size(), 3u);
  // Names are matched without regard to case, as on a memory stick.
  fs::rename(usb / "TEST.TNT", usb / "test.tnt");
  RestoreSet s;
  ASSERT_FALSE(readRestoreSet(run.state, usb.path(), "TEST.TNT", s));
  // The saved set is written over the working files, so the third player and the changed men's
  // percentage are gone.
  ASSERT_FALSE(restoreFiles(run.state, s));
  EXPECT_EQ(set(run.folder.path()), saved);
  EXPECT_EQ(names(run.folder.path()), (std::vector<std::string>{"TEST.TNT", "tntcrs.txt", "tntdef.txt"}));
  // The files are open again and the indexes are those of the restored players.
  EXPECT_EQ(run.state.settings.menPercent, 100);
  EXPECT_EQ(run.state.playerCount, 2);
  EXPECT_EQ(run.state.nameOrder.size(), 2u);
  run.state.player.lastName = "AFTER";
  EXPECT_TRUE(writePlayer(run.state, 2));
  EXPECT_EQ(run.players()[1].lastName.trimmed(), "AFTER");
}

TEST_F(BackupTest, ASnapshotBeforeAResetRestoresToTheByte) {
  const auto before = set(run.folder.path());
  // upscore with these options clears ADAMS's gross total and first takes a snapshot named reset
  // of the files as they were.
  ASSERT_TRUE(upscore(run.state, UpscoreOptions{true, true, false, false}));
  ASSERT_EQ(run.players()[0].grossTotal, 0);
  const std::vector<Snapshot> snaps = listSnapshots(run.state);
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps[0].name, "2026-06-13 00-00-00 reset");
  EXPECT_EQ(snaps[0].tournaments, std::vector<std::string>{"TEST.TNT"});
  RestoreSet s;
  ASSERT_FALSE(readRestoreSet(run.state, snaps[0].folder, "TEST.TNT", s));
  // snapshotBefore returns true on success, unlike the CopyResult calls. It records the current
  // files before restoreFiles overwrites them.
  ASSERT_TRUE(snapshotBefore(run.state, "restore", s.tournament));
  ASSERT_FALSE(restoreFiles(run.state, s));
  EXPECT_EQ(set(run.folder.path()), before);
  // The restore itself can be undone too: its snapshot is the newest.
  const std::vector<Snapshot> after = listSnapshots(run.state);
  ASSERT_EQ(after.size(), 2u);
  // The second snapshot within the same second gets .2 added to its name, which keeps names
  // unique.
  EXPECT_EQ(after[0].name, "2026-06-13 00-00-00.2 restore");
  // A reset that changes nothing takes none.
  ASSERT_TRUE(upscore(run.state, UpscoreOptions{}));
  EXPECT_EQ(listSnapshots(run.state).size(), 2u);
}

// The open tournament is copied from the copy the program keeps of it: the snapshot must still hold
// the file byte for byte, stray bytes included, after another program has rewritten it.
TEST_F(BackupTest, ASnapshotHoldsTheOpenTournamentAsItIsOnDisk) {
  ASSERT_EQ(readPlayers(run.state).size(), 2u);  // the file is now kept in memory
  std::vector<std::uint8_t> other = test::readBytes(run.folder / "TEST.TNT");
  other[5] ^= 0x20;
  // Flipping one bit and adding three bytes changes the file behind the program's back after
  // readPlayers has kept its copy.
  other.insert(other.end(), {1, 2, 3});
  test::writeBytes(run.folder / "TEST.TNT", other);
  std::string name;
  // takeSnapshot returns empty on success and puts the new snapshot's name into name.
  ASSERT_FALSE(takeSnapshot(run.state, "check", "TEST.TNT", &name));
  const std::vector<Snapshot> snaps = listSnapshots(run.state);
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(test::readBytes(snaps[0].folder / "TEST.TNT"), other);
}

TEST_F(BackupTest, TheNewestTwentySnapshotsAreKept) {
  // Repeated seconds force suffixes: the third snapshot at second 5 becomes .3, and 3661 seconds
  // reads as 01-01-01, with its repeat getting .2. Twenty-two snapshots are made, so the two
  // oldest are pruned.
  const int seconds[] = {5,  5,  5,  6,  7,  8,  9,  10, 11,   12,   13,
                         14, 15, 16, 17, 18, 19, 20, 21, 3661, 3661, 86399};
  std::vector<std::string> made;
  // A leftover partial folder is made before any snapshot, so pruning has to deal with it.
  fs::create_directories(run.folder / "snapshots" / "partial 2026-06-13 00-00-01 reset");
  for (int sec : seconds) {
    run.fakes.clock.second = sec;
    std::string name;
    ASSERT_FALSE(takeSnapshot(run.state, "reset", "TEST.TNT", &name));
    made.push_back(name);
  }
  EXPECT_EQ(made[0], "2026-06-13 00-00-05 reset");
  EXPECT_EQ(made[2], "2026-06-13 00-00-05.3 reset");
  EXPECT_EQ(made[20], "2026-06-13 01-01-01.2 reset");
  EXPECT_EQ(made[21], "2026-06-13 23-59-59 reset");
  const std::vector<Snapshot> kept = listSnapshots(run.state);
  ASSERT_EQ(kept.size(), 20u);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].name, made[made.size() - 1 - i]);
  EXPECT_EQ(names(run.folder / "snapshots").size(), 20u);  // the interrupted one is gone as well
  // The newest snapshot holds the working set byte for byte.
  EXPECT_EQ(set(kept[0].folder), set(run.folder.path()));
}

TEST_F(BackupTest, AResetWithoutASnapshotAsksFirst) {
  // A plain file named snapshots blocks making the folder, so no snapshot can be taken.
  test::writeBytes(run.folder / "snapshots", {1});  // a file where the folder should be
  const auto before = test::readBytes(run.folder / "TEST.TNT");
  run.fakes.feedback.answers = {Answer::Cancel};
  // The reset asks one question, whose text starts with the failure. Cancel stops it, upscore
  // returns false and TEST.TNT is unchanged.
  EXPECT_FALSE(upscore(run.state, UpscoreOptions{false, true, false, false}));
  ASSERT_EQ(run.fakes.feedback.questions.size(), 1u);
  EXPECT_EQ(run.fakes.feedback.questions[0].text.rfind(
                "No snapshot of the files could be taken before the reset.", 0),
            0u);
  EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), before);
  EXPECT_TRUE(upscore(run.state, UpscoreOptions{false, true, false, false}));  // OK: on without one
  EXPECT_EQ(run.players()[0].grossTotal, 0);
}

}  // namespace
}  // namespace teebrook
