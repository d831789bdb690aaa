/*
 * Drives BackupForm, the dialog for backing up and restoring, against the fake feedback and files
 * that test::Started sets up. open takes the mode from its first argument, "S" for backup and "R"
 * for restore, and fills the folder list from the folder it is given. highlight, copy, addFolder
 * and chooseSnapshot then act on that list or on the snapshots. Each test reads the form's fields
 * after a call, along with the messages, questions and beeps the fake feedback collected.
 */
#include "data/backup_form.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace teebrook {
namespace {
namespace fs = std::filesystem;

struct BackupFormTest : ::testing::Test {
  // Each test starts with a course, a tournament of one player and a temporary folder holding b, A
  // and the hidden .hidden, so the list order and the hiding of dot folders can be checked.
  BackupFormTest() {
    run.useCourse(test::makeCourse());
    run.openTournament({test::makePlayer("ADAMS", "AL", 10)});
    fs::create_directories(usb / "b");
    fs::create_directories(usb / "A");
    fs::create_directories(usb / ".hidden");
  }
  // Only the text of each recorded message or question is kept, so whole vectors can be compared.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : run.fakes.feedback.messages) out.push_back(m.text);
    return out;
  }
  std::vector<std::string> questions() const {
    std::vector<std::string> out;
    for (const auto& m : run.fakes.feedback.questions) out.push_back(m.text);
    return out;
  }
  test::Started run;
  test::TempFolder usb;
};

TEST_F(BackupFormTest, FolderListAndTheTwoPressesOfBackup) {
  BackupForm f(run.state);
  // The drives are set by hand so that drive() can match the opened folder to the second entry.
  f.drives = {"/", usb.path()};
  f.open("S", usb.path());
  EXPECT_EQ(f.title, "Backup");
  EXPECT_EQ(f.copyCaption, "&Backup");
  EXPECT_TRUE(f.newFolderShown);
  EXPECT_EQ(*f.drive(), usb.path());
  // The folders from the top down to the open one, then those inside it (hidden ones left out).
  const std::size_t n = f.folders.size();
  ASSERT_GE(n, 3u);
  EXPECT_EQ(f.folders[0].path, fs::path("/"));
  EXPECT_EQ(f.folders[n - 3].path, usb.path());
  // The open folder comes third from the end and is highlighted. Its two children follow it, one
  // level deeper.
  EXPECT_EQ(f.highlighted, static_cast<int>(n - 3));
  EXPECT_EQ(f.folders[n - 2].name, "A");
  EXPECT_EQ(f.folders[n - 1].name, "b");
  EXPECT_EQ(f.folders[n - 1].depth, f.folders[n - 3].depth + 1);

  f.highlight(static_cast<int>(n - 1));
  EXPECT_EQ(f.copy(), BackupForm::Result::Stay);  // the first press only opens "b"
  EXPECT_EQ(f.openFolder, usb / "b");
  EXPECT_TRUE(fs::is_empty(usb / "b"));
  // The second press, with "b" now open, copies the tournament and the settings file into it byte
  // for byte and reports Done!. It still returns Stay, so the form stays open.
  EXPECT_EQ(f.copy(), BackupForm::Result::Stay);
  EXPECT_TRUE(fs::exists(usb / "b" / "TEST.TNT"));
  EXPECT_EQ(test::readBytes(usb / "b" / "tntdef.txt"), test::readBytes(run.folder / "tntdef.txt"));
  EXPECT_EQ(messages(), std::vector<std::string>{"Done!"});
  // tipText gives an optional text for a control number; here it is the text for number 5 in
  // backup mode.
  EXPECT_EQ(*f.tipText(5), " Copies files to selected drive/folder ");
  // Opened again, it is where it was left.
  f.open("S", run.folder.path());
  EXPECT_EQ(f.openFolder, usb / "b");
}

