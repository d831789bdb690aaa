/*
 * Checks the data layer's startup, reload and shutdown, the index build and its sort orders,
 * prefix lists, opening a tournament file and saving settings. Most tests take a test::Started
 * run, which carries a folder, a State, fake platform services and an openTournament that lays
 * down TEST.TNT. Tests that must place files before startup build a State over a TempFolder and
 * call opnfiles themselves. opnfiles returns notes rather than failing, so tests check both the
 * notes and what ended up on disk, read back through settingsOnDisk.
 */
#include "data/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "data/file_io.h"
#include "data/utilities.h"
#include "players/roster_form.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::makePlayer;
using test::Started;
using test::TempFolder;

// Decodes the settings file as it stands on disk into a fresh record, so a check sees what was
// written rather than the State's copy in memory.
SettingsRecord settingsOnDisk(const TempFolder& dir) {
  SettingsRecord s;
  decode(test::readBytes(dir / kSettingsFile), s);
  return s;
}

TEST(Startup, FirstRunAppliesTheDefaults) {
  Started run;
  // A first start in an empty folder writes the settings file at its full fixed length and leaves
  // the course file empty.
  EXPECT_EQ(std::filesystem::file_size(run.folder / kSettingsFile), kSettingsLength);
  EXPECT_EQ(std::filesystem::file_size(run.folder / kCourseFile), 0u);
  const SettingsRecord s = settingsOnDisk(run.folder);
  EXPECT_EQ(s.showTips.raw(), "Y");
  EXPECT_EQ(s.menPercent, 100);
  EXPECT_EQ(s.ladiesPercent, 100);
  EXPECT_EQ(s.maxCourses, 1000);
  EXPECT_EQ(s.tieBreakMethod.raw(), std::string(1, '\0'));  // everything else zero
  EXPECT_EQ(run.state.courseCount, 0);
  EXPECT_TRUE(run.state.tournamentPath.empty());
  EXPECT_FALSE(run.state.tntLoaded);
}

TEST(Startup, KeepsWhatTheUserSet) {
  TempFolder dir;
  SettingsRecord s;
  // Every value set here differs from the first-run defaults, so each one can show whether startup
  // kept it.
  s.showTips = "N";
  s.menPercent = 90;
  s.ladiesPercent = 80;
  s.maxCourses = 5;
  // A byte inside a reserved field must survive startup's rewrite of the settings file.
  s.reserved357.data[3] = 42;
  std::vector<std::uint8_t> bytes(kSettingsLength);
  encode(s, bytes);
  test::writeBytes(dir / kSettingsFile, bytes);
  test::FakePlatform fakes;
  State state(dir.path(), fakes.platform());
  // A settings file of the full length gives no notes.
  EXPECT_TRUE(opnfiles(state).empty());
  const SettingsRecord after = settingsOnDisk(dir);
  EXPECT_EQ(after.showTips.raw(), "N");
  EXPECT_EQ(after.menPercent, 90);
  EXPECT_EQ(after.ladiesPercent, 80);
  // maxCourses is the one field here that startup resets: 5 on disk comes back as 1000.
  EXPECT_EQ(after.maxCourses, 1000);
  EXPECT_EQ(after.reserved357.data[3], 42);
}

TEST(Startup, SettingsFileCutShortIsReadAndKept) {
  TempFolder dir;
  SettingsRecord s;
  s.menPercent = 85;
  s.tieBreakMethod = "G";
  // Encoding into a full-length buffer and then cutting it gives a file shorter than
  // kSettingsLength.
  std::vector<std::uint8_t> bytes(kSettingsLength);
  encode(s, bytes);
  bytes.resize(320);  // cut after tieBreakMethod
  test::writeBytes(dir / kSettingsFile, bytes);
  test::FakePlatform fakes;
  State state(dir.path(), fakes.platform());
  const auto notes = opnfiles(state);
  ASSERT_EQ(notes.size(), 1u);
  // The note names both the bytes found and the full length.
  EXPECT_NE(notes[0].find("320 of the 496"), std::string::npos) << notes[0];
  EXPECT_EQ(state.settings.menPercent, 85);
  EXPECT_TRUE(state.settings.tieBreakMethod.is("G"));
  // Startup writes the file back at its full length and keeps the short original, whole, in
  // tntdef.txt.tail.
  EXPECT_EQ(std::filesystem::file_size(dir / kSettingsFile), kSettingsLength);
  EXPECT_EQ(test::readBytes(dir / "tntdef.txt.tail"), bytes);  // the old contents, whole
}

