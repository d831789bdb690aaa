/*
 * Starts the desktop program. --help, --manpage and --version are answered before Qt is set up.
 * The remaining arguments are parsed to choose the data folder, which is created and locked
 * against a second copy. A State is built over the platform services, its files are opened, and a
 * tournament is chosen to open: the demo league, the one named on the command line, or the one
 * last open on this folder. Window placements and the last tournament are read from QSettings at
 * start and written back when the application is about to quit.
 */
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <clocale>
#include <cstdio>

#include "app/demo_league.h"
#include "app/program_arguments.h"
#include "data/state.h"
#include "data/system_services.h"
#include "data/utilities.h"
#include "setup/tournament_files.h"
#include "ui/main_window.h"
#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/help_window.h"
#include "ui/toolkit/program_icon.h"
#include "ui/toolkit/qt_feedback.h"
#include "ui/toolkit/qt_instance_lock.h"

using namespace teebrook;

namespace {

// What the program keeps between runs outside the data files, in the platform's settings store:
// where each window was, and the tournament last open on each data folder.
void restoreWindows(QSettings& store, Resizer& resizer) {
  store.beginGroup(QStringLiteral("windows"));
  for (const QString& name : store.childKeys()) {
    // Each value is "left,top,width,height"; entries that don't split into four parts are skipped,
    // and parts that aren't numbers read as 0.
    const QStringList v = store.value(name).toString().split(QLatin1Char(','));
    if (v.size() != 4) continue;
    resizer.setPlacement(name.toStdString(), {v[0].toLong(), v[1].toLong(), v[2].toLong(), v[3].toLong()});
  }
  store.endGroup();
}

void saveSession(QSettings& store, const Resizer& resizer, const State& state) {
  store.beginGroup(QStringLiteral("windows"));
  for (const auto& [name, p] : resizer.placements()) {
    store.setValue(QString::fromStdString(name),
                   QStringLiteral("%1,%2,%3,%4").arg(p.left).arg(p.top).arg(p.width).arg(p.height));
  }
  store.endGroup();
  // The key holds the data folder's full path, so each data folder remembers its own last
  // tournament.
  store.setValue(QStringLiteral("lastTournament/") + QString::fromStdString(state.dataFolder.string()),
                 QString::fromStdString(state.tournamentPath));
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before any window system is needed.
  const std::vector<std::string> raw(argv + 1, argv + argc);
  // Every argument is checked, so --help works even after an invalid option; whichever of the
  // three comes first decides.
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
  QApplication::setOrganizationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setWindowIcon(programIcon());
  QApplication::setApplicationVersion(QStringLiteral(TEEBROOK_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.teebrook.Teebrook"));
  // Numbers in the data files and reports are written with a decimal point whatever the desktop's locale.
  std::setlocale(LC_NUMERIC, "C");
  std::vector<std::string> rest;  // the arguments Qt left for us
  const QStringList qargs = QApplication::arguments();
  // Starting at 1 skips the program's own name.
  for (qsizetype i = 1; i < qargs.size(); ++i) rest.push_back(qargs[i].toStdString());
  const ProgramArguments args = parseProgramArguments(rest, std::filesystem::current_path());
  if (!args.error.empty()) {
    std::fprintf(stderr, "teebrook: %s\n%s", args.error.c_str(), helpText(programHelp()).c_str());
    // Exit codes: 2 for a usage error, 1 when the data folder can't be used, 3 when another copy
    // holds the lock.
    return 2;
  }
  // With --demo the data lives in demo/ under the given or default folder.
  std::filesystem::path folder = args.dataFolder.value_or(defaultDataFolder());
  const bool demo = args.demo;
  if (demo) folder /= "demo";

  QtFeedback feedback;
  std::error_code ec;
  // An error from creating the folder is ignored; the is_directory test below decides whether the
  // folder can be used.
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    feedback.message("Teebrook cannot use the data folder " + folder.string(), "Attention", Icon::Warning);
    return 1;
  }
  // The lock is taken before any data file is opened, so a second copy stops before touching the
  // files.
  QtInstanceLock lock(folder);
  switch (lock.take()) {
    case QtInstanceLock::Outcome::Acquired:
      break;
    case QtInstanceLock::Outcome::HeldByAnother:
      feedback.message("Program Already Activated!", "Attention", Icon::Warning);
      return 3;
    case QtInstanceLock::Outcome::FolderReadOnly:
      feedback.message("Teebrook cannot write to the data folder " + folder.string() + " (" + lock.reason() +
                           "); nothing could be saved there.",
                       "Attention", Icon::Warning);
      return 1;
  }
  for (const std::string& note : lock.notes()) feedback.message(note, "Attention", Icon::Warning);
  QDir::setCurrent(QString::fromStdString(folder.string()));

  SystemClock clock;
  SeededRandom random;
  QtHelp help;
  State state(folder, Platform{feedback, clock, random, help});
  for (const std::string& note : opnfiles(state)) feedback.message(note, "Attention", Icon::Warning);
  QSettings store;
  if (demo) {
    // The league is generated only when the course file has no records; makeDemoLeague also
    // refuses a folder that already holds course settings or the demo tournament.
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
  } else {
    // After the first time, the tournament last open on this data folder.
    const std::string last =
        store.value(QStringLiteral("lastTournament/") + QString::fromStdString(folder.string()))
            .toString()
            .toStdString();
    // A stored value with a folder part, or naming a file no longer in the folder, is ignored, and
    // the program starts with no tournament open.
    if (!last.empty() && isBareFileName(last) && std::filesystem::exists(state.pathOf(last)))
      openTournamentAtStart(state, last);
  }

  Resizer resizer;
  restoreWindows(store, resizer);
  // Without a primary screen the resizer keeps its default zoom.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resizer.setZoom(openingZoom(*screen, MainWindow::kDesignHeight));
  MainWindow window(state, resizer);
  if (!demo) {
    // The demo league opens in a program of its own, on its own folder.
    const std::filesystem::path base = args.dataFolder.value_or(defaultDataFolder());
    window.setOpenDemo([&window, base] {
      const QStringList demoArgs = {QStringLiteral("--data"), QString::fromStdString(base.string()),
                                    QStringLiteral("--demo")};
      // This window ends only when the new process actually started; the reference to window stays
      // valid because main's frame outlives exec().
      if (QProcess::startDetached(QCoreApplication::applicationFilePath(), demoArgs)) window.endit();
    });
  }
  // The lambda captures locals by reference; they live until main returns, which is after
  // aboutToQuit.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { saveSession(store, resizer, state); });
  window.show();
  return QApplication::exec();
}
