// stats, history and graph: the statistics window's Save, the score history window and its graph.
#include "app/cli_commands.h"
#include "data/data_files.h"
#include "players/history_graph.h"
#include "players/score_history.h"
#include "scoring/round_statistics.h"
#include "ui/toolkit/graph_painter.h"

namespace teebrook::cli {
namespace {

// The flags' order is also the order of the window's boxes: --fairways fills boxes[0], --greens
// boxes[1], --sand boxes[2] and --putts boxes[3].
int stats(Context& c) {
  const std::vector<std::string> flags = {"--fairways", "--greens", "--sand", "--putts"};
  const Options o(c.args, flags, {});
  bool any = false;
  // Once one flag is found, any stays true, so a command with only FILE and N fails the check
  // below.
  for (const auto& f : flags) any = any || o.value(f).has_value();
  if (o.positional().size() != 2 || !any)
    throw UsageError("stats FILE N [--fairways A] [--greens B] [--sand C] [--putts D] (at least one)");
  // The boxes take up to three digits.
  std::array<std::optional<long long>, 4> values;
  // Every given value is read against the range 0 to 999 before the tournament is opened; an
  // absent flag leaves its slot empty.
  for (std::size_t i = 0; i < flags.size(); ++i) values[i] = o.integer(flags[i], 0, 999);
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, o.positional()[1]);
  StatisticsForm form(c.state);
  // A player the window will not open is a refusal, and no box is written.
  if (!form.open(n)) return kRefused;
  // A flag not given leaves its box as the window shows it.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i]) form.boxes[i] = std::to_string(*values[i]);
  }
  return form.save() ? kDone : kRefused;
}

int history(Context& c) {
  const Options o(c.args, {"--row", "--score", "--putts"}, {"--remove"});
  // Any of these three means the command changes a row rather than listing the history.
  const bool editing = o.value("--score") || o.value("--putts") || o.has("--remove");
  const char* usage =
      "history FILE N | history FILE N --row R (--score S [--putts P] | --putts P | --remove)";
  // Three rules: exactly FILE and N; --row is given exactly when an edit flag is, so --row 2 alone
  // or --score 80 alone is a usage error; and --remove goes with neither --score nor --putts.
  if (o.positional().size() != 2 || editing != o.value("--row").has_value() ||
      (o.has("--remove") && (o.value("--score") || o.value("--putts")))) {
    throw UsageError(usage);
  }
  const auto row = o.integer("--row", 1, kHistory);
  // Score and putts are read in the range of a signed 16-bit number.
  const auto score = o.integer("--score", -32768, 32767);
  const auto putts = o.integer("--putts", -32768, 32767);
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, o.positional()[1]);
  HistoryForm form(c.state);
  if (!form.choose(n)) return kRefused;
  // Without --row the command only prints the player's history as JSON and changes nothing.
  if (!row) {
    c.out << historyJson(form.player, n);
    return kDone;
  }
  // As in the window: click the row, change its boxes (a removal empties the score box), Edit.
  form.clickRow(static_cast<int>(*row));
  // Only the boxes named by a flag are written here; the others keep whatever they hold after the
  // click, so --putts 30 alone writes only the putts box.
  if (o.has("--remove")) form.scoreBox.clear();
  if (score) form.scoreBox = std::to_string(*score);
  if (putts) form.puttsBox = std::to_string(*putts);
  switch (form.edit()) {
    case HistoryForm::EditResult::Changed:
    case HistoryForm::EditResult::Removed:
      return kDone;
    // A beep and a refusal both leave the switch and reach the refused result below.
    case HistoryForm::EditResult::Beep:
    case HistoryForm::EditResult::Refused:
      break;
  }
  return kRefused;
}

int graph(Context& c) {
  const Options o(c.args, {"--series", "--out"}, {});
  const auto out = o.value("--out");
  if (o.positional().size() != 2 || !out)
    throw UsageError("graph FILE N [--series 1..5] --out PATH.png|PATH.svg");
  if (!endsWith(*out, ".png") && !endsWith(*out, ".svg"))
    throw UsageError("--out takes a file name ending in .png or .svg");
  // Without --series the first series is drawn.
  const int series = static_cast<int>(o.integer("--series", 1, kSeriesCount).value_or(1));
  // The output path is checked against the data folder before the tournament is opened.
  if (auto why = outputRefusal(c.state.dataFolder, *out)) throw Refusal(*why);
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, o.positional()[1]);
  PlayerRecord p;
  if (!readRecord(c.state.tournamentFile, n, p)) throw Refusal("Select a Player");
  const GraphPlot plot = graphPlot(p, series);
  const QString title =
      QString::fromStdString(p.lastName.trimmed() + " " + p.firstName.trimmed() + " - " + plot.caption);
  // Kept as a named local so it lasts until the image has been written.
  const ScreenlessGui gui;
  std::string error;
  if (!writeGraphImage(*out, plot, title, error)) throw Refusal(error);
  return kDone;
}

}  // namespace

void addHistoryCommands(std::map<std::string, Command>& commands) {
  commands["stats"] = stats;
  commands["history"] = history;
  commands["graph"] = graph;
}

}  // namespace teebrook::cli