TEST(Startup, UnusableDataFilesAreReportedNotFatal) {
  TempFolder dir;
  // A folder where a data file should be cannot be opened as a file, even by root.
  std::filesystem::create_directory(dir / kSettingsFile);
  std::filesystem::create_directory(dir / kCourseFile);
  test::FakePlatform fakes;
  State state(dir.path(), fakes.platform());
  const auto notes = opnfiles(state);
  // There is one note for each of the two unusable paths, the settings file's first, and startup
  // carries on with the settings file marked not writable.
  EXPECT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[0].find(kSettingsFile), std::string::npos);
  EXPECT_FALSE(state.settingsFile.writable());
  EXPECT_EQ(state.settings.menPercent, 100);  // defaults in memory all the same
  EXPECT_TRUE(state.settings.showTips.is("Y"));
  EXPECT_EQ(state.courseCount, 0);
}

TEST(Startup, ReopenReadsTheSettingsAgain) {
  Started run;
  // The value is changed only in memory, so the reload below must bring the file's 100 back.
  run.state.settings.menPercent = 50;  // not written
  reopen(run.state);
  EXPECT_EQ(run.state.settings.menPercent, 100);
  EXPECT_TRUE(run.state.settingsFile.isOpen());
  EXPECT_TRUE(run.state.courseFile.isOpen());
  shutdn(run.state);
  EXPECT_FALSE(run.state.settingsFile.isOpen());
  // shutdn closes the data files and makes exactly one close call into the fake help service.
  EXPECT_EQ(run.fakes.help.closes, 1);
}

