#pragma once
// What every command of teebrook-cli shares: the started program, its output and its answers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/platform.h"
#include "data/state.h"
#include "results/report_output.h"

class QGuiApplication;

namespace teebrook::cli {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kUsage = 2;
inline constexpr int kLocked = 3;

// A usage error: exit 2 with the message.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The program refused: exit 1 with its own message.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Messages and questions go to stderr as the window would show them; a beep is reported as "beep".
// Questions are answered as the user who ran the command would: go ahead.
class CliFeedback final : public Feedback {
 public:
  explicit CliFeedback(std::ostream& err) : err_(err) {}
  void message(const std::string& text, const std::string& title, Icon icon) override {
    err_ << (text.empty() ? title : text) << '\n';
    if (icon == Icon::Warning) ++warnings;
  }
  // A question is printed and answered as the user who ran the command would: go ahead.
  Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon) override {
    const std::string question = text.empty() ? title : text;
    err_ << question << '\n';
    asked.push_back(question);
    if (const auto given = answers.find(question); given != answers.end()) return given->second;
    switch (buttons) {
      case Buttons::Ok:
      case Buttons::OkCancel:
        return Answer::Ok;
      case Buttons::RetryCancel:
        return Answer::Retry;
      default:
        return Answer::Yes;
    }
  }
  void beep() override { err_ << "beep\n"; }
  void busy(bool) override {}
  void tip(const std::string& text) override {
    if (!text.empty()) err_ << text << '\n';
  }

  // Answers that a command's flags give to particular questions, by their text.
  std::map<std::string, Answer> answers;
  // The questions asked, in order.
  std::vector<std::string> asked;
  // Warnings shown so far: a command that warned the user has failed.
  int warnings = 0;

 private:
  std::ostream& err_;
};

struct Context {
  State& state;
  std::ostream& out;
  std::ostream& err;
  CliFeedback& feedback;
  std::vector<std::string> args;  // after the command word(s)
};

using Command = std::function<int(Context&)>;

// The options of a command: flags with a value (--name VALUE) and switches (--name).
class Options {
 public:
  Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
          const std::vector<std::string>& switches);
  std::optional<std::string> value(const std::string& name) const;
  bool has(const std::string& name) const;
  const std::vector<std::string>& positional() const { return positional_; }
  // A whole number within the range, or a usage error naming the flag.
  std::optional<long long> integer(const std::string& name, long long lo, long long hi) const;

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> switches_;
  std::vector<std::string> positional_;
};

// A tournament file name given on the command line: a bare name inside the data folder.
std::string tournamentName(const std::string& name);

// Opens a tournament file as the program does after it was chosen: the current course is the one
// its first player stores, and the indexes are built in memory; nothing is written.
void openForCommand(Context& c, const std::string& name);

// A player's record number given on the command line; refused when the tournament has no such player.
int playerNumber(Context& c, const std::string& text);

// The position (from 1) of a flag's value among the words it takes; a usage error lists them.
int choice(const std::string& flag, const std::string& value, const std::vector<std::string>& words);

// --channel printer|display: true for the display grid, false for the printer (the default).
bool displayChannel(const Options& o);

// Keeps the grid and the printed document of a report for the command to write out.
class CliChannel final : public ReportChannel {
 public:
  void gridopen(std::shared_ptr<GridModel> grid) override { grid_ = std::move(grid); }
  void gridcell(int, int) override {}
  bool print(const PrinterDocument& document) override {
    document_ = document;
    printed_ = true;
    return true;
  }
  bool printOwned(PrinterDocument& document) override {
    document_ = std::move(document);
    printed_ = true;
    return true;
  }
  const GridModel* grid() const { return grid_.get(); }
  const PrinterDocument* document() const { return printed_ ? &document_ : nullptr; }

 private:
  std::shared_ptr<GridModel> grid_;
  PrinterDocument document_;
  bool printed_ = false;
};

// Writes what the report left on the channel to stdout or to the --out path: the printed document
// as text (PDF for a ".pdf" path), or the grid as text (CSV for a ".csv" path).
void writeReport(Context& c, const CliChannel& channel, const std::optional<std::string>& out);

// True when the name ends in tail (lower case), whatever the case of the name: ".pdf", ".csv".
bool endsWith(const std::string& s, const std::string& tail);

// Fonts, PDF pages and images need a Qt GUI application: this one runs without a screen, for as long
// as it lives, unless the program already has one.
class ScreenlessGui {
 public:
  ScreenlessGui();
  ~ScreenlessGui();
  ScreenlessGui(const ScreenlessGui&) = delete;
  ScreenlessGui& operator=(const ScreenlessGui&) = delete;

 private:
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace teebrook::cli
