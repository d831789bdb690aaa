/*
 * Checks the two renderings of one help description: helpText lays it out as plain usage text, and
 * manPage turns it into a roff page with a version and a date for the title line.
 */
#include "app/help_doc.h"

#include <gtest/gtest.h>

namespace teebrook {
namespace {

// The terms and descriptions hold line breaks, and one paragraph starts with a dot, so both
// renderings meet multi-line entries and text that roff would read as a request.
const HelpDoc kDoc{
    "tool",
    "does things",
    "[--x N] FILE",
    "First paragraph.\n\n.dotted line stays text",
    {{"Options", {{"--x N", "sets x"}, {"go FILE\n--far-option", "a long term\nover two lines"}}, ""}},
    {{"0", "done"}},
    "Files here.",
    {"other(1)", "more(5)"}};

TEST(HelpDoc, TextLinesUpTermsAndDescriptions) {
  // The short term is padded so its description starts in the description column. A term with a
  // line break goes on its own lines and its description follows below, indented by eight spaces.
  // The files section and the see-also list do not appear in this form.
  EXPECT_EQ(helpText(kDoc),
            "Usage: tool [--x N] FILE\n"
            "First paragraph.\n\n.dotted line stays text\n"
            "\nOptions:\n"
            "  --x N               sets x\n"
            "  go FILE\n"
            "    --far-option\n"
            "        a long term\n"
            "        over two lines\n"
            "\nExit status:\n"
            "  0  done\n");
}

TEST(HelpDoc, ManPageEscapesWhatRoffWouldTakeAsRequests) {
  const std::string page = manPage(kDoc, "1.0", "May 2026");
  // rfind from position 0 returning 0 means the page starts with this line, where the name is
  // upper-cased.
  EXPECT_EQ(page.rfind(".TH TOOL 1 \"May 2026\" \"tool 1.0\" \"User Commands\"\n", 0), 0u) << page;
  EXPECT_NE(page.find(".SH NAME\ntool \\- does things\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".TP\n.B \\-\\-x N\nsets x\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".B go FILE\n.br\n.B \\-\\-far\\-option\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\\&.dotted line stays text"), std::string::npos) << page;
  EXPECT_NE(page.find(".SH \"SEE ALSO\"\n.BR other (1) ,\n.BR more (5)\n"), std::string::npos) << page;
}

}  // namespace
}  // namespace teebrook
