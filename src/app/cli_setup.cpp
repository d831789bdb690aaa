// course add|edit|delete|list and tournament new|open|list|delete, as the course settings and
// tournament file windows do them.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/cli_commands.h"
#include "data/data_files.h"
#include "data/utilities.h"
#include "setup/course_form.h"
#include "setup/tournament_files.h"

namespace teebrook::cli {
namespace {

// Every course flag takes a value; course has no switches.
const std::vector<std::string> kCourseFlags = {"--men-pars",      "--men-si",      "--ladies-pars",
                                               "--ladies-si",     "--men-rating",  "--men-slope",
                                               "--ladies-rating", "--ladies-slope"};

// Unlike hole scores, an empty item is rejected here; each must be 0 to 99 and there must be
// exactly 18. For example 4,4,3,... gives the pars, and 0 means an empty box.
std::vector<int> eighteen(const std::string& flag, const std::string& list) {
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    const auto comma = list.find(',', start);
    const std::string v = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0 || n > 99) {
      throw UsageError(flag + " takes 18 comma-separated whole numbers from 0 to 99");
    }
    values.push_back(n);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (values.size() != 18) throw UsageError(flag + " takes 18 comma-separated whole numbers");
  return values;
}

// Types the flags' values into the form's boxes and leaves them, as a user would.
void typeCourse(CourseForm& f, const Options& o) {
  using Sex = CourseForm::Sex;
  // A flag not given changes nothing. Zero is typed as an empty box.
  const auto rows = [&](const char* flag, Sex sex, bool pars) {
    const auto v = o.value(flag);
    if (!v) return;
    const std::vector<int> values = eighteen(flag, *v);
    CourseTab& tab = f.tabs[static_cast<std::size_t>(sex)];
    for (std::size_t h = 0; h < 18; ++h) {
      const std::string text = values[h] ? std::to_string(values[h]) : "";
      // Each stroke index box is left as soon as it is typed, while the pars are left once after
      // all eighteen.
      if (pars) {
        tab.pars[h] = text;
      } else {
        tab.strokeIndexes[h] = text;
        f.strokeIndexLeft(sex, static_cast<int>(h));
      }
    }
    if (pars) f.parLeft(sex);
    // Any row typed marks the form as unsaved.
    f.unsaved = true;
  };
  // Pars are typed before stroke indexes for each sex, men first.
  rows("--men-pars", Sex::Men, true);
  rows("--men-si", Sex::Men, false);
  rows("--ladies-pars", Sex::Ladies, true);
  rows("--ladies-si", Sex::Ladies, false);
  const auto rating = [&](const char* ratingFlag, const char* slopeFlag, Sex sex) {
    CourseTab& tab = f.tabs[static_cast<std::size_t>(sex)];
    if (auto r = o.value(ratingFlag)) {
      double x = 0;
      // from_chars reads words such as inf and nan as doubles, so isfinite is checked along with
      // the range 0 to 999.
      const auto res = std::from_chars(r->data(), r->data() + r->size(), x);
      if (res.ec != std::errc() || res.ptr != r->data() + r->size() || !std::isfinite(x) || x < 0 ||
          x > 999) {
        throw UsageError(std::string(ratingFlag) + " takes a course rating such as 71.2");
      }
      // The rating is stored as typed, not reformatted, in slot 4 and the slope in slot 5.
      tab.ratings[4] = *r;
    }
    if (auto s = o.integer(slopeFlag, 0, 32767)) tab.ratings[5] = std::to_string(*s);
    // The rating box is left once when either flag of the pair was given.
    if (o.value(ratingFlag) || o.value(slopeFlag)) f.ratingLeft(sex);
  };
  rating("--men-rating", "--men-slope", Sex::Men);
  rating("--ladies-rating", "--ladies-slope", Sex::Ladies);
}

// Text that is not wholly a number is a usage error; a number outside 1 to the course count is
// refused, so 3 with two courses gives Select a Course.
int courseNumber(State& s, const std::string& text) {
  int n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size())
    throw UsageError("a course setting is given by record number");
  if (n < 1 || n > s.courseFile.count()) throw Refusal("Select a Course");
  return n;
}

