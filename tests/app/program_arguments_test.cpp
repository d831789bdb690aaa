/*
 * Checks parseProgramArguments, which turns the command-line words and the starting folder into a
 * data folder, a tournament name, demo, help and version flags, or an error text.
 */
#include "app/program_arguments.h"

#include <gtest/gtest.h>

namespace teebrook {
namespace {

TEST(ProgramArguments, FoldersAreTakenFromTheStartingFolder) {
  const std::filesystem::path start = "/home/sec";
  const auto a = parseProgramArguments({"--data", "d", "--demo"}, start);
  EXPECT_TRUE(a.error.empty());
  // A relative --data folder is joined onto the starting folder, while an absolute one is kept as
  // given. With no --data the optional folder stays empty.
  EXPECT_EQ(a.dataFolder, std::filesystem::path("/home/sec/d"));
  EXPECT_TRUE(a.demo);
  EXPECT_EQ(parseProgramArguments({"--data", "/srv/golf"}, start).dataFolder,
            std::filesystem::path("/srv/golf"));
  EXPECT_FALSE(parseProgramArguments({}, start).dataFolder);
}

TEST(ProgramArguments, ATournamentFileBringsItsFolder) {
  const std::filesystem::path start = "/home/sec";
  // A path to a .TNT file splits into its folder, which becomes the data folder, and its file
  // name. A bare name takes the starting folder.
  const auto a = parseProgramArguments({"/media/usb/golf/LEAGUE.TNT"}, start);
  ASSERT_TRUE(a.error.empty()) << a.error;
  EXPECT_EQ(a.dataFolder, std::filesystem::path("/media/usb/golf"));
  EXPECT_EQ(a.tournament, "LEAGUE.TNT");
  const auto relative = parseProgramArguments({"spring.tnt"}, start);
  EXPECT_EQ(relative.dataFolder, std::filesystem::path("/home/sec"));
  EXPECT_EQ(relative.tournament, "spring.tnt");
  EXPECT_TRUE(
      parseProgramArguments({"--data", "/media/usb/golf", "/media/usb/golf/X.TNT"}, start).error.empty());
}

TEST(ProgramArguments, Refusals) {
  const std::filesystem::path start = "/home/sec";
  // Each list is refused: --data with no value, an unknown option, a file that does not end in
  // .TNT, a bare extension, two tournaments, --demo together with a tournament, and a --data
  // folder other than the file's own.
  const std::vector<std::vector<std::string>> bad = {
      {"--data"},
      {"--bogus"},
      {"notes.txt"},
      {".TNT"},
      {"A.TNT", "B.TNT"},
      {"--demo", "A.TNT"},
      {"--data", "/elsewhere", "/media/X.TNT"},
  };
  for (const auto& args : bad) EXPECT_FALSE(parseProgramArguments(args, start).error.empty()) << args[0];
  EXPECT_TRUE(parseProgramArguments({"--help"}, start).help);
  EXPECT_TRUE(parseProgramArguments({"--version"}, start).version);
}

}  // namespace
}  // namespace teebrook
