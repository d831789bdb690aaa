#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <clocale>
#include <cstdio>

#include "app/demo_league.h"
#include "app/program_arguments.h"
#include "data/state.h"
#include "data/system_services.h"
#include "data/utilities.h"
#include "setup/tournament_files.h"
#include "ui/main_window.h"
#include "ui/toolkit/help_window.h"
#include "ui/toolkit/qt_feedback.h"
#include "ui/toolkit/qt_instance_lock.h"

using namespace teebrook;

int main(int argc, char** argv) {
  // --help and --version answer before any window system is needed.
  const std::vector<std::string> raw(argv + 1, argv + argc);
  for (const std::string& a : raw) {
    if (a == "--help") {
      std::fputs(helpText(programHelp()).c_str(), stdout);
      return 0;
    }
    if (a == "--manpage") {  // for the package: the manual page from the same help
      std::fputs(manPage(programHelp(), TEEBROOK_VERSION, TEEBROOK_DATE).c_str(), stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("teebrook %s\n", TEEBROOK_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationVersion(QStringLiteral(TEEBROOK_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.teebrook.Teebrook"));
  // Numbers in the data files and reports are written with a decimal point whatever the desktop's locale.
  std::setlocale(LC_NUMERIC, "C");
  std::vector<std::string> rest;  // the arguments Qt left for us
  const QStringList qargs = QApplication::arguments();
  for (qsizetype i = 1; i < qargs.size(); ++i) rest.push_back(qargs[i].toStdString());
  const ProgramArguments args = parseProgramArguments(rest, std::filesystem::current_path());
  if (!args.error.empty()) {
    std::fprintf(stderr, "teebrook: %s\n%s", args.error.c_str(), helpText(programHelp()).c_str());
    return 2;
  }
  std::filesystem::path folder = args.dataFolder.value_or(defaultDataFolder());
  const bool demo = args.demo;
  if (demo) folder /= "demo";

  QtFeedback feedback;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    feedback.message("Teebrook cannot use the data folder " + folder.string(), "Attention", Icon::Warning);
    return 1;
  }
  QtInstanceLock lock(folder);
  if (!lock.acquire()) {
    feedback.message("Program Already Activated!", "Attention", Icon::Warning);
    return 3;
  }
  QDir::setCurrent(QString::fromStdString(folder.string()));

  SystemClock clock;
  SeededRandom random;
  QtHelp help;
  State state(folder, Platform{feedback, clock, random, help});
  for (const std::string& note : opnfiles(state)) feedback.message(note, "Attention", Icon::Warning);
  if (demo) {
    if (state.courseFile.count() == 0) {
      if (auto why = makeDemoLeague(state, DemoOptions{})) feedback.message(*why, "Attention", Icon::Warning);
    }
    // The demo starts with its league open, on the course its players store.
    if (openTournamentFile(state, kDemoTournament).ok) {
      useStoredCourse(state);
      bldidx(state);
    }
  } else if (!args.tournament.empty()) {
    openTournamentAtStart(state, args.tournament);
  }

  Resizer resizer;
  MainWindow window(state, resizer);
  const QRect screen = window.screen()->availableGeometry();
  const Point at = cntrfrm(screen.width(), screen.height(), window.width(), window.height());
  window.move(screen.x() + at.x, screen.y() + at.y);
  window.show();
  return QApplication::exec();
}