TEST_F(BackupFormTest, NewFolder) {
  BackupForm f(run.state);
  f.open("S", usb.path());
  // Each case gives the typed name, the beeps and messages expected, and what is left in the box.
  // Blank, slashed and .. names only beep and stay in the box for editing. A name already in use
  // gives a message and empties the box.
  const struct {
    const char* typed;
    int beeps;
    std::vector<std::string> messages;
    std::string left;  // the box afterwards
  } cases[] = {
      {"  ", 1, {}, "  "},
      {"x/y", 1, {}, "x/y"},
      {"..", 1, {}, ".."},
      {"A", 0, {"Name in Use!"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The feedback is reset so each case counts only its own beeps and messages.
    run.fakes.feedback = {};
    f.newFolder = c.typed;
    f.addFolder();
    EXPECT_EQ(run.fakes.feedback.beeps, c.beeps);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(f.newFolder, c.left);
  }
  // A good name makes the folder inside the open one and highlights it, but does not open it.
  f.newFolder = "League 2026";
  f.addFolder();
  EXPECT_TRUE(fs::is_directory(usb / "League 2026"));
  EXPECT_EQ(f.folders[static_cast<std::size_t>(f.highlighted)].path, usb / "League 2026");
  EXPECT_EQ(f.openFolder, usb.path());
}

TEST_F(BackupFormTest, RestoreAsksTwiceAndKeepsASnapshot) {
  BackupForm f(run.state);
  f.open("S", usb.path());
  // A backup is made first and the tournament changed afterwards, so the restore has something to
  // undo and the two file contents can be told apart.
  f.copy();
  const auto backedUp = test::readBytes(run.folder / "TEST.TNT");
  run.state.player = test::makePlayer("BAKER");
  writePlayer(run.state, 2);
  const auto changed = test::readBytes(run.folder / "TEST.TNT");
  run.fakes.feedback = {};

  f.open("R", usb.path());
  EXPECT_EQ(f.title, "Restore Files");
  EXPECT_EQ(f.copyCaption, "Restore");
  EXPECT_FALSE(f.newFolderShown);
  EXPECT_EQ(*f.tipText(1), " Select drive for restoring files ");
  EXPECT_FALSE(f.tipText(3));
  EXPECT_TRUE(f.snapshots.empty());
  // The two questions are asked in turn. Ok to the warning and Cancel to Are You Sure? stop the
  // restore, with the file untouched and no snapshot taken.
  run.fakes.feedback.answers = {Answer::Ok, Answer::Cancel};
  f.copy();
  EXPECT_EQ(questions(),
            (std::vector<std::string>{"This will overprint your current files!", "Are You Sure?"}));
  EXPECT_EQ(run.fakes.feedback.questions[0].title, "Warning!");
  EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), changed);
  EXPECT_TRUE(listSnapshots(run.state).empty());

  // With no answers left in the queue, this press restores the backed-up tournament, reports Done!
  // and leaves one snapshot that names the restore and the tournament.
  f.copy();
  EXPECT_EQ(messages(), std::vector<std::string>{"Done!"});
  EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), backedUp);
  ASSERT_EQ(f.snapshots.size(), 1u);
  EXPECT_EQ(BackupForm::snapshotText(f.snapshots[0]), "2026-06-13 00-00-00 restore  TEST.TNT");

  // The snapshot undoes the restore.
  f.chooseSnapshot(0);
  f.copy();
  EXPECT_EQ(test::readBytes(run.folder / "TEST.TNT"), changed);
  // Restoring from the snapshot takes a snapshot of its own, so there are now two.
  EXPECT_EQ(f.snapshots.size(), 2u);
}

TEST_F(BackupFormTest, RefusalsOfTheCopy) {
  BackupForm f(run.state);
  f.open("R", usb.path());
  f.copy();  // no backup in this folder: nothing is asked, nothing changes
  EXPECT_TRUE(questions().empty());
  ASSERT_EQ(messages().size(), 1u);
  // The message names both the missing file and the folder searched.
  EXPECT_EQ(messages()[0], "TEST.TNT is not in " + usb.path().string() + ". Nothing was restored.");

  run.fakes.feedback = {};
  run.state.tournamentPath.clear();
  // With no tournament path the copy gives a message and returns Close, so the form shuts.
  EXPECT_EQ(f.copy(), BackupForm::Result::Close);
  EXPECT_EQ(messages(), std::vector<std::string>{"No Tournament File Selected!"});
}

TEST_F(BackupFormTest, ADriveThatIsGoneIsAskedAboutAgain) {
  BackupForm f(run.state);
  f.open("S", usb / "A");
  // The opened folder is removed, so copy finds the drive gone. Ok asks again, Cancel stops, and
  // no message follows.
  fs::remove(usb / "A");
  run.fakes.feedback.answers = {Answer::Ok, Answer::Cancel};
  f.copy();
  EXPECT_EQ(questions(),
            (std::vector<std::string>{"Drive Unavailable! Continue?", "Drive Unavailable! Continue?"}));
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace teebrook
