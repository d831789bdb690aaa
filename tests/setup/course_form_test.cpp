/*
 * Tests CourseForm, the data behind the course window, without widgets. typed returns the next box
 * to focus, and parLeft, strokeIndexLeft and ratingLeft run the checks a focus loss would. save,
 * deleteSetting and leave write or drop settings in the course file. Questions go through the fake
 * feedback, whose queued answers are used in order. names reads the course file back read-only, so
 * the tests can check which settings remain and in what order.
 */
#include "setup/course_form.h"

#include <gtest/gtest.h>

#include "data/utilities.h"
#include "support/fixtures.h"

namespace teebrook {
namespace {
using Sex = CourseForm::Sex;
using Row = CourseForm::Row;
using Next = CourseForm::Next;

void typeRow(CourseForm& f, Sex sex, Row row, const std::array<int, 18>& values) {
  for (int h = 0; h < 18; ++h) {
    // Each value is typed and its box left, as a user tabbing along the row would, so totals and
    // checks run for every hole.
    f.typed(sex, row, h, std::to_string(values[static_cast<std::size_t>(h)]));
    if (row == Row::Pars) f.parLeft(sex);
    if (row == Row::StrokeIndexes) f.strokeIndexLeft(sex, h);
  }
}

std::vector<std::string> names(const State& s) {
  std::vector<std::string> out;
  RecordFile f;
  f.open(s.pathOf("tntcrs.txt"), kCourseLength, RecordFile::Mode::ReadOnly);
  for (const auto& c : readAllRecords<CourseRecord>(f)) out.push_back(c.courseName.trimmed());
  return out;
}

// ratingText keeps one decimal and keeps the point when the fraction is zero. It drops a leading
// zero, and 71.2f still shows as 71.2 despite being a float.
TEST(CourseForm, RatingFormat) {
  EXPECT_EQ(ratingText(72.456), "72.5");
  EXPECT_EQ(ratingText(72), "72.");
  EXPECT_EQ(ratingText(0.5), ".5");
  EXPECT_EQ(ratingText(71.2f), "71.2");
}

TEST(CourseForm, AddASettingAndEditIt) {
  test::Started run;
  CourseForm f(run.state);
  f.activate();
  f.newName = "OAK HILLS BLUE";
  f.nameLeft();
  // An empty form has nothing to lose, so a new name asks no question.
  EXPECT_TRUE(run.fakes.feedback.questions.empty());  // nothing to clear yet
  const std::array<int, 18> pars = {4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
  EXPECT_EQ(f.typed(Sex::Men, Row::Pars, 0, "4"), (Next{Row::Pars, 1}));
  // A 1 in a stroke index box may still become 10 to 18, so typing it moves the focus nowhere.
  EXPECT_EQ(f.typed(Sex::Men, Row::StrokeIndexes, 3, "1"), std::nullopt);  // 1 and Tab
  // The par of hole 18 moves on to the first stroke index, and the last stroke index moves on to
  // the rating.
  EXPECT_EQ(f.typed(Sex::Men, Row::Pars, 17, "4"), (Next{Row::StrokeIndexes, 0}));
  EXPECT_EQ(f.typed(Sex::Men, Row::StrokeIndexes, 17, "14"), (Next{Row::Rating, -1}));
  typeRow(f, Sex::Men, Row::Pars, pars);
  // The par row's extra box 18 holds the total, 72 for these pars.
  EXPECT_EQ(f.tabs[0].pars[18], "72");
  // Ratings box 4 is the men's rating, saved as menRatings[2]. Box 5 is the slope, saved as
  // menSlopes[2].
  f.tabs[0].ratings[4] = "72.456";
  f.ratingLeft(Sex::Men);
  EXPECT_EQ(f.tabs[0].ratings[4], "72.5");
  f.typed(Sex::Ladies, Row::Pars, 0, "5");
  EXPECT_TRUE(f.ladiesFrameVisible);
  ASSERT_TRUE(f.save());
  ASSERT_EQ(f.settings.size(), 1u);
  // The new setting is stored as the first record of the course file.
  EXPECT_EQ(entryRecord(f.settings[0]), 1);
  CourseRecord c;
  ASSERT_TRUE(readRecord(run.state.courseFile, 1, c));
  EXPECT_EQ(c.courseName.trimmed(), "OAK HILLS BLUE");
  EXPECT_EQ(c.menParTotal, 72);
  EXPECT_FLOAT_EQ(c.menRatings[2], 72.5f);
  EXPECT_EQ(c.menSlopes[2], 113);  // a slope left empty
  EXPECT_EQ(c.ladiesSlopes[2], 113);

  // Editing keeps the name and the record number; the totals follow the pars.
  f.selectSetting(1);
  EXPECT_EQ(f.tabs[0].pars[0], "4");
  EXPECT_EQ(f.tabs[0].ratings[4], "72.5");
  EXPECT_FALSE(f.unsaved);
  // Raising the first par from 4 to 5 takes the total from 72 to 73.
  f.typed(Sex::Men, Row::Pars, 0, "5");
  f.parLeft(Sex::Men);
  f.tabs[0].ratings[5] = "131";
  f.ratingLeft(Sex::Men);
  ASSERT_TRUE(f.save());
  ASSERT_TRUE(readRecord(run.state.courseFile, 1, c));
  EXPECT_EQ(c.courseName.trimmed(), "OAK HILLS BLUE");
  EXPECT_EQ(c.menParTotal, 73);
  EXPECT_EQ(c.menSlopes[2], 131);
  // Saving an edited setting rewrites record 1 instead of appending a new one.
  EXPECT_EQ(run.state.courseFile.count(), 1);
}

TEST(CourseForm, SaveWithNothingChosenIsRefused) {
  test::Started run;
  run.useCourse(test::makeCourse());
  CourseForm f(run.state);
  f.activate();
  f.typed(Sex::Men, Row::Pars, 0, "3");
  // A form with no chosen setting and no new name cannot be saved.
  EXPECT_FALSE(f.save());
  EXPECT_EQ(run.fakes.feedback.messages.back().text, "Select a Course");
  CourseRecord c;
  readRecord(run.state.courseFile, 1, c);
  EXPECT_EQ(c.menPars[0], 4);  // the last course read is not overwritten
}

TEST(CourseForm, NewNameOverAFormWithParsAsksToClear) {
  test::Started run;
  run.useCourse(test::makeCourse());
  CourseForm f(run.state);
  f.activate();
  f.selectSetting(1);
  // Leaving the name box without a new name neither asks nor loses the setting shown.
  f.nameLeft();
  EXPECT_TRUE(run.fakes.feedback.questions.empty());
  EXPECT_EQ(f.selected, 1);
  f.newName = "COPY";
  run.fakes.feedback.answers = {Answer::No};
  f.nameLeft();
  EXPECT_EQ(run.fakes.feedback.questions.back().text, "Adding New Setting. Clear Entries?");
  EXPECT_EQ(f.menPars[0], 4);  // kept: the copy starts from the old values
  ASSERT_TRUE(f.save());
  EXPECT_EQ(names(run.state), (std::vector<std::string>{"TEST COURSE", "COPY"}));
  f.selectSetting(2);
  f.newName = "EMPTY";
  f.nameLeft();  // Yes
  EXPECT_EQ(f.menPars[0], 0);
  EXPECT_EQ(f.tabs[0].pars[0], "");
}

TEST(CourseForm, DeleteMovesTheLaterSettingsDown) {
  test::Started run;
  for (const char* n : {"ONE", "TWO", "THREE"}) {
    CourseRecord c = test::makeCourse();
    c.courseName = n;
    // A placeholder record grows the file by one, then the course named n overwrites that last
    // record.
    writeCourse(run.state, run.state.courseFile.count() + 1);
    run.state.course = c;
    writeCourse(run.state, run.state.courseFile.count());
  }
  CourseForm f(run.state);
  f.activate();
  // Deleting with nothing chosen is refused with the same message as save.
  EXPECT_FALSE(f.deleteSetting());
  EXPECT_EQ(run.fakes.feedback.messages.back().text, "Select a Course");
  f.selectSetting(2);
  run.fakes.feedback.answers = {Answer::Cancel};
  EXPECT_FALSE(f.deleteSetting());
  f.selectSetting(2);
  run.fakes.feedback.answers = {Answer::Ok};
  ASSERT_TRUE(f.deleteSetting());
  EXPECT_EQ(run.fakes.feedback.questions.back().text, "Delete Selected Course?");
  EXPECT_EQ(run.fakes.feedback.questions.back().icon, Icon::Critical);
  EXPECT_EQ(names(run.state), (std::vector<std::string>{"ONE", "THREE"}));
  // Delete leaves a tntcrs.bak file beside the course file.
  EXPECT_TRUE(std::filesystem::exists(run.folder / "tntcrs.bak"));
  EXPECT_EQ(f.settings.size(), 2u);
}

TEST(CourseForm, LeavingAsksForUnsavedKeystrokes) {
  test::Started run;
  run.useCourse(test::makeCourse());
  CourseForm f(run.state);
  f.activate();
  f.selectSetting(1);
  f.typed(Sex::Men, Row::Pars, 0, "5");
  f.parLeft(Sex::Men);
  run.fakes.feedback.answers = {Answer::Yes};
  f.leave();
  ASSERT_EQ(run.fakes.feedback.questions.size(), 1u);
  EXPECT_EQ(run.fakes.feedback.questions[0].title, "Save Entries?");
  EXPECT_EQ(run.fakes.feedback.questions[0].text, "");
  CourseRecord c;
  readRecord(run.state.courseFile, 1, c);
  EXPECT_EQ(c.menPars[0], 5);
  EXPECT_EQ(run.state.course.menPars[0], 5);  // the current course is read again

  // Saved keystrokes ask nothing; keystrokes after a Save are asked about, and Cancel stays.
  f.activate();
  f.selectSetting(1);
  f.typed(Sex::Men, Row::Pars, 0, "6");
  f.parLeft(Sex::Men);
  ASSERT_TRUE(f.save());
  EXPECT_TRUE(f.leave());
  EXPECT_EQ(run.fakes.feedback.questions.size(), 1u);
  f.activate();
  f.selectSetting(1);
  f.typed(Sex::Men, Row::Pars, 1, "6");
  f.parLeft(Sex::Men);
  // The first leave uses Cancel and stays; the second uses No and leaves without saving.
  run.fakes.feedback.answers = {Answer::Cancel, Answer::No};
  EXPECT_FALSE(f.leave());
  EXPECT_EQ(f.menPars[1], 6);  // still on screen
  EXPECT_TRUE(f.leave());
  // Three questions in all: Yes, then Cancel, then No. The leave right after a save asked none.
  EXPECT_EQ(run.fakes.feedback.questions.size(), 3u);
  readRecord(run.state.courseFile, 1, c);
  EXPECT_EQ(c.menPars[1], 5);
}

TEST(CourseForm, MaximumCourses) {
  test::Started run;
  run.useCourse(test::makeCourse());
  run.state.settings.maxCourses = 1;
  CourseForm f(run.state);
  f.activate();
  f.newName = "SECOND";
  // With maxCourses set to 1 and one course already saved, a new name cannot add a second.
  EXPECT_FALSE(f.save());
  EXPECT_EQ(run.fakes.feedback.messages.back().text, "Maximum Courses Exceeded");
  EXPECT_EQ(run.fakes.feedback.beeps, 1);
  EXPECT_EQ(run.state.courseFile.count(), 1);
}

}  // namespace
}  // namespace teebrook
