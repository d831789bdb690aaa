/*
 * Tests the player listing that playerListing writes for a fixture tournament of four players. The
 * fixture's listed helper runs playerListing into a fresh KeptChannel and returns it. Each test
 * then reads the printed lines, the page breaks, the bold runs or the display grid from that
 * channel. The cases cover column placement, which players each Which choice keeps and in what
 * order, double spacing, paging on a sixty-player list, and the displayed grid with its
 * in-competition count. Every tournament is opened first and then loadIndexes is called, before
 * any listing is made.
 */
#include "listings/player_listing.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

// Both header lines keep their trailing space, and the paging test expects them verbatim at the
// top of later pages.
const std::string kHeader1 = "   NAME                        FLT  HC INDEX IC  GROUP  PAID ";
const std::string kHeader2 = "   ----                        ---  -- ----- --  -----  ---- ";

// SMITH (flight 1, handicap 12, index 10.4, a phone), ADAMS (flight 3, handicap and index 0, out of
// competition), BROWN (flight 1, 20, 17.5) and CLARK (no flight, 5, 4.2). Nobody is in flight 2.
struct ListingTest : ::testing::Test {
  // Fields are changed after makePlayer and before openTournament, so the opened tournament holds
  // them. Setting flight 0 for CLARK is what drops him from the AllFlights listing below.
  ListingTest() {
    std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN", 12), test::makePlayer("ADAMS", "AL", 0),
                                    test::makePlayer("BROWN", "BEA", 20), test::makePlayer("CLARK", "CY", 5)};
    ps[0].handicapIndex = 10.4f;
    ps[0].phone = "555-0101";
    ps[1].flight = 3;
    ps[1].inCompetition = "N";
    ps[2].handicapIndex = 17.5f;
    ps[3].flight = 0;
    ps[3].handicapIndex = 4.2f;
    run.openTournament(ps);
    loadIndexes(run.state);
  }
  // The braces pass, in order, the listing order, a selection of which, flight and 0, the channel
  // letter and the double-space flag. With 'P' the channel collects printed lines; with 'D' it
  // fills a grid instead, as the last test shows.
  test::KeptChannel listed(ListingOrder order, Which which, int flight = 0, char channel = 'P',
                           bool doubleSpace = false) {
    test::KeptChannel ch;
    playerListing(run.state, ch, {order, {which, flight, 0}, channel, doubleSpace});
    return ch;
  }
  test::Started run;
};

// Absent values leave their columns blank. ADAMS has no handicap or index figures and CLARK has no
// flight figure. The rows come out sorted by name, whatever the record order.
TEST_F(ListingTest, AlphabeticalPrintsEveryColumnInPlace) {
  const Lines expected = {
      "   TEEBROOK  06-13-2026",
      kHeader1,
      kHeader2,
      "    ADAMS AL                     3            N",
      "    BROWN BEA                    1  20  17.5  Y",
      "    CLARK CY                         5   4.2  Y",
      "    SMITH JOHN                   1  12  10.4  Y                   555-0101",
      "    Total - 4",
  };
  const auto ch = listed(ListingOrder::Alphabetical, Which::All);
  EXPECT_EQ(ch.lines(), expected);
  // Only the title and the two header lines are bold; the first player line is not.
  const auto& l = ch.document.pages[0].lines();
  EXPECT_TRUE(l[0].runs()[0].bold && l[1].runs()[0].bold && l[2].runs()[0].bold);
  EXPECT_FALSE(l[3].runs()[0].bold);
}

TEST_F(ListingTest, WhichPlayersInWhichOrder) {
  // Skips the title and the two headers at indexes 0 to 2. Each remaining line is cut to at most
  // 14 characters, enough to tell the players apart; std::min keeps a shorter line, such as the
  // total, whole.
  const auto names = [](const test::KeptChannel& ch) {
    Lines out;
    const Lines all = ch.lines();
    for (std::size_t i = 3; i < all.size(); ++i)
      out.push_back(all[i].substr(0, std::min<std::size_t>(14, all[i].size())));
    return out;
  };
  // An empty flight still prints its title, header and a count of 0.
  EXPECT_EQ(names(listed(ListingOrder::Alphabetical, Which::Flight, 2)), Lines({"    Total - 0"}));
  EXPECT_EQ(names(listed(ListingOrder::Alphabetical, Which::Flight, 1)),
            Lines({"    BROWN BEA ", "    SMITH JOHN", "    Total - 2"}));
  // Flight 1 by handicap, then flight 3; flight 2 is empty and the player without a flight is left
  // out, so the total counts the three listed.
  EXPECT_EQ(names(listed(ListingOrder::ByHandicap, Which::AllFlights)),
            Lines({"    SMITH JOHN", "    BROWN BEA ", "    ADAMS AL  ", "    Total - 3"}));
  // Ordering every player by handicap gives ADAMS 0, CLARK 5, SMITH 12 and BROWN 20, ascending,
  // and the total counts all four.
  EXPECT_EQ(names(listed(ListingOrder::ByHandicap, Which::All)),
            Lines({"    ADAMS AL  ", "    CLARK CY  ", "    SMITH JOHN", "    BROWN BEA ", "    Total - 4"}));
}