int course(Context& c) {
  if (c.args.empty()) throw UsageError("course add NAME | edit N | delete N | list");
  const std::string verb = c.args[0];
  const Options o(std::vector<std::string>(c.args.begin() + 1, c.args.end()), kCourseFlags, {});
  CourseForm form(c.state);
  // Activated before the verb is looked at, list included.
  form.activate();
  if (verb == "list") {
    if (!o.positional().empty()) throw UsageError("course list");
    const auto courses = readAllRecords<CourseRecord>(c.state.courseFile);
    for (std::size_t i = 0; i < courses.size(); ++i)
      c.out << i + 1 << '\t' << courses[i].courseName.trimmed() << '\n';
    return kDone;
  }
  if (o.positional().size() != 1) throw UsageError("course " + verb + " takes one name or number");
  if (verb == "add") {
    // Bytes below 32 and 127 are rejected; the cast keeps bytes of 128 and up allowed.
    if (std::any_of(o.positional()[0].begin(), o.positional()[0].end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 32 || ch == 127; }))
      throw UsageError("a course name takes no control characters");
    form.newName = upperCase(o.positional()[0]);
    // An empty or all-space name is a usage error.
    if (form.newName.find_first_not_of(' ') == std::string::npos) throw UsageError("course add needs a name");
    // The name box is left before the course values are typed.
    form.nameLeft();
    typeCourse(form, o);
    if (!form.save()) return kRefused;
    // On save the course count is printed.
    c.out << c.state.courseFile.count() << '\n';
    return kDone;
  }
  const int n = courseNumber(c.state, o.positional()[0]);
  form.selectSetting(n);
  if (verb == "edit") {
    typeCourse(form, o);
    return form.save() ? kDone : kRefused;
  }
  if (verb == "delete") return form.deleteSetting() ? kDone : kRefused;
  // Reached for any verb other than list, add, edit and delete.
  throw UsageError("course add NAME | edit N | delete N | list");
}

int tournament(Context& c) {
  if (c.args.empty()) throw UsageError("tournament new NAME | open FILE | list | delete NAME");
  const std::string verb = c.args[0];
  const Options o(std::vector<std::string>(c.args.begin() + 1, c.args.end()), {"--course"}, {});
  if (verb == "list") {
    // list takes no file name and no --course.
    if (!o.positional().empty() || o.value("--course")) throw UsageError("tournament list");
    for (const std::string& f : listTournamentFiles(c.state)) c.out << f << '\n';
    return kDone;
  }
  if (o.positional().size() != 1) throw UsageError("tournament " + verb + " takes one file name");
  // The tournament file window opens only once a course setting exists.
  if (c.state.courseFile.count() == 0) throw Refusal("Enter Course Rating First");
  TournamentFileForm form(c.state);
  form.activate();
  const std::string& name = o.positional()[0];
  const auto chooseCourse = [&] {
    // Without --course no course is chosen here; a given number goes through courseNumber.
    if (auto n = o.value("--course")) form.chooseCourse(courseNumber(c.state, *n));
  };
  if (verb == "new") {
    // For new, the course is chosen before the name is typed; only an Opened result counts, and
    // the opened path is printed.
    chooseCourse();
    form.newName = name;
    if (form.continueOn() != TournamentFileForm::Result::Opened) return kRefused;
    c.out << c.state.tournamentPath << '\n';
    return kDone;
  }
  if (verb != "open" && verb != "delete")
    throw UsageError("tournament new NAME | open FILE | list | delete NAME");
  // --course goes with new and open only.
  if (o.value("--course") && verb == "delete") throw UsageError("tournament delete NAME");
  tournamentName(name);
  const auto file = findFileNoCase(c.state, name);
  // No matching file is refused before the form is touched.
  if (!file) throw Refusal("File Not Found!");
  if (auto why = tournamentFileRefusal(c.state.dataFolder, *file)) throw Refusal(*why);
  form.chooseFile(*file);
  if (verb == "delete") return form.deleteFile() ? kDone : kRefused;
  // The stored-course check applies only when --course is absent.
  if (!o.value("--course")) {
    // Without a course named, the players' stored course is attached; one that is gone is not
    // replaced by a guess, since every handicap would be recomputed on it.
    if (auto why = missingStoredCourse(c.state, *file)) throw Refusal(*why + " Name it with --course N.");
  }
  chooseCourse();
  return form.continueOn() == TournamentFileForm::Result::Opened ? kDone : kRefused;
}

}  // namespace

void addSetupCommands(std::map<std::string, Command>& commands) {
  commands["course"] = course;
  commands["tournament"] = tournament;
}

}  // namespace teebrook::cli
