/*
 * Tests cover the pieces a report writes through and the report's printer retry. PagePrinter
 * builds a PrinterDocument of pages, each page a list of lines made of plain and bold runs. It
 * keeps a position that each ended line advances, pads to tab columns, and starts a new page with
 * a blank line and two bold headers when pagechk finds the bottom reached. GridModel holds
 * seven-column rows that grow on demand and renders them as CSV. Report sends its document to a
 * ReportChannel, asking a question after each failed print.
 */
#include "results/report_output.h"

#include <gtest/gtest.h>

#include "results/report_fixture.h"

namespace teebrook {
namespace {

TEST(PagePrinter, TabsAndBoldRuns) {
  PagePrinter p;
  p.prnopen();
  p.text("AB");
  // Here tab(6) pads "AB" with three spaces to five characters, so the next text starts in column
  // 6, and the padding joins the plain run.
  p.tab(6);
  p.prnbold(true);
  p.text("CD");
  p.prnbold(false);
  p.text("E");
  p.endLine();
  p.text("TOO LONG FOR IT");
  p.tab(5);  // past column 5: on at column 5 of a new line
  p.text("X");
  p.endLine();
  p.text("ÅÅ");
  p.tab(4);  // columns count characters
  p.text("|");
  p.endLine();
  const auto& lines = p.document().pages[0].lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text(), "AB   CDE");
  EXPECT_EQ(lines[0].runs(), (std::vector<teebrook::Run>{{"AB   ", false}, {"CD", true}, {"E", false}}));
  EXPECT_EQ(lines[1].text(), "TOO LONG FOR IT");
  EXPECT_EQ(lines[2].text(), "    X");
  EXPECT_EQ(lines[3].text(), "ÅÅ |");
  EXPECT_EQ(p.position(), PagePrinter::kFirstLine + 4);
}

// Each ended line raises the position by one from kFirstLine, and pagechk breaks once it reaches
// the bottom. The last line before the break is bottom - kFirstLine.
TEST(PagePrinter, PageBreakAtTheBottomValue) {
  for (int bottom : {58, 53}) {
    PagePrinter p;
    p.prnopen();
    int lines = 0;
    while (p.document().pages.size() == 1) {
      p.text("L" + std::to_string(++lines));
      p.endLine();
      p.pagechk(bottom, "H1", "H2");
    }
    EXPECT_EQ(lines, bottom - PagePrinter::kFirstLine) << bottom;  // the line that ends at the bottom
    EXPECT_EQ(p.document().pages[0].lines().back().text(), "L" + std::to_string(lines));
    const auto& next = p.document().pages[1].lines();
    ASSERT_EQ(next.size(), 3u);
    // A page begun by pagechk opens with a blank line, then the two headers in bold.
    EXPECT_EQ(next[0].text(), "");
    EXPECT_EQ(next[1].runs(), (std::vector<teebrook::Run>{{"H1", true}}));
    EXPECT_EQ(next[2].runs(), (std::vector<teebrook::Run>{{"H2", true}}));
    // The headers leave bold off, so the next text is plain.
    EXPECT_FALSE(p.bold());
    EXPECT_EQ(p.position(), PagePrinter::kFirstLine + 3);
  }
}

TEST(PagePrinter, LinesPastTheBottomEdgeGoOnToTheNextSheet) {
  // A report without page checks: 57 lines fill a sheet, the next begins another with no headers.
  PagePrinter p;
  p.prnopen();
  for (int i = 1; i <= 58; ++i) {
    p.text("L" + std::to_string(i));
    p.endLine();
  }
  const auto& pages = p.document().pages;
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].lines().size(), 57u);
  EXPECT_EQ(pages[0].lines().back().text(), "L57");
  ASSERT_EQ(pages[1].lines().size(), 1u);
  EXPECT_EQ(pages[1].lines()[0].text(), "L58");
  EXPECT_EQ(p.position(), PagePrinter::kFirstLine + 1);
}

// The first page's 55 lines end at position 58, so kFirstLine + 55 = 58.
TEST(PagePrinter, AnOpenLineAtAPageCheckEndsOnTheNewPage) {
  PagePrinter p;
  p.prnopen();
  p.text("KEPT");
  p.endLine();
  while (p.position() < 58) p.endLine();
  p.text("OPEN ");
  p.prnbold(true);
  p.text("BOLD");
  p.pagechk(58, "H1", "H2");
  p.finish();
  const auto& pages = p.document().pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines().size(), 55u);
  EXPECT_EQ(pages[0].lines()[0].text(), "KEPT");
  EXPECT_EQ(pages[0].lines().back().text(), "");
  const auto& next = pages[1].lines();
  ASSERT_EQ(next.size(), 3u);
  // The unfinished line, with its bold run, moves to the new page in place of the blank line that
  // normally opens it, and the headers follow it.
  EXPECT_EQ(next[0].runs(), (std::vector<teebrook::Run>{{"OPEN ", false}, {"BOLD", true}}));
  EXPECT_EQ(next[1].text(), "H1");
  // The document's text joins lines with newline characters.
  EXPECT_EQ(p.document().text().substr(0, 5), "KEPT\n");
}

