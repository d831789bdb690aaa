// player add|edit|delete, import players and flights, as the roster window does them.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/cli_commands.h"
#include "data/utilities.h"
#include "players/player_import.h"
#include "players/roster_form.h"

namespace teebrook::cli {
namespace {

// Turns each field name into its flag, for example last into --last.
std::vector<std::string> flagsOf(const std::vector<std::string>& fields) {
  std::vector<std::string> out;
  for (const auto& f : fields) out.push_back("--" + f);
  return out;
}

// Types the given fields into the boxes in the window's order, leaving each box as a user would.
void typeFields(RosterForm& f, const std::map<std::string, std::string>& v) {
  const auto has = [&](const char* k) { return v.count(k) > 0; };
  if (has("last")) f.boxes.lastName = v.at("last");
  if (has("first")) f.boxes.firstName = v.at("first");
  // Only the exact word lady chooses 1; any other text chooses 0.
  if (has("sex")) f.boxes.sex = v.at("sex") == "lady" ? 1 : 0;
  if (has("index")) {
    f.boxes.index = v.at("index");
    // Index and handicap are each left right after being typed, in the window's order, so the form
    // reacts to the index before the handicap is typed.
    f.indexLeft();
  }
  if (has("handicap")) {
    f.boxes.handicap = v.at("handicap");
    f.handicapLeft();
  }
  if (has("flight")) f.boxes.flight = v.at("flight");
  // Only yes marks the player as competing.
  if (has("competing")) f.boxes.inCompetition = v.at("competing") == "yes";
  if (has("street")) f.boxes.street = v.at("street");
  if (has("city")) f.boxes.city = v.at("city");
  if (has("zip")) f.boxes.zip = v.at("zip");
  if (has("phone")) f.boxes.phone = v.at("phone");
  if (has("home-course")) f.boxes.homeCourse = v.at("home-course");
  // Set even when no field was given.
  f.changed = true;
}

// Each given field is checked before it is kept; the first bad one ends the command with its
// reason.
std::map<std::string, std::string> fieldValues(const Options& o) {
  std::map<std::string, std::string> v;
  for (const auto& field : playerFieldNames()) {
    if (auto x = o.value("--" + field)) {
      if (auto why = checkPlayerField(field, *x)) throw UsageError(*why);
      v[field] = *x;
    }
  }
  return v;
}

int player(Context& c) {
  if (c.args.empty()) throw UsageError("player add FILE | edit FILE N | delete FILE N [player flags]");
  const std::string verb = c.args[0];
  // Every player field is a value flag for every verb, and the fields are checked before the
  // positional count or the file.
  const Options o(std::vector<std::string>(c.args.begin() + 1, c.args.end()), flagsOf(playerFieldNames()),
                  {});
  const auto values = fieldValues(o);
  const auto& pos = o.positional();
  // add takes only FILE; every other verb, known or not, takes FILE and N.
  if (pos.size() != (verb == "add" ? 1u : 2u))
    throw UsageError("player " + verb + " takes FILE" + (verb == "add" ? "" : " N"));
  openForCommand(c, pos[0]);
  RosterForm f(c.state);
  f.open("");
  if (verb == "add") {
    typeFields(f, values);
    if (!f.add()) return kRefused;
    // On success the player count after the add is printed.
    c.out << countPlayers(c.state) << '\n';
    return kDone;
  }
  const int n = playerNumber(c, pos[1]);
  if (!f.selectPlayer(n)) throw Refusal("Select a Player");
  if (verb == "edit") {
    typeFields(f, values);
    return f.edit() ? kDone : kRefused;
  }
  if (verb == "delete") {
    // delete takes no fields; any given one is a usage error.
    if (!values.empty()) throw UsageError("player delete FILE N");
    return f.deletePlayer() ? kDone : kRefused;
  }
  // Reached only for a verb other than add, edit and delete.
  throw UsageError("player add FILE | edit FILE N | delete FILE N");
}

int importPlayers(Context& c) {
  // The arguments are the word players, the tournament and the CSV path.
  if (c.args.size() != 3 || c.args[0] != "players") throw UsageError("import players FILE CSV");
  std::ifstream in(c.args[2], std::ios::binary);
  if (!in) throw Refusal("cannot read " + c.args[2]);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // bad covers a read that failed after the file opened.
  if (in.bad()) throw Refusal("cannot read " + c.args[2]);
  const PlayerCsv csv = readPlayerCsv(text);
  // The reader's empty-file message is replaced by one naming the path.
  if (csv.error) throw Refusal(*csv.error == "the file is empty" ? c.args[2] + " is empty" : *csv.error);
  // The CSV is read and parsed before the tournament is opened, so a bad CSV fails first.
  openForCommand(c, c.args[1]);
  // Rows the reader refused are reported, but the accepted rows still go in; the exit result is
  // then a refusal.
  for (const std::string& why : csv.refusals) c.err << why << '\n';
  RosterForm f(c.state);
  f.open("");
  std::vector<PlayerRecord> accepted;
  for (const auto& values : csv.rows) {
    // Emptying the boxes for each row keeps a value from one row from carrying into the next.
    f.boxes = PlayerBoxes{};
    typeFields(f, values);
    accepted.push_back(f.newRecord());
  }
  // All the rows go in together, or none does.
  if (!appendPlayers(c.state, accepted))
    throw Refusal("The players could not be added: " + c.state.tournamentFile.error());
  c.out << accepted.size() << " players added\n";
  return csv.refusals.empty() ? kDone : kRefused;
}

int flights(Context& c) {
  const Options o(c.args, {"--auto", "--limits"}, {"--manual"});
  // Exactly one of the three modes must be given.
  const int modes = (o.value("--auto") ? 1 : 0) + (o.value("--limits") ? 1 : 0) + (o.has("--manual") ? 1 : 0);
  if (o.positional().size() != 1 || modes != 1)
    throw UsageError("flights FILE --auto N | --manual | --limits L1,...,L9");
  const auto count = o.integer("--auto", 1, 9);
  std::array<std::string, 9> limits;
  if (auto l = o.value("--limits")) {
    std::stringstream ss(*l);
    std::string item;
    std::size_t i = 0;
    while (std::getline(ss, item, ',')) {
      // Each item may be empty or up to five digits no greater than 32767; the size check comes
      // first so stoi never overflows. For example 10,20,,30 fills limits 0 to 3 with "10", "20",
      // "" and "30", and the rest stay empty.
      if (i >= 9 || (!item.empty() && (item.find_first_not_of("0123456789") != std::string::npos ||
                                       item.size() > 5 || std::stoi(item) > 32767))) {
        throw UsageError("--limits takes up to nine whole numbers from 0 to 32767, comma-separated");
      }
      limits[i++] = item;
    }
  }
  openForCommand(c, o.positional()[0]);
  RosterForm f(c.state);
  f.open("");
  if (count) {
    f.flightCount = static_cast<int>(*count);
    return f.autoSet() ? kDone : kRefused;
  }
  if (o.has("--manual")) return f.manual() ? kDone : kRefused;
  f.limits = limits;
  f.limitsLeft();
  // The limits path returns done whatever limitsLeft does.
  return kDone;
}

}  // namespace

void addPlayerCommands(std::map<std::string, Command>& commands) {
  commands["player"] = player;
  commands["import"] = importPlayers;
  commands["flights"] = flights;
}

}  // namespace teebrook::cli
