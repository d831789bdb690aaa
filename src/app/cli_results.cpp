// report: runs the report that the results window's "&Continue" would run for the given choices.
#include <algorithm>

#include "app/cli_commands.h"
#include "data/data_files.h"
#include "results/results_run.h"
#include "results/round_robin.h"

namespace teebrook::cli {
namespace {

int report(Context& c) {
  const Options o(c.args,
                  {"--competition", "--sort", "--grouping", "--flight", "--highlight", "--channel", "--out"},
                  {"--add-to-totals", "--again"});
  // Round Robin reads no flight, and its sort is the window's first one unless given.
  const bool robin = o.value("--competition") == "robin";
  if (o.positional().size() != 1 || !o.value("--competition") || (!o.value("--sort") && !robin) ||
      !o.value("--grouping") || (!o.value("--flight") && !robin)) {
    throw UsageError(
        "report FILE --competition C --sort gross|net|gross-net --grouping individual|group|multi --flight "
        "total|all|N [--highlight N] [--add-to-totals [--again]] [--channel printer|display] [--out PATH]");
  }
  const int competition = choice("--competition", *o.value("--competition"),
                                 {"standard", "callaway", "skins", "quota", "hidden", "bestball", "robin"});
  const int sort = choice("--sort", o.value("--sort").value_or("gross"), {"gross", "net", "gross-net"});
  const int grouping = choice("--grouping", *o.value("--grouping"), {"individual", "group", "multi"});
  const std::string flight = o.value("--flight").value_or("total");
  int flightCounter = 0;
  if (flight == "total") {
    flightCounter = 0;
  } else if (flight == "all") {
    flightCounter = 1;
  } else {
    const Options one({"--flight", flight}, {"--flight"}, {});
    flightCounter = static_cast<int>(*one.integer("--flight", 1, 299)) + 1;
  }
  const auto highlight = o.integer("--highlight", 0, 7);
  const bool display = displayChannel(o);

  // A path that would overwrite a data file is refused before anything runs.
  if (const auto out = o.value("--out")) {
    if (auto why = outputRefusal(c.state.dataFolder, *out)) throw Refusal(*why);
  }
  openForCommand(c, o.positional()[0]);
  ResultsSelection sel(c.state);
  sel.load();
  // The choices are made as in the window, in its order; a refused step is a refusal here.
  sel.spinval(competition);
  if (!sel.spinval2(sort) || !sel.spinval3(grouping)) return kRefused;
  c.state.results.flight = flightCounter;
  if (highlight) sel.highlight = static_cast<int>(*highlight);
  sel.addToTotals = o.has("--add-to-totals");
  sel.display = display;

  // A round robin's points are added to the totals once: adding them again takes --again.
  const bool again = o.has("--again");
  if (again) c.feedback.answers[kTotalsAlreadyUpdated] = Answer::No;
  CliChannel channel;
  const int warnings = c.feedback.warnings;
  if (!runResults(c.state, channel, sel)) {
    c.err << "no report for these choices\n";
    return kDone;
  }
  const auto& asked = c.feedback.asked;
  if (!again && std::find(asked.begin(), asked.end(), kTotalsAlreadyUpdated) != asked.end()) {
    c.err << "The points of this round were added already; --again adds them once more.\n";
    return kRefused;
  }
  writeReport(c, channel, o.value("--out"));
  // A report that warned (its points could not be saved, an error ended it) has failed.
  return c.feedback.warnings > warnings ? kRefused : kDone;
}

}  // namespace

void addResultsCommands(std::map<std::string, Command>& commands) {
  commands["report"] = report;
}

}  // namespace teebrook::cli
