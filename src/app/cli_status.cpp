// status: competition status reversal, as the competition status window saves it.
#include <algorithm>
#include <sstream>

#include "app/cli_commands.h"
#include "players/competition_status.h"

namespace teebrook::cli {
namespace {

int status(Context& c) {
  // --reverse is the one flag, and it takes a value; there are no switches.
  const Options o(c.args, {"--reverse"}, {});
  const auto list = o.value("--reverse");
  // Exactly one file and a non-empty list are required; any other form is a usage error, which
  // exits with 2.
  if (o.positional().size() != 1 || !list || list->empty()) throw UsageError("status FILE --reverse N,...");
  // The file is opened first, so that playerNumber checks each item against this tournament's
  // records.
  openForCommand(c, o.positional()[0]);
  std::vector<int> records;
  std::stringstream items(*list);
  for (std::string item; std::getline(items, item, ',');) {
    const int n = playerNumber(c, item);
    // Each record may be listed only once: "3,5,3" fails at the second 3, before any status
    // changes.
    if (std::find(records.begin(), records.end(), n) != records.end())
      throw UsageError("record " + item + " is given twice");
    records.push_back(n);
  }
  std::string error;
  // Nothing is reversed until the whole list has parsed; a refusal carries the program's own
  // message and exits with 1.
  if (!reverseCompetitionStatus(c.state, records, error)) throw Refusal(error);
  return kDone;
}

}  // namespace

void addStatusCommands(std::map<std::string, Command>& commands) {
  commands["status"] = status;
}

}  // namespace teebrook::cli
