// The main window, the roster and the course window on a real X server (Xvfb, with a window manager
// where one is installed) at a laptop's and a large screen's size: they open at a size that suits
// the screen and fit on it, and their screenshots are kept in the build folder for a look.
// Usage: screenshots_tests WIDTHxHEIGHT
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/demo_league.h"
#include "data/system_services.h"
#include "players/roster_window.h"
#include "setup/course_window.h"
#include "support/fixtures.h"
#include "ui/main_window.h"
#include "ui/toolkit/form_scaler.h"

using namespace teebrook;

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
  if (!ok) {
    ++failures;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  }
}

// Starts a program; its process id, or -1.
pid_t spawn(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

// An X server of the test's own on a free display; its number, or -1 when none starts.
int startXvfb(const std::string& size, pid_t& pid) {
  for (int display = 90 + ::getpid() % 50; display < 250; ++display) {
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    if (::access(lock.c_str(), F_OK) == 0 || ::access(socket.c_str(), F_OK) == 0) continue;
    pid = spawn({"Xvfb", ":" + std::to_string(display), "-screen", "0", size + "x24", "-nolisten", "tcp",
                 "-dpi", "96"});
    for (int i = 0; i < 100; ++i) {
      if (::access(socket.c_str(), F_OK) == 0) return display;
      if (::waitpid(pid, nullptr, WNOHANG) == pid) break;  // it ended: the display was taken after all
      ::usleep(50000);
    }
    stop(pid);
    pid = -1;
  }
  return -1;
}

void shoot(QWidget* w, const QString& name) {
  QTest::qWait(400);  // the window manager's frame and the first paint
  QApplication::processEvents();
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  QDir().mkpath(QStringLiteral(TEEBROOK_SCREENSHOTS));
  const QString path = QStringLiteral(TEEBROOK_SCREENSHOTS "/%1.png").arg(name);
  check(screen.save(path), "saving " + path.toStdString());
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  check(room.contains(w->frameGeometry()) || room.contains(w->geometry()),
        name.toStdString() + " lies on the screen");
  // Captions whole and nothing on top of its neighbour, at the size it opened at.
  for (QLabel* label : w->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
        label->text().contains(QLatin1Char('\n')))
      continue;
    check(label->fontMetrics().horizontalAdvance(label->text()) <= label->width() + 1,
          name.toStdString() + ": caption cut short: " + label->text().toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string size = argc > 1 ? argv[1] : "1366x768";
  pid_t xvfb = -1, wm = -1;
  const int display = std::system("command -v Xvfb > /dev/null") == 0 ? startXvfb(size, xvfb) : -1;
  if (display < 0) {
    stop(xvfb);
    std::printf("SKIP: Xvfb cannot run here (scripts/setup installs xvfb)\n");
    return 0;
  }
  const std::string name = ":" + std::to_string(display);
  ::setenv("DISPLAY", name.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  wm = spawn({"openbox", "--sm-disable"});
  ::usleep(300000);

  {
    QApplication app(argc, argv);
    test::TempFolder folder;
    test::FakePlatform fakes;
    SeededRandom random(7);
    State state(folder.path(), Platform{fakes.feedback, fakes.clock, random, fakes.help});
    opnfiles(state);
    check(!makeDemoLeague(state, DemoOptions{}).has_value(), "the demo league is made");
    useStoredCourse(state);
    bldidx(state);

    Resizer resizer;
    const QScreen& screen = *QGuiApplication::primaryScreen();
    resizer.setZoom(openingZoom(screen, MainWindow::kDesignHeight));
    const QString tag = QString::fromStdString(size);

    MainWindow main(state, resizer);
    main.show();
    check(QTest::qWaitForWindowExposed(&main, 30000), "the main window shows");
    // On today's screens the main window takes about half the screen's height, or more.
    check(main.frameGeometry().height() >= screen.availableGeometry().height() * 45 / 100,
          "the main window takes about half the screen's height");
    shoot(&main, QStringLiteral("main-") + tag);

    main.runCommand(MainCommand::AddEditPlayers);
    RosterWindow* roster = main.rosterWindow();
    check(roster && QTest::qWaitForWindowExposed(roster, 30000), "the roster window shows");
    if (roster) {
      roster->open(" 1");  // on the first player, as from score entry
      shoot(roster, QStringLiteral("roster-") + tag);
      roster->close();
    }

    main.runCommand(MainCommand::CourseSettings);
    CourseWindow* course = main.courseWindow();
    check(course && QTest::qWaitForWindowExposed(course, 30000), "the course window shows");
    if (course) {
      auto* combo = course->findChild<QComboBox*>(QStringLiteral("Combo1"));
      if (combo && combo->count() > 0) {
        combo->setCurrentIndex(0);
        emit combo->activated(0);
      }
      shoot(course, QStringLiteral("course-") + tag);
      course->close();
    }
    main.hide();
  }
  stop(wm);
  stop(xvfb);
  std::printf("%s: %s, screenshots in %s\n", size.c_str(), failures ? "FAILED" : "passed",
              TEEBROOK_SCREENSHOTS);
  return failures ? 1 : 0;
}
