// teebrook-cli group and grouplist, end to end.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// Six players, handicaps 6 down to 1; record 2 a lady, record 3 out of competition.
struct CliGroups : ::testing::Test {
  // The data folder is created by init, and the tournament is written directly. Record i has
  // handicap 7 - i, so records 1 to 6 run from 6 down to 1.
  CliGroups() {
    EXPECT_EQ(runCli({"--data", d, "init"}).status, 0);
    std::vector<PlayerRecord> ps;
    for (int i = 1; i <= 6; ++i) ps.push_back(test::makePlayer("P" + std::to_string(i), "X", 7 - i, i == 2));
    ps[2].inCompetition = "N";
    test::writeTournament(dir / "LEAGUE.TNT", ps);
  }
  std::vector<PlayerRecord> players() const { return test::readTournament(dir / "LEAGUE.TNT"); }
  // One group slot per record, in file order.
  std::vector<int> slots() const {
    std::vector<int> out;
    for (const auto& p : players()) out.push_back(p.groupSlot);
    return out;
  }
  test::CliResult group(std::vector<std::string> args) const {
    // A fixed seed makes random draws repeatable from run to run.
    args.insert(args.begin(), {"--data", d, "--seed", "3", "group", "LEAGUE.TNT"});
    return runCli(args);
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

TEST_F(CliGroups, EveryMethod) {
  auto r = group({"--method", "handicap", "--size", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slots(), (std::vector<int>{9, 6, 0, 5, 2, 1}));  // 6 and 5, 4 and 2, then 1 alone
  // The five competing players in pairs make three groups, and record 1 lands in the third.
  EXPECT_EQ(players()[0].groupNumber, 3);

  r = group({"--method", "handicap", "--mode", "man-lady"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slots(), (std::vector<int>{0, 2, 0, 0, 3, 1}));  // man, lady, man: no second lady

  // Round robin includes record 3 although it is out of competition. The requested size 7 and
  // round 9 are stored as 6 and 5.
  r = group({"--method", "robin", "--robin-size", "7", "--robin-round", "9"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Six players, round 5: (1, 5), (2, 4), (3, 6).
  EXPECT_EQ(slots(), (std::vector<int>{2, 6, 10, 5, 1, 9}));
  EXPECT_EQ(players()[0].robinSize, 6);
  EXPECT_EQ(players()[0].robinRound, 5);

  // The same seed, the same draw.
  ASSERT_EQ(group({"--method", "random", "--size", "3"}).status, 0);
  const auto first = slots();
  ASSERT_EQ(group({"--method", "random", "--size", "3"}).status, 0);
  EXPECT_EQ(slots(), first);
  // Record 3 stays out of the random draw.
  EXPECT_EQ(first[2], 0);

  // multi-d is refused when no multiple-round scores are saved.
  const auto none = group({"--method", "multi-d"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "No Multiple Round Scores Saved\n");
  EXPECT_EQ(slots(), first);  // refused before anything was cleared

  // mixed is refused with a size that does not fit the number of flights.
  const auto mixed = group({"--method", "mixed", "--size", "3"});
  EXPECT_EQ(mixed.status, 1);
  EXPECT_EQ(mixed.err, "Number of flights does not agree with number in group\n");
}

TEST_F(CliGroups, ByHandAndClearAll) {
  ASSERT_EQ(group({"--place", "4", "--group", "2"}).status, 0);
  ASSERT_EQ(group({"--place", "1", "--group", "2"}).status, 0);
  EXPECT_EQ(slots(), (std::vector<int>{6, 0, 0, 5, 0, 0}));
  // Only the message is checked: a player already placed is not moved.
  EXPECT_EQ(group({"--place", "1", "--group", "1"}).err, "Player 1 is already in group 2.\n");
  const auto past = group({"--place", "2", "--group", "5"});
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "Group 5 is past the last group, 4.\n");
  // Records 2 and 3 join group 2, giving it four players; by hand, even record 3, which is out of
  // competition, can be placed.
  for (const char* n : {"2", "3"}) ASSERT_EQ(group({"--place", n, "--group", "2"}).status, 0);
  const auto full = group({"--place", "5", "--group", "2"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "Group 2 is full.\n");

  ASSERT_EQ(group({"--remove", "4"}).status, 0);
  EXPECT_EQ(players()[3].groupSlot, 0);
  // Removing a player who is in no group is refused with a beep.
  const auto again = group({"--remove", "4"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "beep\n");

  const auto cleared = group({"--clear"});
  ASSERT_EQ(cleared.status, 0);
  // --clear writes its question to the error stream and still clears everything, with status 0.
  EXPECT_EQ(cleared.err, "This Resets All Groups. Continue?\n");
  EXPECT_EQ(slots(), (std::vector<int>(6, 0)));
}

TEST_F(CliGroups, UsageErrors) {
  // Each of these combinations is a usage error, status 2, refused before anything is grouped.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--method", "alphabet"},
                                             {"--method", "handicap", "--size", "5"},
                                             {"--method", "robin", "--mode", "man-lady"},
                                             {"--method", "robin", "--size", "4"},
                                             {"--method", "handicap", "--robin-size", "4"},
                                             {"--method", "handicap", "--clear"},
                                             {"--place", "1"},
                                             {"--remove", "1", "--group", "2"},
                                             {"--clear", "--size", "2"}}) {
    EXPECT_EQ(group(args).status, 2) << (args.empty() ? "" : args[0]);
  }
  // Record 9 does not exist among the six players.
  EXPECT_EQ(group({"--place", "9", "--group", "1"}).err, "Select a Player\n");
}

TEST_F(CliGroups, GroupListOnEitherChannel) {
  // A start time of 480 minutes is 08:00, and an interval of 8 puts group 2 at 08:08.
  ASSERT_EQ(runCli({"--data", d, "settings", "set", "startTime=480", "teeInterval=8"}).status, 0);
  ASSERT_EQ(group({"--method", "handicap", "--size", "3"}).status, 0);
  const auto printed = runCli({"--data", d, "--date", "06-13-2026", "grouplist", "LEAGUE.TNT"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_EQ(printed.out.rfind("   TEEBROOK  06-13-2026\n"
                              "   NAME                        FLT  HC INDEX IC  PAID \n"
                              "   ----                        ---  -- ----- --  ---- \n"
                              "   08:00 AM  GROUP  1\n"
                              "    P6 X                         1   1        Y                   \n",
                              0),
            0u)
      << printed.out;
  EXPECT_NE(printed.out.find("\n   08:08 AM  GROUP  2\n"), std::string::npos);

  const auto shown = runCli({"--data", d, "grouplist", "LEAGUE.TNT", "--channel", "display"});
  ASSERT_EQ(shown.status, 0);
  EXPECT_EQ(
      shown.out.rfind(
          "Display\n\t\tPlayer's Name\tIC\tGR\tHC\tNT\n\t\t\t\t\t\t\n\t\t            GROUP   1  08:00 AM", 0),
      0u)
      << shown.out;
  ASSERT_EQ(runCli({"--data", d, "grouplist", "LEAGUE.TNT", "--channel", "display", "--out",
                    (dir / "g.csv").string()})
                .status,
            0);
  const auto csv = test::readBytes(dir / "g.csv");
  EXPECT_EQ(std::string(csv.begin(), csv.begin() + 30), ",,Player's Name,IC,GR,HC,NT\r\n,");

  // Without a start time the list starts at 06:00 AM, every 7.5 minutes, as in the window.
  ASSERT_EQ(runCli({"--data", d, "settings", "set", "startTime=0", "teeInterval=0"}).status, 0);
  const auto defaults = runCli({"--data", d, "grouplist", "LEAGUE.TNT"});
  EXPECT_NE(defaults.out.find("\n   06:00 AM  GROUP  1\n"), std::string::npos) << defaults.out;
  EXPECT_NE(defaults.out.find("\n   06:08 AM  GROUP  2\n"), std::string::npos);

  // A tournament with no players gives a refusal, not an empty list.
  test::writeTournament(dir / "EMPTY.TNT", {});
  const auto empty = runCli({"--data", d, "grouplist", "EMPTY.TNT"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "beep\n");
  // "paper" is not a channel name, so it is a usage error.
  EXPECT_EQ(runCli({"--data", d, "grouplist", "LEAGUE.TNT", "--channel", "paper"}).status, 2);
}

}  // namespace
}  // namespace teebrook
