/*
 * Runs one teebrook-cli invocation. Leading global options (--help, --manpage, --version, --data,
 * --date, --seed) are read first, the next word picks a command from allCommands, and the rest of
 * the arguments reach that command through a Context. Before the command runs, the data folder is
 * created if needed, the instance lock is taken, and a State is built with a fixed or system clock
 * and a seeded random source. A UsageError or Refusal thrown by a command becomes kUsage or
 * kRefused. Afterwards, a recorded write failure or unwritable output also turns a success into
 * kRefused. Options, openForCommand, playerNumber and the other cli helpers here are what the
 * command files use to read their arguments and open a tournament.
 */
#include "app/cli.h"

#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/cli_commands.h"
#include "app/cli_support.h"
#include "app/cli_usage.h"
#include "data/data_files.h"
#include "data/file_io.h"
#include "data/system_services.h"
#include "data/utilities.h"
#include "ui/toolkit/qt_instance_lock.h"

namespace teebrook {
namespace cli {

// Any argument starting with "--" must be listed in valued or switches, else UsageError. A valued
// option takes the next argument whatever it looks like, so ["--players", "--rounds"] gives
// --players the value "--rounds". A repeated valued option keeps its last value.
Options::Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                 const std::vector<std::string>& switches) {
  const auto known = [](const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      positional_.push_back(a);
    } else if (known(valued, a)) {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      values_[a] = args[++i];
    } else if (known(switches, a)) {
      switches_.push_back(a);
    } else {
      throw UsageError("unknown option " + a);
    }
  }
}

std::optional<std::string> Options::value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Options::has(const std::string& name) const {
  return std::find(switches_.begin(), switches_.end(), name) != switches_.end();
}

// The whole text must parse and lie in lo..hi inclusive: "12x" fails because parsing stops before
// the x, and "0" fails when lo is 1. An absent option gives nullopt, not an error.
std::optional<long long> Options::integer(const std::string& name, long long lo, long long hi) const {
  const auto v = value(name);
  if (!v) return std::nullopt;
  long long x = 0;
  const auto r = std::from_chars(v->data(), v->data() + v->size(), x);
  if (r.ec != std::errc() || r.ptr != v->data() + v->size() || x < lo || x > hi) {
    throw UsageError(name + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return x;
}

std::string tournamentName(const std::string& name) {
  if (auto why = tournamentNameRefusal(name)) throw Refusal(*why);
  return name;
}

// The name and file checks and the existence test come before the open. The open's notes are
// printed even when it fails, and the stored course and indexes are loaded only after a successful
// open.
void openForCommand(Context& c, const std::string& name) {
  const std::string file = tournamentName(name);
  if (auto why = tournamentFileRefusal(c.state.dataFolder, file)) throw Refusal(*why);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(c.state.pathOf(file), ec)) throw Refusal("File Not Found: " + file);
  const OpenResult opened = openTournamentFile(c.state, file);
  for (const auto& note : opened.notes) c.err << note << '\n';
  if (!opened.ok) throw Refusal("The tournament file " + file + " could not be opened.");
  useStoredCourse(c.state);
  loadIndexes(c.state);
}

// Text that is not a number is a usage error, while a number outside 1 to the player count, such
// as 0, is a refusal.
int playerNumber(Context& c, const std::string& text) {
  int n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size())
    throw UsageError("a player is given by record number");
  if (n < 1 || n > countPlayers(c.state)) throw Refusal("Select a Player");
  return n;
}

// Only the end of s is lowercased, so tail must already be lower case: endsWith("A.TNT", ".tnt")
// is true but endsWith("a.tnt", ".TNT") is false.
bool endsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  std::string end = s.substr(s.size() - tail.size());
  for (char& ch : end) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return end == tail;
}

ScreenlessGui::ScreenlessGui() {
  if (QGuiApplication::instance()) return;
  // setenv with overwrite 0 leaves a platform the user chose in place.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QGuiApplication keeps argc by reference and uses argv for its lifetime, so both are static.
  static int argc = 1;
  static char name[] = "teebrook-cli";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<QGuiApplication>(argc, argv);
  // Set after the application is made, since constructing it sets the locale from the environment;
  // LC_NUMERIC "C" keeps the decimal point a period.
  std::setlocale(LC_NUMERIC, "C");
}

ScreenlessGui::~ScreenlessGui() = default;

}  // namespace cli

