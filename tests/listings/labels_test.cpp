/*
 * Checks who gets a label and what it says, and how labelSheets lays labels out on each stock.
 * mailingLabels and handicapLabels turn players into LabelText, one string per line. labelSheets
 * turns a label list into a PrinterDocument of text pages with a SheetLayout of margins and
 * pitches, which RowsLieOnTheStocksRows converts back to inches. printLabels joins the two for a
 * State and a print channel.
 */
#include "listings/labels.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {
using Lines = std::vector<std::string>;

Lines lines(const PrintedPage& page) {
  Lines out;
  for (const auto& l : page.lines()) out.emplace_back(l.text());
  return out;
}

// Builds four-line labels marked A to Z in turn, so each label's place in the output can be found
// by its letter.
std::vector<LabelText> named(int n) {
  std::vector<LabelText> labels;
  for (int i = 0; i < n; ++i) {
    const std::string k(1, static_cast<char>('A' + i % 26));
    labels.push_back({k + " NAME", k + " STREET", k + " CITY", k + " ZIP"});
  }
  return labels;
}

TEST(MailingLabels, WhoGetsALabelAndWhatItSays) {
  std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN"), test::makePlayer("ADAMS", "AL"),
                                  test::makePlayer("BROWN", "BEA"),  test::makePlayer("", "NOBODY"),
                                  test::makePlayer("COLE", "CY"),    test::makePlayer("DAVIS", "DI")};
  ps[0].street = "12 OAK ST";
  ps[0].cityStateProv = "CHATHAM, IL";
  ps[0].zipCode = "62629";
  ps[2].street = "#4 ELM ST";  // sorts below "1", an address all the same
  ps[2].cityStateProv = "ROCHESTER, IL";
  // NOBODY has a street but no last name.
  ps[3].street = "1 MAIN ST";
  ps[4].street = "0 RIVER RD";
  ps[4].flight = 0;
  ps[5].street = "  9 PINE AVE";
  ps[5].flight = 2;
  // Record numbers, 1-based, in name order: NOBODY, ADAMS, BROWN, COLE, DAVIS, SMITH.
  const std::vector<int> nameOrder = {4, 2, 3, 5, 6, 1};
  const auto whom = [&](Which which, int flight) {
    Lines names;
    for (const LabelText& l : mailingLabels(ps, nameOrder, {which, flight, 0})) names.push_back(l[0]);
    return names;
  };
  // No street, no label; no last name, no label.
  EXPECT_EQ(whom(Which::All, 0), Lines({"BEA BROWN", "CY COLE", "DI DAVIS", "JOHN SMITH"}));
  // Only BROWN and SMITH, whose flight is left as makePlayer sets it, are in flight 1; COLE (0)
  // and DAVIS (2) are not.
  EXPECT_EQ(whom(Which::Flight, 1), Lines({"BEA BROWN", "JOHN SMITH"}));
  // Everyone, flight by flight; those without a flight last.
  EXPECT_EQ(whom(Which::AllFlights, 0), Lines({"BEA BROWN", "JOHN SMITH", "DI DAVIS", "CY COLE"}));
  const auto labels = mailingLabels(ps, nameOrder, {Which::All, 0, 0});
  // First name then last name, street, city, zip; no zip leaves an empty fourth line.
  EXPECT_EQ(labels[0], LabelText({"BEA BROWN", "#4 ELM ST", "ROCHESTER, IL", ""}));
  EXPECT_EQ(labels[3], LabelText({"JOHN SMITH", "12 OAK ST", "CHATHAM, IL", "62629"}));
}

