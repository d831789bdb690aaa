// listing, labels, handicap-report: the selection window's "&Continue" from the command line.
#include <charconv>

#include "app/cli_commands.h"
#include "listings/selection_form.h"

namespace teebrook::cli {
namespace {

// The players of --select: a position of the selection window's first list and its box.
struct Select {
  // 0 is a flight, 1 all players, 2 one player and 3 all flights, as parseSelect sets them; the
  // default is all players.
  int which = 1;
  std::string number;  // the flight, or the player's record number
};

// Only the words in allowed are accepted, so each command limits the choices it offers: flight:4
// gives {0, "4"}, and player:4 given to listing is a usage error naming flight:N|all|all-flights.
Select parseSelect(const std::string& value, const std::vector<std::string>& allowed) {
  const auto word = [&](const std::string& w) {
    return std::find(allowed.begin(), allowed.end(), w) != allowed.end();
  };
  // The text after the prefix must be a whole non-negative int with nothing left over; it is
  // returned as typed, so flight:07 keeps "07".
  const auto numberAfter = [&](std::size_t prefix) {
    const std::string n = value.substr(prefix);
    int v = 0;
    const auto r = std::from_chars(n.data(), n.data() + n.size(), v);
    if (n.empty() || r.ec != std::errc() || r.ptr != n.data() + n.size() || v < 0) {
      throw UsageError("--select " + value.substr(0, prefix) + " takes a whole number");
    }
    return n;
  };
  if (value == "all" && word("all")) return {1, {}};
  if (value == "all-flights" && word("all-flights")) return {3, {}};
  // rfind at position 0 is a prefix test, and 7 is the length of both "flight:" and "player:".
  if (value.rfind("flight:", 0) == 0 && word("flight:N")) return {0, numberAfter(7)};
  if (value.rfind("player:", 0) == 0 && word("player:N")) return {2, numberAfter(7)};
  std::string list;
  for (const auto& w : allowed) list += (list.empty() ? "" : "|") + w;
  throw UsageError("--select takes " + list);
}

// Opens the tournament and makes the choices in the window's order: what, which players, the channel.
// False when the program refused them (its message or "beep" is on stderr).
bool choose(Context& c, const std::string& file, SelectionForm& form, const std::string& mode, int what,
            const Select& select) {
  openForCommand(c, file);
  // With no players the command beeps and stops before the selection window is opened.
  if (countPlayers(c.state) == 0) {  // the main window's commands need players
    c.feedback.beep();
    return false;
  }
  // The order matters: the kind of report, then which players, then the box that goes with that
  // choice.
  form.open(mode);
  form.chooseWhat(what);
  form.chooseWhich(select.which);
  if (select.which == 0) form.flightText = select.number;
  // The player's text goes through playerNumber and is written back as decimal text.
  if (select.which == 2) form.playerText = std::to_string(playerNumber(c, select.number));
  return true;
}

int finish(Context& c, SelectionForm& form, const std::optional<std::string>& out) {
  CliChannel channel;
  // Warnings given before this point are not counted: only one raised by the run or by writing its
  // output turns the result into a refusal.
  const int warnings = c.feedback.warnings;
  // When the run is refused nothing is written.
  if (!form.continueOn(channel)) return kRefused;
  writeReport(c, channel, out);
  return c.feedback.warnings > warnings ? kRefused : kDone;
}

int listing(Context& c) {
  const Options o(c.args, {"--order", "--select", "--channel", "--out"}, {"--double"});
  if (o.positional().size() != 1 || !o.value("--order") || !o.value("--select")) {
    throw UsageError(
        "listing FILE --order alpha|handicap --select flight:N|all|all-flights [--double] "
        "[--channel printer|display] [--out PATH]");
  }
  // choice counts from 1, so alpha becomes 0 and handicap 1.
  const int order = choice("--order", *o.value("--order"), {"alpha", "handicap"}) - 1;
  const Select select = parseSelect(*o.value("--select"), {"flight:N", "all", "all-flights"});
  // Without --channel the printer is used.
  const bool display = displayChannel(o);
  SelectionForm form(c.state);
  if (!choose(c, o.positional()[0], form, "AL", order, select)) return kRefused;
  // The display choice and double spacing are set only after choose has made the selections.
  form.chooseDisplay(display);
  form.doubleSpace = o.has("--double");
  return finish(c, form, o.value("--out"));
}

int labels(Context& c) {
  const Options o(c.args, {"--kind", "--stock", "--select", "--out"}, {});
  if (o.positional().size() != 1 || !o.value("--kind") || !o.value("--stock") || !o.value("--select")) {
    throw UsageError(
        "labels FILE --kind mailing|handicap --stock 0..6 --select flight:N|all|all-flights|player:N [--out "
        "PATH]");
  }
  // Here the count is raised instead: mailing becomes 2 and handicap 3.
  const int kind = choice("--kind", *o.value("--kind"), {"mailing", "handicap"}) + 1;
  // --stock is required by the check above, so the value is present; 0 to 6 are accepted.
  const int stock = static_cast<int>(*o.integer("--stock", 0, 6));
  const Select select = parseSelect(*o.value("--select"), {"flight:N", "all", "all-flights", "player:N"});
  SelectionForm form(c.state);
  if (!choose(c, o.positional()[0], form, "AL", kind, select)) return kRefused;
  form.stock = stock;
  return finish(c, form, o.value("--out"));
}

int handicapReport(Context& c) {
  const Options o(c.args, {"--what", "--select", "--out"}, {});
  if (o.positional().size() != 1 || !o.value("--what") || !o.value("--select")) {
    throw UsageError(
        "handicap-report FILE --what summary|summary-stats|summary-scores|scores-stats|stats "
        "--select flight:N|all|player:N [--out PATH]");
  }
  // summary becomes 0 and stats 4; this report takes no all-flights choice.
  const int what = choice("--what", *o.value("--what"),
                          {"summary", "summary-stats", "summary-scores", "scores-stats", "stats"}) -
                   1;
  const Select select = parseSelect(*o.value("--select"), {"flight:N", "all", "player:N"});
  SelectionForm form(c.state);
  // The same form is opened in its "HAN" mode rather than "AL".
  if (!choose(c, o.positional()[0], form, "HAN", what, select)) return kRefused;
  return finish(c, form, o.value("--out"));
}

}  // namespace

void addListingCommands(std::map<std::string, Command>& commands) {
  commands["listing"] = listing;
  commands["labels"] = labels;
  commands["handicap-report"] = handicapReport;
}

}  // namespace teebrook::cli
