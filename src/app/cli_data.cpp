// init, dump, settings set and demo.
#include <filesystem>

#include "app/cli_commands.h"
#include "app/demo_league.h"
#include "data/record_json.h"

namespace teebrook::cli {
namespace {

// Both the settings file and the course file must be writable; init, settings and demo call this
// before changing anything.
void requireWritable(State& s) {
  if (!s.settingsFile.writable() || !s.courseFile.writable()) {
    throw Refusal("Teebrook cannot write to the data folder " + s.dataFolder.string());
  }
}

// init does no more than the check: it succeeds when the data folder's files can be written.
int init(Context& c) {
  if (!c.args.empty()) throw UsageError("init takes no arguments");
  requireWritable(c.state);
  return kDone;
}

int dump(Context& c) {
  const auto& a = c.args;
  if (a.size() == 1 && a[0] == "settings") {
    c.out << toJson(c.state.settings);
  } else if (a.size() == 1 && a[0] == "courses") {
    c.out << toJson(readAllRecords<CourseRecord>(c.state.courseFile));
  } else if (a.size() == 2 && a[0] == "players") {
    const std::string name = tournamentName(a[1]);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(c.state.pathOf(name), ec)) throw Refusal("File Not Found: " + name);
    // The file is opened read-only, and the open's notes are printed before its success is
    // checked.
    const OpenResult opened = openTournamentFile(c.state, name, RecordFile::Mode::ReadOnly);
    for (const auto& note : opened.notes) c.err << note << '\n';
    if (!opened.ok) return kRefused;
    // A record at a time: the JSON of a full tournament is twice the size of its file.
    std::span<const std::uint8_t> bytes;
    if (!c.state.tournamentFile.view(bytes)) throw Refusal(c.state.tournamentFile.error());
    PlayersJson json(c.out);
    PlayerRecord p;
    // The view is walked in whole records of kPlayerLength bytes. A trailing piece shorter than a
    // record is skipped, so 2.5 records' worth of bytes yields two players.
    for (std::size_t at = 0; at + kPlayerLength <= bytes.size(); at += kPlayerLength) {
      decode(std::span<const std::uint8_t>(bytes).subspan(at, kPlayerLength), p);
      json.add(p);
    }
    json.finish();
  } else {
    throw UsageError("dump settings | dump courses | dump players FILE");
  }
  return kDone;
}

int settings(Context& c) {
  if (c.args.size() < 2 || c.args[0] != "set") throw UsageError("settings set FIELD=VALUE ...");
  // Fields are set on a copy, so one bad FIELD=VALUE leaves the stored settings untouched.
  SettingsRecord changed = c.state.settings;
  for (std::size_t i = 1; i < c.args.size(); ++i) {
    if (auto why = setSettingsField(changed, c.args[i])) throw UsageError(*why);
  }
  // The percentage and flight limit boxes take digits only.
  if (changed.menPercent < 0 || changed.ladiesPercent < 0)
    throw UsageError("menPercent and ladiesPercent take a whole number from 0 to 32767");
  for (Int limit : changed.flightLimits) {
    if (limit < 0) throw UsageError("flightLimits take whole numbers from 0 to 32767");
  }
  // Writability is checked only after the arguments are valid, so a usage error is reported first.
  requireWritable(c.state);
  c.state.settings = changed;
  // The settings in memory are already replaced when this write fails.
  if (!writeSettings(c.state)) throw Refusal(c.state.settingsFile.error());
  return kDone;
}

int demo(Context& c) {
  const Options o(c.args, {"--players", "--rounds"}, {});
  if (!o.positional().empty()) throw UsageError("demo [--players N] [--rounds R]");
  DemoOptions d;
  // Absent options keep the DemoOptions defaults; --players runs from 1 to kMaxPlayers and
  // --rounds from 0 to 999.
  if (auto n = o.integer("--players", 1, kMaxPlayers)) d.players = static_cast<int>(*n);
  if (auto r = o.integer("--rounds", 0, 999)) d.rounds = static_cast<int>(*r);
  requireWritable(c.state);
  if (auto why = makeDemoLeague(c.state, d)) throw Refusal(*why);
  return kDone;
}

}  // namespace

void addDataCommands(std::map<std::string, Command>& commands) {
  commands["init"] = init;
  commands["dump"] = dump;
  commands["settings"] = settings;
  commands["demo"] = demo;
}

}  // namespace teebrook::cli