TEST(LabelSheets, TwoAcrossRowsKeepEveryLabelInItsColumn) {
  std::vector<LabelText> labels = named(5);
  // Equal text side by side must still print twice.
  labels[1][0] = labels[0][0];  // two players of the same name side by side
  // C's blank city line must not pull D's city to the left.
  labels[2][2] = "";            // a blank left line
  const PrinterDocument doc = labelSheets(labels, 0);
  ASSERT_EQ(doc.pages.size(), 1u);
  const std::string gap(10, ' ');
  const auto row = [&](const std::string& left, const std::string& right) {
    std::string l = "  " + left;
    // Two blanks, the left text padded to 32, then a 10-blank gap, so the right label starts at
    // column 44 whatever its neighbour holds.
    if (!right.empty()) l += std::string(32 - left.size(), ' ') + gap + right;
    return l;
  };
  const Lines expected = {
      "",
      row("A NAME", "A NAME"),
      row("A STREET", "B STREET"),
      row("A CITY", "B CITY"),
      row("A ZIP", "B ZIP"),
      "",
      "",
      row("C NAME", "D NAME"),
      row("C STREET", "D STREET"),
      "  " + std::string(32, ' ') + gap + "D CITY",
      row("C ZIP", "D ZIP"),
      "",
      "",
      row("E NAME", ""),  // the fifth label alone in the third row
      row("E STREET", ""),
      row("E CITY", ""),
      row("E ZIP", ""),
      "",
      "",
  };
  EXPECT_EQ(lines(doc.pages[0]), expected);
  // The page has 19 lines: a leading empty line, then each row's four lines followed by two empty
  // lines.
  EXPECT_EQ(doc.fontPoints, 11);
}

TEST(LabelSheets, EachStockHasItsRowsAndPages) {
  const struct {
    int stock, labels;
    std::vector<std::size_t> linesPerPage;
    std::size_t firstRow, secondRow;  // line of the first and second row's first text line
  } cases[] = {
      {0, 22, {61, 7}, 1, 7},  // eleven rows: the eleventh starts the second page
      {1, 15, {57, 9}, 1, 9}, {2, 15, {64, 10}, 1, 10}, {3, 31, {62, 8}, 2, 8},
      {4, 30, {180}, 1, 7},  // continuous: no page breaks; a blank line opens each label
      {5, 3, {24}, 1, 9},     {6, 3, {27}, 1, 10},
  };
  for (const auto& c : cases) {
    const PrinterDocument doc = labelSheets(named(c.labels), c.stock);
    std::vector<std::size_t> perPage;
    for (const auto& p : doc.pages) perPage.push_back(p.lines().size());
    EXPECT_EQ(perPage, c.linesPerPage) << "stock " << c.stock;
    const Lines first = lines(doc.pages[0]);
    // Text stands two columns in on stocks 0 to 3 and three columns in on stocks 4 to 6.
    EXPECT_EQ(first[c.firstRow].find("A NAME"), c.stock >= 4 ? 3u : 2u) << "stock " << c.stock;
    // The label that opens the second row shows how many a row holds: one from stock 4 on, three
    // on stock 3, two below that.
    EXPECT_NE(first[c.secondRow].find(c.stock >= 4   ? "B NAME"
                                      : c.stock == 3 ? "D NAME"
                                                     : "C NAME"),
              std::string::npos)
        << "stock " << c.stock;
    if (doc.pages.size() > 1) {
      const Lines second = lines(doc.pages[1]);
      // Each later page starts its first row on the same line as the first page.
      EXPECT_NE(second[c.firstRow].find(" NAME"), std::string::npos) << "stock " << c.stock;
    }
  }
}

TEST(LabelSheets, ThreeAcross) {
  const PrinterDocument doc = labelSheets(named(4), 3);
  const Lines l = lines(doc.pages[0]);
  ASSERT_EQ(l.size(), 14u);
  // Each column is 28 wide plus a blank, so B NAME starts at column 31 and C NAME at 60.
  EXPECT_EQ(l[2], "  A NAME" + std::string(22, ' ') + " B NAME" + std::string(22, ' ') + " C NAME");
  // The fourth label opens the second row, six lines further down.
  EXPECT_EQ(l[8], "  D NAME");
  // Handicap labels have two lines; blank lines fill the inch.
  const PrinterDocument hc = labelSheets({{"GROUP #  1 06:00 AM HC:12", "PAT SMITH"}}, 3);
  EXPECT_EQ(lines(hc.pages[0]),
            Lines({"", "", "  GROUP #  1 06:00 AM HC:12", "  PAT SMITH", "", "", "", ""}));
}

