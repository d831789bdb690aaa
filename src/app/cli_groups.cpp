// group and grouplist: the groupings window's Sort, a placement or removal by hand, "&Clear All",
// and the group list with tee times.
#include "app/cli_commands.h"
#include "data/utilities.h"
#include "players/groupings_form.h"

namespace teebrook::cli {
namespace {

// The usage text given for any bad combination of group's options.
constexpr const char* kGroupUsage =
    "group FILE --method handicap|random|robin|multi-a|multi-d|mixed [--size 2|3|4] "
    "[--mode standard|man-lady] [--robin-size N] [--robin-round R] | --place N --group G | --remove N | "
    "--clear";

// The chosen position minus one is cast straight to GroupMethod, so this order must follow that
// enum's.
const std::vector<std::string> kMethodWords = {"handicap", "random", "robin", "multi-a", "multi-d", "mixed"};

// Sort, with the choices made in the window's order: method, mode, size, then the round robin's boxes.
int sortGroups(Context& c, const Options& o) {
  // Called only when --method is present, so the value exists.
  const int index = choice("--method", *o.value("--method"), kMethodWords) - 1;
  const auto method = static_cast<GroupMethod>(index);
  const bool manLady =
      choice("--mode", o.value("--mode").value_or("standard"), {"standard", "man-lady"}) == 2;
  const auto size = o.integer("--size", 2, 4);
  const bool robin = method == GroupMethod::RoundRobin;
  // Every option check comes before the file is opened, so a bad combination touches nothing.
  if (manLady && (robin || method == GroupMethod::MixedFlight))
    throw UsageError("the round robin and mixed flights are made in standard mode only");
  if (robin && size && *size != 2) throw UsageError("the round robin is played in pairs: --size 2");
  const auto robinSize = o.integer("--robin-size", 0, kMaxPlayers);
  const auto robinRound = o.integer("--robin-round", 0, kMaxPlayers);
  if (!robin && (robinSize || robinRound))
    throw UsageError("--robin-size and --robin-round are for --method robin");

  openForCommand(c, o.positional()[0]);
  GroupingsForm f(c.state);
  f.methodChosen(index);  // the round robin's size and round start from the first record
  f.modeChosen(manLady ? 1 : 0);
  if (size) f.groupSize = static_cast<int>(*size);
  // Each robin box is set as text, then its Left handler runs, as when the box is left.
  if (robinSize) {
    f.robinTotal = std::to_string(*robinSize);
    f.robinTotalLeft();
  }
  if (robinRound) {
    f.robinRound = std::to_string(*robinRound);
    f.robinRoundLeft();
  }
  GroupRequest r;
  r.method = method;
  // Size and the robin numbers are read back from the form, so whatever its handlers made of them
  // is what runs; the robin texts are parsed with val.
  r.size = f.groupSize;
  r.mode = manLady ? GroupMode::ManLady : GroupMode::Standard;
  r.robinSize = static_cast<int>(val(f.robinTotal));
  r.robinRound = static_cast<int>(val(f.robinRound));
  // A grouping that does not complete gives kRefused with no message here.
  return runGroupMethod(c.state, r).done ? kDone : kRefused;
}

int place(Context& c, const Options& o) {
  const auto group = o.integer("--group", 1, kMaxPlayers);
  if (!group) throw UsageError("group FILE --place N --group G");
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, *o.value("--place"));
  const int g = static_cast<int>(*group);
  // The group number is checked twice: 1 to kMaxPlayers by the option, then against the last group
  // shown for this player count.
  const int last = highestShownGroup(c.state.playerCount);
  if (g > last)
    throw Refusal("Group " + std::to_string(g) + " is past the last group, " + std::to_string(last) + ".");
  if (!readPlayer(c.state, n)) throw Refusal("Player " + std::to_string(n) + " could not be read.");
  // A positive groupSlot means the player already sits in a group.
  if (c.state.player.groupSlot > 0) {
    throw Refusal("Player " + std::to_string(n) + " is already in group " +
                  std::to_string(c.state.player.groupNumber) + ".");
  }
  // firstFreePosition gives 0 when the group has no free position.
  const int position = firstFreePosition(c.state, g);
  if (position == 0) throw Refusal("Group " + std::to_string(g) + " is full.");
  return placePlayer(c.state, n, g, position) ? kDone : kRefused;
}

int removeFromGroup(Context& c, const Options& o) {
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, *o.value("--remove"));
  if (!readPlayer(c.state, n)) throw Refusal("Player " + std::to_string(n) + " could not be read.");
  // A player in no group gets only a beep and kRefused, with no message.
  if (c.state.player.groupSlot <= 0) {
    c.feedback.beep();  // as a click on an empty position
    return kRefused;
  }
  return removePlayer(c.state, n) ? kDone : kRefused;
}

int group(Context& c) {
  const Options o(
      c.args,
      {"--method", "--size", "--mode", "--robin-size", "--robin-round", "--place", "--group", "--remove"},
      {"--clear"});
  // Exactly one of the four actions may be given; the bools add as 0 or 1.
  const bool sorting = o.value("--method").has_value(), placing = o.value("--place").has_value(),
             removing = o.value("--remove").has_value(), clearing = o.has("--clear");
  const bool sortFlags =
      o.value("--size") || o.value("--mode") || o.value("--robin-size") || o.value("--robin-round");
  // Sort options need --method and --group needs --place, whatever the count.
  if (o.positional().size() != 1 || sorting + placing + removing + clearing != 1 || (sortFlags && !sorting) ||
      (o.value("--group") && !placing)) {
    throw UsageError(kGroupUsage);
  }
  if (sorting) return sortGroups(c, o);
  if (placing) return place(c, o);
  if (removing) return removeFromGroup(c, o);
  // The only action left at this point is --clear.
  openForCommand(c, o.positional()[0]);
  GroupingsForm f(c.state);
  return f.clearAll() ? kDone : kRefused;
}

int grouplist(Context& c) {
  const Options o(c.args, {"--channel", "--out"}, {});
  if (o.positional().size() != 1) throw UsageError("grouplist FILE [--channel printer|display] [--out PATH]");
  // The channel choice is read before the file is opened.
  const bool display = displayChannel(o);
  openForCommand(c, o.positional()[0]);
  // teeTimeDefaults runs before the form is built.
  teeTimeDefaults(c.state.settings);  // as the window sets them when it opens
  GroupingsForm f(c.state);
  std::string tag;
  CliChannel channel;
  // The form writes into an in-memory channel, told it is the printer unless display was chosen;
  // writeReport then writes it out, to --out when given.
  if (!f.groupList(channel, !display, tag)) return kRefused;
  writeReport(c, channel, o.value("--out"));
  return kDone;
}

}  // namespace

void addGroupCommands(std::map<std::string, Command>& commands) {
  commands["group"] = group;
  commands["grouplist"] = grouplist;
}

}  // namespace teebrook::cli
