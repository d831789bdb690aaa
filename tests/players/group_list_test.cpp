/*
 * Tests prngrp, which lists grouped players under a heading for each group that shows the group's
 * tee time. 'P' prints and 'D' fills the display grid. The grouped helper places a copy of a
 * player in a group and position and sets the flight and handicap index. Each tournament is
 * opened, udfsome is called on the state, and then prngrp is called. The fixture has three groups
 * starting at 450 with a 7.5 interval, a name long enough to overflow its column, one player not
 * grouped, and one out of competition with no handicap.
 */
#include "players/group_list.h"

#include <gtest/gtest.h>

#include "players/groupings.h"
#include "results/report_fixture.h"

namespace teebrook {
namespace {
using test::makePlayer;

PlayerRecord grouped(PlayerRecord p, int group, int position, int flight, float index) {
  // The slot comes from groupSlotOf, so slot, group and position stay consistent.
  p.groupSlot = static_cast<Int>(groupSlotOf(group, position));
  p.groupNumber = static_cast<Int>(group);
  p.groupPosition = static_cast<Int>(position);
  p.flight = static_cast<Int>(flight);
  p.handicapIndex = index;
  return p;
}

// Three groups at 07:30 every 7.5 minutes; a name long enough to run past column 32; one player not
// grouped; one out of competition with no handicap.
struct GroupListTest : ::testing::Test {
  GroupListTest() {
    auto adams = grouped(makePlayer("ADAMS", "AL", 0), 3, 1, 1, 0);
    adams.inCompetition = "N";
    run.openTournament({grouped(makePlayer("SMITH", "JOHN", 12), 1, 1, 1, 10.4f),
                        grouped(makePlayer("WORTHINGTON-SMY", "ALEXANDER", 5), 2, 1, 3, 4.2f),
                        makePlayer("BAKER", "BO"), adams,
                        grouped(makePlayer("JONES", "MARY", 20, 1), 1, 2, 2, 18)});
    // With a start of 450 and steps of 7.5, group 1 shows 07:30 AM, group 2 at 457.5 shows 07:38
    // AM and group 3 at 465 shows 07:45 AM, as the expected lines confirm.
    run.state.settings.startTime = 450;
    run.state.settings.teeInterval = 7.5f;
    udfsome(run.state);
  }
  test::Started run;
  test::KeptChannel channel;
};

TEST_F(GroupListTest, PrintedLineByLine) {
  prngrp(run.state, channel, 'P');
  ASSERT_TRUE(channel.printed);
  // BAKER has no group and is left out. JONES at position 2 follows SMITH, and his index of 18
  // prints as 18.0.
  const std::vector<std::string> expected = {
      "   TEEBROOK  06-13-2026",
      "   NAME                        FLT  HC INDEX IC  PAID ",
      "   ----                        ---  -- ----- --  ---- ",
      "   07:30 AM  GROUP  1",
      "    SMITH JOHN                   1  12  10.4  Y                   ",
      "    JONES MARY                   2  20  18.0  Y                   ",
      "",
      "   07:38 AM  GROUP  2",
      // The long name keeps its line; the figures follow below it in their columns.
      "    WORTHINGTON-SMY ALEXANDER   ",
      "                                 3   5   4.2  Y                   ",
      "",
      "   07:45 AM  GROUP  3",
      "    ADAMS AL                     1            N                   ",
  };
  EXPECT_EQ(channel.lines(), expected);
  const auto& lines = channel.document.pages[0].lines();
  // Bold lines are the title, both headers, and each group heading, at indexes 3, 7 and 11.
  for (std::size_t i : {0u, 1u, 2u, 3u, 7u, 11u}) {
    ASSERT_EQ(lines[i].runs().size(), 1u) << i;
    EXPECT_TRUE(lines[i].runs()[0].bold) << i;
  }
  EXPECT_FALSE(lines[4].runs()[0].bold);
}

TEST_F(GroupListTest, OnTheDisplayGrid) {
  prngrp(run.state, channel, 'D');
  ASSERT_TRUE(channel.grid);
  // Cells are tab-separated. Group headings sit in the name column and an empty row separates
  // groups. Short names are padded, while the long name is given its full width.
  EXPECT_EQ(channel.grid->text(),
            "Display\n"
            "\t\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t\t\t\t\t\t\n"
            "\t\t            GROUP   1  07:30 AM\t\t\t\t\n"
            "\t\tSMITH JOHN        \tY\t\t12\t\n"
            "\t\tJONES MARY        \tY\t\t20\t\n"
            "\t\t\t\t\t\t\n"
            "\t\t            GROUP   2  07:38 AM\t\t\t\t\n"
            "\t\tWORTHINGTON-SMY ALEXANDER   \tY\t\t5\t\n"
            "\t\t\t\t\t\t\n"
            "\t\t            GROUP   3  07:45 AM\t\t\t\t\n"
            "\t\tADAMS AL          \tN\t\t0\t\n");
}

TEST(GroupList, PagesRepeatTheHeadingAndBothHeaderLines) {
  // Sixty players in pairs: thirty groups, more than a page.
  std::vector<PlayerRecord> ps;
  // Consecutive pairs share a group, i / 2 + 1, at positions 1 and 2, giving thirty groups.
  for (int i = 0; i < 60; ++i)
    ps.push_back(grouped(makePlayer("P" + std::to_string(i)), i / 2 + 1, i % 2 + 1, 1, 9));
  test::Started run;
  run.openTournament(ps);
  udfsome(run.state);
  test::KeptChannel channel;
  prngrp(run.state, channel, 'P');
  const auto& pages = channel.document.pages;
  ASSERT_EQ(pages.size(), 3u);
  // Lines 3 to 55 on the first page: the three heading lines and fifty lines of the list.
  EXPECT_EQ(pages[0].lines().size(), 53u);
  for (std::size_t p = 1; p < pages.size(); ++p) {
    const auto& l = pages[p].lines();
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0].text(), "");
    for (std::size_t k = 1; k <= 3; ++k) {
      // Each later page repeats the title and both header lines, in bold, after an empty first
      // line.
      EXPECT_EQ(l[k].text(), pages[0].lines()[k - 1].text()) << "page " << p << " line " << k;
      EXPECT_TRUE(l[k].runs()[0].bold);
    }
  }
  EXPECT_EQ(pages[1].lines().size(), 54u);  // an empty line at 2, the headings, then lines 6 to 55
  int players = 0;
  for (const auto& page : pages) {
    // Counting lines that begin with "    P" across all pages finds all sixty players, so none is
    // lost at a page break.
    for (const auto& l : page.lines()) players += l.text().rfind("    P", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(players, 60);
}

TEST(GroupList, NoPlayersNoList) {
  test::Started run;
  run.openTournament({});
  test::KeptChannel channel;
  // An empty tournament produces neither printed output nor a grid.
  prngrp(run.state, channel, 'P');
  EXPECT_FALSE(channel.printed);
  EXPECT_FALSE(channel.grid);
}

}  // namespace
}  // namespace teebrook