// Row r of labels lies on row r of the stock: the stock's top margin plus r − 1 label heights.
TEST(LabelSheets, RowsLieOnTheStocksRows) {
  const struct {
    int stock;
    double top, height, left, nextColumn;  // inches: first row, row pitch, first label, next label
  } stocks[] = {
      {0, 0.5, 1.0, 0.15625, 4.34375},
      {1, 5.0 / 6, 4.0 / 3, 0.15625, 4.34375},
      {2, 0.25, 1.5, 0.15625, 4.34375},
      {3, 0.5, 1.0, 0.1875, 2.9375},
  };
  for (const auto& st : stocks) {
    const PrinterDocument doc = labelSheets(named(30), st.stock);
    ASSERT_TRUE(doc.sheet);
    const SheetLayout& sheet = *doc.sheet;
    const Lines l = lines(doc.pages[0]);
    int row = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i].find(" NAME") == std::string::npos) continue;
      // A text line's height on the sheet is the layout's top plus its line number, offset by
      // firstLine, times the line pitch. All four stocks run at six lines an inch: six lines for a
      // 1-inch row, eight for 4/3 inch, nine for 1.5 inches.
      const double y = sheet.top + (doc.firstLine + static_cast<double>(i)) * sheet.linePitch;
      EXPECT_NEAR(y, st.top + row * st.height, 1e-9) << "stock " << st.stock << " row " << row + 1;
      // The second label's text stands as far into its label as the first one's.
      const double first = sheet.left + static_cast<double>(l[i].find("NAME") - 2) * sheet.charPitch;
      const double second =
          sheet.left + static_cast<double>(l[i].find("NAME", l[i].find("NAME") + 1) - 2) * sheet.charPitch;
      EXPECT_NEAR(second - st.nextColumn, first - st.left, 1e-9) << "stock " << st.stock;
      ++row;
    }
    // There are ten rows a page on stocks 0 and 3, and seven on stocks 1 and 2.
    EXPECT_EQ(row, st.stock == 0 || st.stock == 3 ? 10 : 7);
    // The bottom of the page's last line still falls on the sheet.
    EXPECT_LE(sheet.top + (doc.firstLine + static_cast<double>(l.size())) * sheet.linePitch, sheet.height);
  }
  // Continuous stock: each fan-fold holds whole labels, the first starting on its top edge.
  const PrinterDocument cont = labelSheets(named(20), 5);
  const SheetLayout& s = *cont.sheet;
  // 64 lines make eight labels of eight lines, and 8 × 4/3 inches gives six lines an inch again.
  EXPECT_EQ(s.linesPerSheet, 64);
  EXPECT_NEAR(s.height, 8 * 4.0 / 3, 1e-9);
  EXPECT_NEAR(s.top + cont.firstLine * s.linePitch, 0, 1e-9);
}

struct HandicapLabelsTest : ::testing::Test {
  HandicapLabelsTest() {
    settings.startTime = 360;
    settings.teeInterval = 7.5f;
    players = {test::makePlayer("ADAMS", "AL", 12), test::makePlayer("BROWN", "BEA", 20),
               test::makePlayer("COLE", "CY", 3), test::makePlayer("DAVIS", "DI", -2),
               test::makePlayer("EVANS", "ED", 0)};
    const auto group = [&](std::size_t i, int g, int position) {
      players[i].groupNumber = static_cast<Int>(g);
      players[i].groupPosition = static_cast<Int>(position);
      // Four places to a group: group 2 position 1 is slot 5, and group 3 position 1 is slot 9.
      players[i].groupSlot = static_cast<Int>((g - 1) * 4 + position);
    };
    group(0, 2, 1);
    group(1, 1, 1);
    group(3, 3, 1);
    group(4, 1, 2);  // COLE is not grouped
  }
  SettingsRecord settings;
  std::vector<PlayerRecord> players;
};