TEST(Bldidx, StampsTheCourseAndBuildsEveryIndex) {
  Started run;
  // Records 1 to 4 are SMITH, ADAMS, JONES and BROWN, with handicaps 12, 5, 20 and 5.
  std::vector<PlayerRecord> ps = {makePlayer("SMITH", "AL", 12), makePlayer("ADAMS", "BO", 5, 1),
                                  makePlayer("JONES", "CY", 20), makePlayer("BROWN", "DI", 5, 1)};
  ps[0].grossTotal = 80.2;
  ps[1].grossTotal = 75.1;
  ps[2].grossTotal = 90;
  ps[3].grossTotal = 0;
  // The nets are then 68.2, 70.1, 70 and -5.
  for (auto& p : ps) p.netTotal = p.grossTotal - p.handicap;
  // ADAMS gets no slot, so he stays out of the slot lists.
  ps[0].groupSlot = 6, ps[0].groupNumber = 2;
  ps[2].groupSlot = 1, ps[2].groupNumber = 1;
  ps[3].groupSlot = 2, ps[3].groupNumber = 1;
  run.openTournament(ps);
  // bldidx stamps currentCourse into every record's courseNumber and writes each record back,
  // which the file read below must show as 3.
  run.state.currentCourse = 3;
  // The callback gets each player with its 1-based record number, and its changes are written too:
  // putts 10, 20, 30, 40.
  bldidx(run.state, [](PlayerRecord& p, int record) { p.putts = static_cast<Int>(record * 10); });

  EXPECT_EQ(run.state.playerCount, 4);
  const auto onDisk = test::readTournament(run.folder / "TEST.TNT");
  for (std::size_t i = 0; i < onDisk.size(); ++i) {
    EXPECT_EQ(onDisk[i].courseNumber, 3);
    EXPECT_EQ(onDisk[i].putts, static_cast<Int>((i + 1) * 10));
  }
  const auto records = [](const auto& index) {
    std::vector<int> r;
    for (const auto& e : index) r.push_back(e.record);
    return r;
  };
  // By last name: ADAMS 2, BROWN 4, JONES 3, SMITH 1.
  EXPECT_EQ(records(run.state.nameOrder), (std::vector<int>{2, 4, 3, 1}));
  // Gross ascending: 0, 75.1, 80.2, 90.
  EXPECT_EQ(records(run.state.grossOrder), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(records(run.state.netOrder), (std::vector<int>{4, 1, 3, 2}));  // -5, 68.2, 70, 70.1
  // Only slotted players appear, in ascending slot order, with slotRecords giving the record in
  // each: slot 1 JONES (3), slot 2 BROWN (4), slot 6 SMITH (1).
  EXPECT_EQ(run.state.slotList, (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(run.state.slotRecords, (std::vector<int>{3, 4, 1}));
  // The counts are read from disk, so bldidx also saves the settings; groups 1 and 2 make
  // groupCount 2.
  const SettingsRecord s = settingsOnDisk(run.folder);
  EXPECT_EQ(s.menCount, 2);
  EXPECT_EQ(s.ladiesCount, 2);
  EXPECT_EQ(s.groupCount, 2);
}

// The players the index build decoded are handed to the next readPlayers only while the file
// still holds them: every change in between must show.
TEST(Bldidx, ReadPlayersAfterTheBuildSeesEveryChange) {
  // Each case starts over from SMITH, ADAMS and JONES with the indexes loaded, makes one change,
  // and expects readPlayers to return the file's current players.
  const struct {
    const char* what;
    std::function<void(test::Started&)> change;
    std::vector<std::string> lastNames;
  } cases[] = {
      {"nothing", [](test::Started&) {}, {"SMITH", "ADAMS", "JONES"}},
      {"one record saved",
       [](test::Started& run) {
         run.state.player = makePlayer("BAKER");
         writePlayer(run.state, 2);
       },
       {"SMITH", "BAKER", "JONES"}},
      {"a player added",
       [](test::Started& run) {
         run.state.player = makePlayer("KING");
         writePlayer(run.state, 4);
       },
       {"SMITH", "ADAMS", "JONES", "KING"}},
      {"the file written by another program",
       [](test::Started& run) {
         // Writing the file behind State's back must still show on the next read.
         test::writeTournament(run.folder / "TEST.TNT", {makePlayer("WEST"), makePlayer("EAST")});
       },
       {"WEST", "EAST"}},
      // The kept players take the added ones over, but not across a change made by someone else.
      {"players added by the roster",
       [](test::Started& run) {
         ASSERT_TRUE(appendPlayers(run.state, {makePlayer("KING"), makePlayer("LANE")}));
       },
       {"SMITH", "ADAMS", "JONES", "KING", "LANE"}},
      {"the file written by another program, then a player added",
       [](test::Started& run) {
         test::writeTournament(run.folder / "TEST.TNT", {makePlayer("WEST"), makePlayer("EAST")});
         ASSERT_TRUE(appendPlayers(run.state, {makePlayer("KING")}));
       },
       {"WEST", "EAST", "KING"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh run per case keeps one case's file changes from reaching the next.
    Started run;
    run.openTournament({makePlayer("SMITH"), makePlayer("ADAMS"), makePlayer("JONES")});
    run.state.currentCourse = 3;
    loadIndexes(run.state);
    c.change(run);
    for (int pass = 0; pass < 2; ++pass) {  // the second read decodes the file again
      std::vector<std::string> names;
      for (const auto& p : readPlayers(run.state)) names.push_back(p.lastName.trimmed());
      EXPECT_EQ(names, c.lastNames);
    }
  }
  // A build that writes: the players handed over are those now in the file.
  Started run;
  run.openTournament({makePlayer("SMITH"), makePlayer("ADAMS")});
  run.state.currentCourse = 3;
  // After a build that writes, readPlayers must return the putts and course number that bldidx
  // just wrote, not the players as decoded before the write.
  bldidx(run.state, [](PlayerRecord& p, int record) { p.putts = static_cast<Int>(record * 10); });
  const auto players = readPlayers(run.state);
  const auto onDisk = test::readTournament(run.folder / "TEST.TNT");
  ASSERT_EQ(players.size(), onDisk.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i].putts, onDisk[i].putts);
    EXPECT_EQ(players[i].courseNumber, 3);
  }
}

TEST(Bldidx, EmptyTournamentClearsTheCounts) {
  Started run;
  // Stale counts go in first, so the build must visibly clear them, on disk as well as in memory.
  run.state.settings.menCount = 7;
  run.state.settings.groupCount = 3;
  run.openTournament({});
  bldidx(run.state);
  EXPECT_EQ(run.state.playerCount, 0);
  EXPECT_TRUE(run.state.nameOrder.empty());
  const SettingsRecord s = settingsOnDisk(run.folder);
  EXPECT_EQ(s.menCount, 0);
  EXPECT_EQ(s.groupCount, 0);
}

TEST(Bldidx, UngroupedTournamentCountsOneGroup) {
  Started run;
  run.openTournament({makePlayer("A"), makePlayer("B")});
  bldidx(run.state);
  EXPECT_EQ(run.state.settings.groupCount, 1);
  // Neither player has a slot, yet the count is one group; no slotted players means an empty slot
  // list.
  EXPECT_TRUE(run.state.slotList.empty());
}

// The diminishing-gap sort leaves equal keys in an order of its own, which lists show.
TEST(Srtidx, EqualKeysTakeTheOrderOfTheExchangeSort) {
  // Keys become handicaps, and the expected records are handicapOrder's 1-based records. In
  // {5,5,1,5} the three 5s come out as records 2, 1, 4, not in file order, so a stable sort would
  // not pass.
  const struct {
    std::vector<int> keys;
    std::vector<int> records;
  } cases[] = {
      {{}, {}},
      {{7}, {1}},
      {{2, 1, 2, 1}, {2, 4, 1, 3}},
      {{3, 1, 2, 1, 3, 2}, {4, 2, 3, 6, 1, 5}},
      {{5, 5, 1, 5}, {3, 2, 1, 4}},
      {{2, 2, 1, 1, 2, 1}, {4, 3, 6, 2, 1, 5}},
      {{1, 1, 1, 0}, {4, 1, 3, 2}},
  };
  for (const auto& c : cases) {
    Started run;
    std::vector<PlayerRecord> ps;
    // makePlayer's third argument is the handicap that the order is keyed on.
    for (int k : c.keys) ps.push_back(makePlayer("P", "X", k));
    run.openTournament(ps);
    bldidx(run.state);
    std::vector<int> got;
    for (const auto& e : run.state.handicapOrder) got.push_back(e.record);
    EXPECT_EQ(got, c.records) << ::testing::PrintToString(c.keys);
  }
}

// The alphabetical order is by the whole last name, then the first name, as a binary text comparison:
// capitals before small letters, Latin-1 letters after both.
TEST(Srtidx, NamesCompareByLastThenFirstName) {
  Started run;
  run.openTournament({makePlayer("smith"), makePlayer("WALLACE", "MATTHEW"), makePlayer("SMITHERS"),
                      makePlayer("Smith"), makePlayer("SMITH"), makePlayer("ÅBERG"),
                      makePlayer("WALLACE", "CAROL"), makePlayer("WALL"), makePlayer("ZANE")});
  bldidx(run.state);
  std::vector<std::string> names;
  for (const auto& e : run.state.nameOrder) {
    // Index records are 1-based, so one is taken off to reach the vector.
    const PlayerRecord p = run.players()[static_cast<std::size_t>(e.record - 1)];
    names.push_back(p.lastName.trimmed() + " " + p.firstName.trimmed());
  }
  // A name that begins another sorts first (SMITH before SMITHERS, WALL before WALLACE), and
  // WALLACE CAROL precedes WALLACE MATTHEW on the first name.
  EXPECT_EQ(names,
            (std::vector<std::string>{"SMITH PAT", "SMITHERS PAT", "Smith PAT", "WALL PAT", "WALLACE CAROL",
                                      "WALLACE MATTHEW", "ZANE PAT", "smith PAT", "ÅBERG PAT"}));
}

// Many equal names: the alphabetical order keeps the exchange sort's order of equal keys too.
TEST(Srtidx, EqualNamesTakeTheOrderOfTheExchangeSort) {
  Started run;
  const char* lasts[] = {"SMITH", "JONES", "SMITHERS", "BROWN"};
  const char* firsts[] = {"ANN", "BOB", "AL"};
  std::vector<PlayerRecord> ps;
  // The multipliers spread four last names and three first names over 300 players, so name pairs
  // repeat many times and the order among equal keys is what gets checked.
  for (unsigned i = 0; i < 300; ++i) ps.push_back(makePlayer(lasts[(i * 7) % 4], firsts[(i * 5 / 3) % 3], 1));
  run.openTournament(ps);
  bldidx(run.state);
  NameIndex expected;
  for (std::size_t i = 0; i < ps.size(); ++i) expected.push_back({static_cast<int>(i) + 1, nameKey(ps[i])});
  // The expected order comes from the same diminishingGapSort over the same keys in file order, so
  // ties must fall exactly as it leaves them.
  diminishingGapSort(expected, [](const NameKey& a, const NameKey& b) { return a > b; });
  EXPECT_EQ(run.state.nameOrder, expected);
}

TEST(Fillist, PrefixesAndModes) {
  Started run;
  std::vector<PlayerRecord> ps = {makePlayer("SMITH", "JOHN"), makePlayer("SMALL", "ANN"),
                                  makePlayer("SMITHSON", "BOB"), makePlayer("Smith", "lower"),
                                  makePlayer("JONES", "AL")};
  // SMALL alone has a group slot, which mode 1 uses to leave him out.
  ps[1].groupSlot = 3;
  run.openTournament(ps);
  bldidx(run.state);
  const auto names = [&](std::string_view prefix, int mode) {
    std::vector<std::string> out;
    for (const auto& e : fillist(run.state, prefix, mode)) {
      // Keeps the last name up to the first blank, plus the record number that entryRecord reads
      // from the entry's end.
      out.push_back(e.substr(0, e.find(' ')) + "#" + std::to_string(entryRecord(e)));
    }
    return out;
  };
  EXPECT_EQ(names("SMI", 0), (std::vector<std::string>{"SMITH#1", "SMITHSON#3"}));
  EXPECT_EQ(names("SMITHX", 0), names("SMITH", 0));  // cut to five letters
  EXPECT_EQ(names("SM", 0), (std::vector<std::string>{"SMALL#2", "SMITH#1", "SMITHSON#3"}));
  // Blanks around the prefix are dropped but case is kept, so only Smith (record 4) matches.
  EXPECT_EQ(names(" Smi ", 0), (std::vector<std::string>{"Smith#4"}));
  EXPECT_EQ(names("XX", 0).size(), 5u);
  // As in mode 0, XX does not narrow the list; mode 1 leaves out only SMALL, the one player with a
  // slot, and keeps alphabetical order.
  EXPECT_EQ(names("XX", 1), (std::vector<std::string>{"JONES#5", "SMITH#1", "SMITHSON#3", "Smith#4"}));
  EXPECT_TRUE(names("Q", 0).empty());
  const auto entries = fillist(run.state, "JON", 0);
  ASSERT_EQ(entries.size(), 1u);
  // The first name sits padded to twelve characters, as playerEntry is given it.
  EXPECT_EQ(entries[0], playerEntry("JONES", "AL          ", 5));
}

TEST(OpenTournament, OddLengthFileIsReportedAndReadWhole) {
  Started run;
  test::writeTournament(run.folder / "ODD.TNT", {makePlayer("A"), makePlayer("B")});
  auto bytes = test::readBytes(run.folder / "ODD.TNT");
  // Appends 100 bytes of 0xEE after the two records.
  bytes.resize(bytes.size() + 100, 0xEE);
  test::writeBytes(run.folder / "ODD.TNT", bytes);
  const OpenResult r = openTournamentFile(run.state, "ODD.TNT");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("100 bytes"), std::string::npos) << r.notes[0];
  // Two players are counted, so the stray bytes do not make a record.
  EXPECT_EQ(run.state.playerCount, 2);
  bldidx(run.state);
  EXPECT_EQ(run.state.nameOrder.size(), 2u);
  EXPECT_EQ(test::readBytes(run.folder / "ODD.TNT").size(), bytes.size());  // nothing overwritten
}

TEST(OpenTournament, GarbageNumbersAreReadSafely) {
  Started run;
  PlayerRecord p = makePlayer("NAN");
  // NaN, 1e300 and infinity go into the first and third records.
  p.netTotal = std::nan("");
  p.grossTotal = 1e300;
  p.handicapIndex = std::numeric_limits<float>::infinity();
  run.openTournament({p, makePlayer("B"), p});
  bldidx(run.state);
  // The NaN net must not drop a player from the net order.
  EXPECT_EQ(run.state.netOrder.size(), 3u);
  // Gross sorts ascending, so 1e300 comes last with its value unchanged.
  EXPECT_EQ(run.state.grossOrder.back().key, 1e300);
}

// Windows and reports go on after saving the settings; a save that fails must still be told.
TEST(Settings, AFailedSaveIsShownAndTheFileKept) {
  Started run;
  const auto before = test::readBytes(run.folder / kSettingsFile);
  run.state.settings.menPercent = 77;
  // Injects a failing write so that saveSettings goes down its error path.
  fileio::setFaultPlan({fileio::FaultPlan::Action::Fail, 1, true, fileio::Op::Write, 0});
  EXPECT_FALSE(saveSettings(run.state));
  // The plan is cleared at once, so the fault reaches no later call.
  fileio::setFaultPlan({});
  ASSERT_EQ(run.fakes.feedback.messages.size(), 1u);
  EXPECT_TRUE(run.fakes.feedback.messages[0].text.starts_with("The settings could not be saved: "));
  EXPECT_EQ(run.fakes.feedback.messages[0].icon, Icon::Warning);
  // The failed save leaves the old bytes in place.
  EXPECT_EQ(test::readBytes(run.folder / kSettingsFile), before);
  // With the fault gone, the same settings save and 77 reaches the disk.
  EXPECT_TRUE(saveSettings(run.state));
  EXPECT_EQ(settingsOnDisk(run.folder).menPercent, 77);
}

}  // namespace
}  // namespace teebrook
