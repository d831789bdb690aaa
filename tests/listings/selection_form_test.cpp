/*
 * Tests SelectionForm, the widget-free state behind the selection window. open loads the entries
 * and help topic for a mode string, "AL" or "HAN" here. The choose calls then decide which boxes
 * are shown and whether output goes to the display. continueOn either writes the chosen output to
 * a channel and returns true, or refuses with a message or a beep. The fixture gives two players a
 * street, a posted date and places in group 1, so labels and reports have data to print.
 */
#include "listings/selection_form.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {

struct SelectionTest : ::testing::Test {
  SelectionTest() {
    std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN", 12),
                                    test::makePlayer("SMALL", "SAM", 3)};
    for (PlayerRecord& p : ps) {
      p.street = "1 MAIN ST";
      p.postedDates[0] = "06-06-26";
      // A chained assignment sets all three group fields to 1; SMALL is then moved to position and
      // slot 2.
      p.groupNumber = p.groupPosition = p.groupSlot = 1;
    }
    ps[1].groupPosition = ps[1].groupSlot = 2;
    run.openTournament(ps);
    loadIndexes(run.state);
  }
  test::Started run;
  // form is declared after run, so run.state is already built when form is constructed.
  SelectionForm form{run.state};
};

TEST_F(SelectionTest, WhatIsShownFollowsTheChoices) {
  // In "AL" mode the form starts on the display, with the flight box shown and the double-space,
  // label-size and player boxes hidden.
  form.open("AL");
  EXPECT_EQ(form.whichEntries(),
            std::vector<std::string>({"Sort by Flight", "Sort All", "Single Player", "All Flights"}));
  EXPECT_EQ(form.whatEntries()[2], "Mailing Labels ");
  EXPECT_EQ(form.helpTopic(), 250);
  EXPECT_TRUE(form.flightShown() && form.display && form.displayShown());
  EXPECT_FALSE(form.doubleSpaceShown() || form.labelSizesShown() || form.playerShown());
  // Choosing printing shows the double-space box. Choosing which entry 1 hides the flight box but
  // keeps double spacing available.
  form.chooseDisplay(false);
  EXPECT_TRUE(form.doubleSpaceShown());
  form.chooseWhich(1);
  EXPECT_FALSE(form.flightShown());
  EXPECT_TRUE(form.doubleSpaceShown());
  // Labels are printed, on the first size until another is chosen.
  form.stock = 4;
  form.chooseWhat(3);
  EXPECT_TRUE(form.labelSizesShown());
  EXPECT_EQ(form.stock, 0);
  EXPECT_FALSE(form.display || form.doubleSpaceShown());
  // Asking for the display is ignored while labels are chosen.
  form.chooseDisplay(true);
  EXPECT_FALSE(form.display);
  form.chooseWhich(2);
  EXPECT_TRUE(form.playerShown());
  form.chooseWhat(0);  // a listing for one player: no player search, no double spacing
  EXPECT_FALSE(form.playerShown() || form.labelSizesShown() || form.doubleSpaceShown());
  form.chooseWhich(3);
  EXPECT_TRUE(form.doubleSpaceShown());

  // Reopening in "HAN" mode replaces the entries and help topic, and leaves no display choice.
  form.open("HAN");
  EXPECT_EQ(form.whichEntries().size(), 3u);
  EXPECT_EQ(form.whatEntries()[4], "Stats Only");
  EXPECT_EQ(form.helpTopic(), 230);
  EXPECT_FALSE(form.display || form.displayShown() || form.doubleSpaceShown() || form.labelSizesShown());
  form.chooseWhich(2);
  EXPECT_TRUE(form.playerShown());
}

TEST_F(SelectionTest, Refusals) {
  // Each case sets the mode, what, which, flight text and player text, then chooses printing.
  // continueOn must return false and write nothing. The case says whether one "No Flight Entered"
  // message or one beep results.
  const struct {
    const char* mode;
    int which, what;
    const char* flight;
    const char* player;
    bool message, beep;
  } cases[] = {
      {"AL", 0, 0, "", "", true, false},  // "No Flight Entered"
      {"HAN", 0, 1, "0", "", true, false},
      {"AL", 2, 0, "", "1", false, true},  // no listing of a single player
      {"AL", 2, 2, "", "1", false, true},  // nor mailing labels
      {"AL", 2, 3, "", "", false, true},   // handicap labels for nobody chosen
      {"HAN", 2, 0, "", "9", false, true},
  };
  for (const auto& c : cases) {
    auto& fb = run.fakes.feedback;
    // Feedback is cleared for each case, so the counts belong to that case alone.
    fb.messages.clear();
    fb.beeps = 0;
    form.open(c.mode);
    form.chooseWhat(c.what);
    form.chooseWhich(c.which);
    form.flightText = c.flight;
    form.playerText = c.player;
    form.chooseDisplay(false);
    test::KeptChannel ch;
    // Streaming the mode, which and what names the failing case.
    EXPECT_FALSE(form.continueOn(ch)) << c.mode << " " << c.which << " " << c.what;
    EXPECT_FALSE(ch.printed || ch.grid);
    ASSERT_EQ(fb.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(fb.messages[0].text, "No Flight Entered");
      EXPECT_EQ(fb.messages[0].title, "Attention");
    }
    EXPECT_EQ(fb.beeps, c.beep ? 1 : 0);
  }
}

TEST_F(SelectionTest, ContinueRunsTheChosenOutput) {
  // With the defaults of display and which entry 0, flight 1 puts SMALL in grid row 1.
  form.open("AL");
  form.flightText = "1";
  test::KeptChannel grid;
  EXPECT_TRUE(form.continueOn(grid));
  ASSERT_TRUE(grid.grid);
  EXPECT_EQ(grid.grid->rows[1][2], "1 SMALL SAM");

  // Double spacing only while the box is shown and ticked.
  form.doubleSpace = true;
  form.chooseDisplay(false);
  test::KeptChannel doubled;
  form.continueOn(doubled);
  // The eight lines are three heading lines, two players each followed by a blank line, and the
  // total.
  EXPECT_EQ(doubled.lines().size(), 8u);

  // A single player's handicap label, found by the first letters of his last name.
  form.chooseWhat(3);
  form.chooseWhich(2);
  form.playerText = "smi";
  // The lowercase "smi" matches SMITH but not SMALL. choosePlayer(0) puts his record number, 1,
  // into playerText, which continueOn then uses.
  form.findPlayers();
  ASSERT_EQ(form.players.size(), 1u);
  form.choosePlayer(0);
  EXPECT_EQ(form.playerText, "1");
  test::KeptChannel label;
  EXPECT_TRUE(form.continueOn(label));
  // The label prints the first name before the last name.
  EXPECT_EQ(label.lines()[2], "  JOHN SMITH");

  form.open("HAN");
  // Which entry 1, "Sort All", needs no flight text in this mode.
  form.chooseWhich(1);
  test::KeptChannel report;
  EXPECT_TRUE(form.continueOn(report));
  EXPECT_EQ(report.lines().size(), 7u);  // the course line and two players
}

}  // namespace
}  // namespace teebrook