TEST_F(HandicapLabelsTest, GroupedPlayersInSlotOrderWithTheirTeeTimes) {
  const auto labels = handicapLabels(players, settings, {Which::All, 0, 0}, false);
  ASSERT_EQ(labels.size(), 4u);
  // In slot order: BROWN 1, EVANS 2, ADAMS 5, DAVIS 9; COLE has no slot and gets no label.
  EXPECT_EQ(labels[0], LabelText({"GROUP #  1 06:00 AM", "BEA BROWN", "HANDICAP 20", ""}));
  EXPECT_EQ(labels[1], LabelText({"GROUP #  1 06:00 AM", "ED EVANS", "HANDICAP 0", ""}));
  // Group 2 tees off at 367.51 minutes, rounded up to 06:08; group 3 at 06:15.
  EXPECT_EQ(labels[2], LabelText({"GROUP #  2 06:08 AM", "AL ADAMS", "HANDICAP 12", ""}));
  // 360 + 2 × 7.5 gives 375 minutes, 06:15.
  EXPECT_EQ(labels[3], LabelText({"GROUP #  3 06:15 AM", "DI DAVIS", "HANDICAP -2", ""}));
  // With the last argument true, a label shrinks to two lines with the handicap after HC:; record
  // 4 is DAVIS, while COLE, record 3, gets none.
  EXPECT_EQ(handicapLabels(players, settings, {Which::SinglePlayer, 0, 4}, true),
            std::vector<LabelText>({{"GROUP #  3 06:15 AM HC:-2", "DI DAVIS"}}));
  EXPECT_TRUE(handicapLabels(players, settings, {Which::SinglePlayer, 0, 3}, false).empty());
  // Settings without a start time or interval: the group list's 06:00 AM and 7.5 minutes.
  EXPECT_EQ(handicapLabels(players, SettingsRecord{}, {Which::SinglePlayer, 0, 1}, false)[0][0],
            "GROUP #  2 06:08 AM");
}

TEST_F(HandicapLabelsTest, NoGroupsNothingPrinted) {
  for (PlayerRecord& p : players) p.groupSlot = p.groupNumber = p.groupPosition = 0;
  test::Started run;
  run.openTournament(players);
  loadIndexes(run.state);
  test::KeptChannel ch;
  // With nobody grouped, printLabels refuses: it returns false, sends nothing and beeps once.
  EXPECT_FALSE(printLabels(run.state, ch, {LabelKind::Handicap, 0, {Which::All, 0, 0}}));
  EXPECT_FALSE(ch.printed);
  EXPECT_EQ(run.fakes.feedback.beeps, 1);
}

TEST(Labels, PrintedOnTheStocksSheet) {
  test::Started run;
  std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN"), test::makePlayer("BROWN", "BEA")};
  ps[0].street = "12 OAK ST";
  ps[1].street = "9 ELM ST";
  run.openTournament(ps);
  loadIndexes(run.state);
  test::KeptChannel ch;
  ch.failures = 1;  // " Check Printer! ", then printed
  EXPECT_TRUE(printLabels(run.state, ch, {LabelKind::Mailing, 2, {Which::All, 0, 0}}));
  ASSERT_TRUE(ch.printed);
  // The one failed attempt costs one question, and then the labels print.
  EXPECT_EQ(run.fakes.feedback.questions.size(), 1u);
  EXPECT_EQ(ch.document.sheet, labelSheet(2));
  EXPECT_EQ(ch.lines()[1].substr(0, 12), "  BEA BROWN ");
}

}  // namespace
}  // namespace teebrook