TEST(PrintedPage, RunsLinesAndCopies) {
  PrinterDocument d;
  PrintedPage& page = d.addPage();
  page.addLine({{"AB", false}, {"", true}, {"CD", false}, {"EF", true}, {"G", true}});
  page.addLine();
  page.addLine({{"  X", true}});
  // The lambda returns a copy of a local document that is then destroyed. Reading `copy`
  // afterwards shows that the copy holds its own lines.
  const PrinterDocument copy = [&] {
    PrinterDocument original = d;  // the copy must not point into a document that is gone
    return original;
  }();
  // These changes to `d` must not reach `copy`, which keeps the three lines it had.
  d.pages[0].removeLastLine();
  d.pages[0].addLine({{"Y", false}});
  const auto& lines = copy.pages[0].lines();
  ASSERT_EQ(lines.size(), 3u);
  // Empty text adds nothing; text of the line's last weight extends its last run.
  EXPECT_EQ(lines[0].runs(), (std::vector<teebrook::Run>{{"ABCD", false}, {"EFG", true}}));
  EXPECT_EQ(lines[0].text(), "ABCDEFG");
  EXPECT_EQ(lines[1].text(), "");
  EXPECT_TRUE(lines[1].runs().empty());
  EXPECT_EQ(lines[2].runs(), (std::vector<teebrook::Run>{{"  X", true}}));
  EXPECT_EQ(d.text(), "ABCDEFG\n\nY\n");
}

TEST(PagePrinter, TextRenderingMarksPages) {
  PrinterDocument d;
  d.pages.resize(2);
  d.pages[0].addLine({{"ONE", true}});
  d.pages[1].addLine({{"TWO", false}});
  // Each page after the first is preceded by a form feed on a line of its own.
  EXPECT_EQ(d.text(), "ONE\n\f\nTWO\n");
}

TEST(GridModel, HeadersRowsAndGrowth) {
  GridModel g;
  // The row count follows the argument: 2 gives 19 rows and 10 gives 30, each row holding the
  // header's seven columns.
  g.setgrid(2, GridModel::Mode::Normal);
  EXPECT_EQ(g.rows.size(), 19u);
  EXPECT_EQ(g.rows[0], (std::array<std::string, 7>{"GR", "NT", "Player's Name", "IC", "GR", "HC", "NT"}));
  g.setgrid(10, GridModel::Mode::RoundRobin);
  EXPECT_EQ(g.rows.size(), 30u);
  EXPECT_EQ(g.rows[0][0], "PT");
  EXPECT_EQ(g.rows[0][1], "TP");
  // Groups mode leaves the first two headers blank, where RoundRobin writes "PT" and "TP".
  g.setgrid(1, GridModel::Mode::Groups);
  EXPECT_EQ(g.rows[0][0], "");
  EXPECT_EQ(g.rows[0][1], "");
  // A cell past the last row grows the rows to reach it and records the row in lastWritten.
  g.cell(40, 2, "far down");
  EXPECT_EQ(g.rows.size(), 41u);
  EXPECT_EQ(g.lastWritten, 40);
  g.cell(1, 9, "no such column");
  g.rows.resize(3);
  g.lastWritten = 2;
  g.caption = "C";
  g.rows[1][2] = " SMITH, \"J\"";
  // The CSV holds the header row and rows up to lastWritten, each ended by CRLF, without the
  // caption. A field with a comma or quote is quoted, with its quotes doubled and its leading
  // space kept.
  EXPECT_EQ(g.csv(), ",,Player's Name,IC,GR,HC,NT\r\n,,\" SMITH, \"\"J\"\"\",,,,\r\n,,,,,,\r\n");
}

TEST(Report, CheckPrinterIsAskedUntilItPrintsOrIsCancelled) {
  test::Started run;
  run.openTournament({test::makePlayer("A")});
  test::KeptChannel ch;
  // The channel refuses the first two prints. Each refusal raises one " Check Printer! " question,
  // and the third attempt prints.
  ch.failures = 2;
  {
    Report r(run.state, ch, 'P');
    r.prnopen();
    r.prnline("X");
    r.prnclose();
  }
  EXPECT_TRUE(ch.printed);
  ASSERT_EQ(run.fakes.feedback.questions.size(), 2u);
  EXPECT_EQ(run.fakes.feedback.questions[0].title, " Check Printer! ");
  EXPECT_EQ(run.fakes.feedback.questions[0].text, "");

  test::KeptChannel broken;
  broken.failures = 5;
  // Answering Cancel to the first question stops the retries, so the channel never prints and only
  // one more question is asked.
  run.fakes.feedback.answers = {Answer::Cancel};
  Report r(run.state, broken, 'P');
  r.prnopen();
  r.prnclose();
  EXPECT_FALSE(broken.printed);
  EXPECT_EQ(run.fakes.feedback.questions.size(), 3u);
}

}  // namespace
}  // namespace teebrook
