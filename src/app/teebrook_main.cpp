#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <clocale>
#include <cstdio>

#include "app/demo_league.h"
#include "data/state.h"
#include "data/system_services.h"
#include "data/utilities.h"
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
void restoreSession(QSettings& store, Resizer& resizer) {
  store.beginGroup(QStringLiteral("windows"));
  for (const QString& name : store.childKeys()) {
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
  store.setValue(QStringLiteral("lastTournament/") + QString::fromStdString(state.dataFolder.string()),
                 QString::fromStdString(state.tournamentPath));
}

// Opens a tournament as it was left: on the course its players store.
void openAsLeft(State& state, const std::string& name) {
  if (name.empty() || !isBareFileName(name) || !std::filesystem::exists(state.pathOf(name))) return;
  if (!openTournamentFile(state, name).ok) return;
  useStoredCourse(state);
  bldidx(state);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setWindowIcon(programIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("teebrook"));
  // Numbers in the data files and reports are written with a decimal point whatever the desktop's locale.
  std::setlocale(LC_NUMERIC, "C");
  std::optional<std::string> given;
  bool demo = false;
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QStringLiteral("--data") && i + 1 < args.size()) {
      given = args[++i].toStdString();
    } else if (args[i] == QStringLiteral("--demo")) {
      demo = true;
    } else {
      std::fprintf(stderr, "usage: teebrook [--data DIR] [--demo]\n");
      return 2;
    }
  }
  const std::filesystem::path base = dataFolderOf(given);
  std::filesystem::path folder = base;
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
  QSettings store;
  if (demo) {
    if (state.courseFile.count() == 0) {
      if (auto why = makeDemoLeague(state, DemoOptions{})) feedback.message(*why, "Attention", Icon::Warning);
    }
    // The demo starts with its league open.
    openAsLeft(state, kDemoTournament);
  } else {
    openAsLeft(state, store.value(QStringLiteral("lastTournament/") + QString::fromStdString(folder.string()))
                          .toString()
                          .toStdString());
  }

  Resizer resizer;
  restoreSession(store, resizer);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resizer.setZoom(openingZoom(*screen, MainWindow::kDesignHeight));
  MainWindow window(state, resizer);
  if (!demo) {
    // The demo league opens in a program of its own, on its own folder.
    window.setOpenDemo([&window, base] {
      const QStringList demoArgs = {QStringLiteral("--data"), QString::fromStdString(base.string()),
                                    QStringLiteral("--demo")};
      if (QProcess::startDetached(QCoreApplication::applicationFilePath(), demoArgs)) window.endit();
    });
  }
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { saveSession(store, resizer, state); });
  window.show();
  return QApplication::exec();
}