TEST_F(ListingTest, DoubleSpacingLeavesABlankLineAfterEachPlayer) {
  // The result is three heading lines, two players each followed by an empty line, and the total,
  // which makes eight lines.
  const Lines l = listed(ListingOrder::Alphabetical, Which::Flight, 1, 'P', true).lines();
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[3].substr(0, 13), "    BROWN BEA");
  EXPECT_EQ(l[4], "");
  EXPECT_EQ(l[5].substr(0, 14), "    SMITH JOHN");
  EXPECT_EQ(l[6], "");
  EXPECT_EQ(l[7], "    Total - 2");
}

// The sixty names run from P100 to P159, all with three digits, so alphabetical order is also
// numeric order.
TEST(Listing, LongListsRepeatOnlyTheColumnHeadersOnLaterPages) {
  test::Started run;
  std::vector<PlayerRecord> ps;
  for (int i = 0; i < 60; ++i) ps.push_back(test::makePlayer("P" + std::to_string(100 + i), "X", 1));
  run.openTournament(ps);
  loadIndexes(run.state);
  test::KeptChannel ch;
  playerListing(run.state, ch, {ListingOrder::Alphabetical, {Which::All, 0, 0}, 'P', false});
  ASSERT_EQ(ch.document.pages.size(), 2u);
  // Lines 3 to 57 of the first page: the title block and 52 players; the page turns at 58.
  const auto& first = ch.document.pages[0].lines();
  // The first page holds three heading lines and 52 players, P100 to P151, so P151 is its last
  // line.
  ASSERT_EQ(first.size(), 55u);
  EXPECT_EQ(first.back().text().substr(0, 8), "    P151");
  const auto& second = ch.document.pages[1].lines();
  // A later page starts with an empty line and both header lines, but not the title line.
  EXPECT_EQ(second[0].text(), "");
  EXPECT_EQ(second[1].text(), kHeader1);
  EXPECT_EQ(second[2].text(), kHeader2);
  EXPECT_EQ(second[3].text().substr(0, 8), "    P152");
  // The total appears once, on the last page, and counts all sixty players.
  EXPECT_EQ(second.back().text(), "    Total - 60");
}

TEST_F(ListingTest, DisplayedListingCountsThePlayersInCompetition) {
  // Channel 'D' fills the grid; row 0 holds the column titles. ADAMS's name cell begins with his
  // flight 3. CLARK has no flight, so his cell begins with a space. Column 1 numbers the rows.
  const auto ch = listed(ListingOrder::Alphabetical, Which::All, 0, 'D');
  ASSERT_TRUE(ch.grid);
  const GridModel& g = *ch.grid;
  EXPECT_EQ(g.caption, "Display");
  EXPECT_EQ(g.rows[0][2], "Player's Name");
  using Row = std::array<std::string, 7>;
  EXPECT_EQ(g.rows[1], (Row{"", "1", "3 ADAMS AL", "N", "", "0", ""}));
  EXPECT_EQ(g.rows[3], (Row{"", "3", " CLARK CY", "Y", "", "5", ""}));
  // Row 5 follows the four players. The whole-field total adds an in-competition count of 3,
  // because ADAMS is marked N. lastWritten is the index of that row.
  EXPECT_EQ(g.rows[5][2], "Total - 4  In Comp. 3");
  EXPECT_EQ(g.lastWritten, 5);
  // A flight's listing gives its count alone.
  const auto flight = listed(ListingOrder::ByHandicap, Which::Flight, 1, 'D');
  // Within flight 1, ordering by handicap puts SMITH (12) ahead of BROWN (20).
  EXPECT_EQ(flight.grid->rows[1][2], "1 SMITH JOHN");
  EXPECT_EQ(flight.grid->rows[3][2], "Total - 2");
  // A displayed listing sends nothing to the printer.
  EXPECT_FALSE(flight.printed);
}

}  // namespace
}  // namespace teebrook
