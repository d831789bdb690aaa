/*
 * Checks the rules that guard the data folder: which names count as tournament files, how output
 * files are written beside them, what start-up recovery clears away, and how a copy replaces its
 * target. fileio::setFaultPlan makes a chosen kind of file operation fail or stop. Each test sets
 * an empty plan afterwards so later file calls run normally.
 */
#include "data/data_files.h"

#include <gtest/gtest.h>

#include "data/record_file.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::TempFolder;

TEST(DataFiles, OnlyTournamentFilesAreTournamentFiles) {
  TempFolder dir;
  test::writeBytes(dir / "tntdef.txt", std::vector<std::uint8_t>(kSettingsLength));
  test::writeBytes(dir / "tntcrs.txt", {});
  // SAME.TNT is a hard link and LINK.TNT a symlink to data files, so the check has to look at the
  // file itself and not only at its .TNT ending.
  std::filesystem::create_hard_link(dir / "tntdef.txt", dir / "SAME.TNT");
  std::filesystem::create_symlink(dir / "tntcrs.txt", dir / "LINK.TNT");
  std::filesystem::create_directory(dir / "DIR.TNT");
  struct Case {
    const char* name;
    bool ok;
  };
  // Only a plain file name ending in .TNT, in upper, lower or mixed case, with something before
  // the dot, passes. Backups, tails, journals, temporaries, the lock file, names with folder parts
  // or a tab, the empty name, links and directories are all refused.
  const Case cases[] = {
      {"LEAGUE.TNT", true},      {"league.tnt", true},
      {"NEW.Tnt", true},         {"tntdef.txt", false},
      {"tntcrs.txt", false},     {"tntcrs.bak", false},
      {"LEAGUE.bak", false},     {"LEAGUE.TNT.tail", false},
      {"LEAGUE.TNT.jnl", false}, {"LEAGUE.TNT.tmp", false},
      {"teebrook.lock", false},  {".TNT", false},
      {"../X.TNT", false},       {"A/B.TNT", false},
      {"A\tB.TNT", false},       {"", false},
      {"SAME.TNT", false},       {"LINK.TNT", false},
      {"DIR.TNT", false},
  };
  for (const Case& c : cases) {
    const auto why = tournamentFileRefusal(dir.path(), c.name);
    // why holds the refusal text, which is printed when a case fails.
    EXPECT_EQ(!why.has_value(), c.ok) << c.name << (why ? ": " + *why : std::string());
  }
  EXPECT_EQ(*tournamentFileRefusal(dir.path(), "tntcrs.txt"),
            "tntcrs.txt is not a tournament file: a tournament file is named NAME.TNT and lies in the data "
            "folder.");
}

TEST(DataFiles, OutputNeverGoesOverADataFileAndIsWrittenWhole) {
  TempFolder dir, elsewhere;
  test::writeTournament(dir / "LEAGUE.TNT", {test::makePlayer("A")});
  const auto league = test::readBytes(dir / "LEAGUE.TNT");
  std::filesystem::create_symlink(dir / "LEAGUE.TNT", elsewhere / "report.txt");
  std::filesystem::create_hard_link(dir / "LEAGUE.TNT", elsewhere / "hard.txt");
  std::string error;
  // Each target is refused with an error: the tournament, settings and courses files (the last one
  // reached through ..), a new .TNT name, a symlink and a hard link to the tournament, and a
  // folder.
  for (const std::filesystem::path& p :
       {dir / "LEAGUE.TNT", dir / "tntdef.txt", dir / "NEW.TNT",
        dir / ".." / dir.path().filename() / "tntcrs.txt", elsewhere / "report.txt", elsewhere / "hard.txt",
        elsewhere.path()}) {
    EXPECT_FALSE(writeOutputFile(dir.path(), p, "text", error)) << p;
    EXPECT_FALSE(error.empty());
  }
  // LEAGUE.TNT is unchanged after all the refusals, so nothing was written through the links.
  EXPECT_EQ(test::readBytes(dir / "LEAGUE.TNT"), league);
  ASSERT_TRUE(writeOutputFile(dir.path(), dir / "report.txt", "line\n", error)) << error;
  EXPECT_EQ(test::readBytes(dir / "report.txt"), (std::vector<std::uint8_t>{'l', 'i', 'n', 'e', '\n'}));
  // A disk that fills up leaves the old output as it was and no half file beside it.
  fileio::setFaultPlan({fileio::FaultPlan::Action::Fail, 1, true, fileio::Op::Write, 0});
  EXPECT_FALSE(writeOutputFile(dir.path(), dir / "report.txt", "a longer second report\n", error));
  fileio::setFaultPlan({});
  // The error carries the system's full-disk text from the injected write failure.
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
  // The 5 bytes are the "line\n" written before.
  EXPECT_EQ(test::readBytes(dir / "report.txt").size(), 5u);
  EXPECT_FALSE(std::filesystem::exists(dir / "report.txt.tmp"));
}

TEST(DataFiles, StartUpRemovesLeftoversAndUndoesSavesCutShort) {
  TempFolder dir;
  test::writeTournament(dir / "LEAGUE.TNT", {test::makePlayer("A"), test::makePlayer("B")});
  const auto before = test::readBytes(dir / "LEAGUE.TNT");
  // A stray LEAGUE.TNT.tmp is left as if by a write that was cut short.
  test::writeBytes(dir / "LEAGUE.TNT.tmp", {1, 2, 3});
  {
    RecordFile f;
    ASSERT_TRUE(f.open(dir / "LEAGUE.TNT", kPlayerLength));
    // Stopped after the record went in, before its journal was removed.
    fileio::setFaultPlan({fileio::FaultPlan::Action::Stop, 1, true, fileio::Op::Remove, 0});
    EXPECT_FALSE(writeRecord(f, 2, test::makePlayer("NEW")));
    fileio::setFaultPlan({});
  }
  ASSERT_TRUE(std::filesystem::exists(journalPath(dir / "LEAGUE.TNT")));
  // recoverDataFolder returns one note for the file it repaired. It puts LEAGUE.TNT back to its
  // earlier bytes and removes both the journal and the stray temporary file.
  const auto notes = recoverDataFolder(dir.path());
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("LEAGUE.TNT was being saved"), std::string::npos);
  EXPECT_EQ(test::readBytes(dir / "LEAGUE.TNT"), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "LEAGUE.TNT.tmp"));
  EXPECT_FALSE(std::filesystem::exists(journalPath(dir / "LEAGUE.TNT")));
}

TEST(DataFiles, CopyIsWholeOrNothing) {
  TempFolder dir;
  test::writeBytes(dir / "from", {1, 2, 3, 4});
  test::writeBytes(dir / "to", {9});
  std::string error;
  // The rename that would put the new file in place fails, so the target keeps its single byte.
  // Without the fault, the same call replaces it whole.
  fileio::setFaultPlan({fileio::FaultPlan::Action::Fail, 1, true, fileio::Op::Rename, 0});
  EXPECT_FALSE(copyFileSafely(dir / "from", dir / "to", error));
  fileio::setFaultPlan({});
  EXPECT_EQ(test::readBytes(dir / "to"), (std::vector<std::uint8_t>{9}));
  ASSERT_TRUE(copyFileSafely(dir / "from", dir / "to", error)) << error;
  EXPECT_EQ(test::readBytes(dir / "to"), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace teebrook
