// teebrook-cli report for Skins and Quota Points, end to end.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using test::runCli;

// SMITH (flight 1) has a birdie on hole 1, JONES (flight 2) a bogey there and a birdie on hole 2,
// BROWN (out of competition) 3 on every hole; all three play in group 1.
struct CliSkinsQuota : ::testing::Test {
  // Pars come from makeCourse's men's pars. Each player starts at par and gets the changes listed
  // in the comment above. Net hole scores copy the gross, and everyone sits in group 1 at
  // positions 1 to 3.
  CliSkinsQuota() {
    EXPECT_EQ(runCli({"--data", d, "init"}).status, 0);
    RecordFile courses;
    courses.open(dir / "tntcrs.txt", kCourseLength);
    writeRecord(courses, 1, test::makeCourse(true));
    const auto par = test::makeCourse().menPars;
    std::vector<PlayerRecord> ps = {test::makePlayer("SMITH", "JOHN", 10), test::makePlayer("JONES", "AL", 5),
                                    test::makePlayer("BROWN", "ED", 2)};
    ps[0].holeScores = par;
    ps[0].holeScores[0] = 3;
    ps[1].holeScores = par;
    ps[1].holeScores[0] = 5;
    ps[1].holeScores[1] = 4;
    ps[1].flight = 2;
    // BROWN's 3s tie or beat everyone on every hole. He is marked "N", so his absence from the
    // skins output shows that out-of-competition players are skipped.
    ps[2].holeScores.fill(3);
    ps[2].inCompetition = "N";
    for (std::size_t i = 0; i < ps.size(); ++i) {
      PlayerRecord& p = ps[i];
      p.courseNumber = 1;
      p.netHoleScores = p.holeScores;
      for (Int v : p.holeScores) p.grossTotal += v;
      // Adds 0.1, 0.2 and 0.3 to the three gross totals, so no two totals are equal.
      p.grossTotal += 0.1 * static_cast<double>(i + 1);
      p.netTotal = p.grossTotal;
      p.groupNumber = 1;
      p.groupPosition = static_cast<Int>(i + 1);
      p.groupSlot = static_cast<Int>(i + 1);
    }
    test::writeTournament(dir / "CLUB.TNT", ps);
  }
  // The date is fixed so that report headers read 06-13-2026.
  test::CliResult report(std::vector<std::string> choices) {
    std::vector<std::string> args = {"--data", d, "--date", "06-13-2026", "report", "CLUB.TNT"};
    args.insert(args.end(), choices.begin(), choices.end());
    return runCli(args);
  }
  test::TempFolder dir;
  std::string d = dir.path().string();
};

// Hole 1 goes to SMITH's 3, since BROWN's 3 does not count and JONES has 5. Hole 2 goes to JONES's
// 4 against SMITH's par. No other hole has a single low score, so only two rows appear.
TEST_F(CliSkinsQuota, Skins) {
  auto r =
      report({"--competition", "skins", "--sort", "gross", "--grouping", "individual", "--flight", "total"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "  TEEBROOK\n"
            "  SKINS TOTAL FIELD  06-13-2026\n"
            "  HOLE  NAME                                 GRS    NET\n"
            "  ----  ----                                 ---    ---\n"
            "    1   SMITH JOHN                            3\n"
            "    2   JONES AL                              4\n");

  // The display channel with --out writes CSV with CRLF line ends and a quoted name that has a
  // leading space. The net sort fills the NT column and leaves GR blank.
  r = report({"--competition", "skins", "--sort", "net", "--grouping", "individual", "--flight", "total",
              "--channel", "display", "--out", (dir / "skins.csv").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto csv = test::readBytes(dir / "skins.csv");
  EXPECT_EQ(std::string(csv.begin(), csv.end()),
            "Hol,Hol,Player's Name,IC,GR,HC,NT\r\n"
            ",1,\" SMITH JOHN\",Y,,,3\r\n"
            ",2,\" JONES AL\",Y,,,4\r\n");
}

// The quota listing totals 37 + 36 = 73 and leaves BROWN out.
TEST_F(CliSkinsQuota, QuotaPoints) {
  auto r =
      report({"--competition", "quota", "--sort", "gross", "--grouping", "individual", "--flight", "total"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "  TEEBROOK\n"
            "  QUOTA POINTS  TOTAL FIELD; 06-13-2026\n"
            "   GR  NT NAME                              GRS  HCP  NET\n"
            "  --- --- ----                              ---  ---  ---\n"
            "    1     SMITH JOHN                         37   10\n"
            "    2     JONES AL                           36    5\n"
            "          TOTAL                              73\n");
  // The report writes the points back into the player records, as a dump shows afterwards.
  const auto dump = runCli({"--data", d, "dump", "players", "CLUB.TNT"});
  EXPECT_NE(dump.out.find("\"pointsGross\": 37"), std::string::npos) << dump.out;

  // Grouped by group, the display channel lists BROWN with N and 0 points. The group summary still
  // totals 73, because his 0 adds nothing.
  r = report({"--competition", "quota", "--sort", "net", "--grouping", "group", "--flight", "total",
              "--channel", "display"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Net Sort -Quota PointsT \n"
            "GR\tNT\tPlayer's Name\tIC\tGR\tHC\tNT\n"
            "\t\tSMITH JOHN        \tY\t\t\t37\n"
            "\t\tJONES AL          \tY\t\t\t36\n"
            "\t\tBROWN ED          \tN\t\t\t0\n"
            "\t\tSUMMARY GROUP  1\t \t\t  \t73\n");

  // A .pdf --out gives a file of more than 500 bytes that begins with the PDF signature.
  r = report({"--competition", "quota", "--sort", "gross", "--grouping", "group", "--flight", "total",
              "--out", (dir / "groups.pdf").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto pdf = test::readBytes(dir / "groups.pdf");
  ASSERT_GT(pdf.size(), 500u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
}

// Three choice sets are refused with a beep and status 1. Skins by net by group succeeds with
// status 0 but has no report. None of them prints anything or changes CLUB.TNT.
TEST_F(CliSkinsQuota, RefusalsAndChoicesWithoutAReport) {
  struct Case {
    std::vector<std::string> choices;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"--competition", "skins", "--sort", "gross-net", "--grouping", "individual"}, 1, "beep\n"},
      {{"--competition", "skins", "--sort", "gross", "--grouping", "multi"}, 1, "beep\n"},
      {{"--competition", "quota", "--sort", "gross-net", "--grouping", "group"}, 1, "beep\n"},
      {{"--competition", "skins", "--sort", "net", "--grouping", "group"},
       0,
       "no report for these choices\n"},
  };
  const auto before = test::readBytes(dir / "CLUB.TNT");
  for (const Case& c : cases) {
    std::vector<std::string> choices = c.choices;
    // Every case is run over the whole field.
    choices.insert(choices.end(), {"--flight", "total"});
    const auto r = report(choices);
    // Elements 1 and 5 are the competition and grouping values, which name the failing case.
    EXPECT_EQ(r.status, c.status) << c.choices[1] << " " << c.choices[5];
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(test::readBytes(dir / "CLUB.TNT"), before);
}

}  // namespace
}  // namespace teebrook