namespace {

// Years 1900 to 9999 only. February 29 needs a leap year, so it passes in 2000 and fails in 1900.
bool isRealDate(int y, int m, int d) {
  if (y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= (m == 2 && !leap ? 28 : kDays[m - 1]);
}

// Commands that only read: they run even where the data folder cannot be written.
bool onlyReads(const std::vector<std::string>& command) {
  const auto word = [&](std::size_t i) { return i < command.size() ? command[i] : std::string(); };
  const auto has = [&](const char* flag) {
    return std::find(command.begin(), command.end(), flag) != command.end();
  };
  const std::string first = word(0);
  if (first == "dump" || first == "listing" || first == "labels" || first == "handicap-report" ||
      first == "grouplist" || first == "graph")
    return true;
  // These three only read when their second word is list.
  if (first == "course" || first == "tournament" || first == "snapshots") return word(1) == "list";
  if (first == "report") return !has("--add-to-totals");
  if (first == "history") return !has("--row");
  return false;
}

// Exactly MM-DD-YYYY: 10 characters with dashes, then checked as a real date, so "02-30-2024"
// parses but is refused.
std::optional<Date> parseDate(const std::string& s) {
  int m = 0, d = 0, y = 0;
  char a = 0, b = 0;
  if (s.size() != 10 || std::sscanf(s.c_str(), "%2d%c%2d%c%4d", &m, &a, &d, &b, &y) != 5 || a != '-' ||
      b != '-') {
    return std::nullopt;
  }
  if (!isRealDate(y, m, d)) return std::nullopt;
  return Date{y, m, d};
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  using namespace cli;
  std::optional<std::string> dataDir;
  std::optional<Date> date;
  std::optional<std::uint32_t> seed;
  std::size_t i = 0;
  try {
    // Global options must come before the command word. The loop stops at the first argument
    // without a leading "--", leaving i on the command.
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
      const std::string& a = args[i];
      if (a == "--help") {
        out << helpText(cliHelp());
        return kDone;
      }
      if (a == "--manpage") {  // for the package: the manual page from the same help
        out << manPage(cliHelp(), TEEBROOK_VERSION, TEEBROOK_DATE);
        return kDone;
      }
      if (a == "--version") {
        out << "teebrook-cli " << TEEBROOK_VERSION << '\n';
        return kDone;
      }
      // Every other global option takes a value, so one given last is a usage error.
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--data") {
        dataDir = v;
      } else if (a == "--date") {
        date = parseDate(v);
        if (!date) throw UsageError("--date takes a date as MM-DD-YYYY");
      } else if (a == "--seed") {
        std::uint32_t s = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), s);
        if (r.ec != std::errc() || r.ptr != v.data() + v.size())
          throw UsageError("--seed takes a whole number");
        seed = s;
      } else {
        throw UsageError("unknown option " + a);
      }
    }
    if (i >= args.size()) throw UsageError("no command given");
  } catch (const UsageError& e) {
    err << "teebrook-cli: " << e.what() << '\n' << kUsageLine;
    return kUsage;
  }

  const auto commands = allCommands();
  const auto command = commands.find(args[i]);
  if (command == commands.end()) {
    err << "teebrook-cli: unknown command " << args[i] << '\n' << kUsageLine;
    return kUsage;
  }

  const std::filesystem::path folder = dataDir ? std::filesystem::path(*dataDir) : defaultDataFolder();
  std::error_code ec;
  // A failure to create the folder is ignored here; the is_directory test decides.
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    err << "Teebrook cannot use the data folder " << folder.string() << '\n';
    return kRefused;
  }
  QtInstanceLock lock(folder);
  // words keeps the command word itself, since onlyReads looks at it first.
  const std::vector<std::string> words(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  switch (lock.take()) {
    case QtInstanceLock::Outcome::Acquired:
      break;
    case QtInstanceLock::Outcome::HeldByAnother:
      err << "Program Already Activated!\n";
      return kLocked;
    case QtInstanceLock::Outcome::FolderReadOnly:
      // Nothing can change there, so a command that only reads needs no lock.
      if (!onlyReads(words)) {
        err << "Teebrook cannot write to the data folder " << folder.string() << " (" << lock.reason()
            << "); nothing can be saved there.\n";
        return kRefused;
      }
      err << "The data folder " << folder.string() << " cannot be written (" << lock.reason()
          << "); the command only reads it.\n";
      break;
  }
  for (const std::string& note : lock.notes()) err << note << '\n';

  CliFeedback feedback(err);
  SystemClock systemClock;
  // Built even without --date, but chosen below only when a date was given.
  FixedClock fixedClock(date.value_or(Date{}));
  SeededRandom random(seed);
  NoHelp help;
  State state(folder, Platform{feedback, date ? static_cast<Clock&>(fixedClock) : systemClock, random, help});
  for (const std::string& note : opnfiles(state)) err << note << '\n';

  // The command receives only the arguments after its own word.
  Context ctx{state, out, err, feedback,
              std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end())};
  int status = kDone;
  // Failures are cleared before the command so firstFailure reports only this command's writes.
  fileio::clearFailures();
  try {
    status = command->second(ctx);
  } catch (const UsageError& e) {
    err << "teebrook-cli: " << e.what() << '\n';
    status = kUsage;
  } catch (const Refusal& e) {
    // A refusal with empty text sets the status without printing anything.
    if (*e.what() != '\0') err << e.what() << '\n';
    status = kRefused;
  }
  shutdn(state);
  // A write that failed, even one the command passed over, means the command did not do its work.
  if (const auto failed = fileio::firstFailure(); failed && status == kDone) {
    err << failed->c_str() << '\n';
    status = kRefused;
  }
  // Output that did not reach its end (a full disk, a closed pipe) is a failure, not a success.
  out.flush();
  if (!out) {
    // When errno is zero the message falls back to EIO.
    err << "teebrook-cli: the output could not be written: " << std::strerror(errno ? errno : EIO) << '\n';
    return kRefused;
  }
  return status;
}

}  // namespace teebrook
