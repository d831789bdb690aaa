// Every command of teebrook-cli as a user runs it, on the demo league of 1,000 and 32,767 players:
// the whole operation, from opening the data folder to the last byte written. A command that changes
// the tournament gets the league as it was before each run. The peak memory of each command is
// measured once per size by running teebrook-cli itself.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <streambuf>

#include "app/cli.h"
#include "app/cli_support.h"
#include "app/demo_league.h"
#include "league_fixture.h"

namespace teebrook::bench {
namespace {

namespace fs = std::filesystem;

// Output nobody reads, as fast as output can be.
class Discard final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::vector<char> fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void putBytes(const fs::path& p, const std::vector<char>& bytes, std::size_t size) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(size));
}

// The league's files as generated, to be put back before a command that changes them.
struct Pristine {
  fs::path folder;
  std::vector<char> tournament, settings;
  int scored = 0;  // a player in the middle who has a score
};

Pristine& pristine(int players) {
  static std::map<int, Pristine> kept;
  Pristine& p = kept[players];
  if (p.folder.empty()) {
    p.folder = league(players).folder;
    p.tournament = fileBytes(p.folder / kDemoTournament);
    p.settings = fileBytes(p.folder / kSettingsFile);
    fs::create_directories(p.folder / "usb");
    const std::vector<PlayerRecord> all = readAndDecode(p.folder / kDemoTournament);
    for (std::size_t i = all.size() / 2; i < all.size() && p.scored == 0; ++i) {
      if (all[i].grossTotal > 0) p.scored = static_cast<int>(i) + 1;
    }
    // A CSV of twenty new players for the import.
    std::ofstream csv(p.folder / "new.csv");
    csv << "last,first,index,sex,competing\n";
    for (int i = 0; i < 20; ++i) csv << "NEWCOMER,PLAYER " << char('A' + i) << ",12.4,man,yes\n";
  }
  return p;
}

// Puts the league back; room is the number of records left free at the end (for new players).
void restore(const Pristine& p, int room) {
  const std::size_t keep = p.tournament.size() - static_cast<std::size_t>(std::max(0, room)) * kPlayerLength;
  putBytes(p.folder / kDemoTournament, p.tournament, keep);
  putBytes(p.folder / kSettingsFile, p.settings, p.settings.size());
}

struct Operation {
  const char* name;
  // "FILE" is the league's tournament file, "N" a player in the middle, "SCORED" one with a score,
  // "TENTH" every tenth player,
  // "DIR" a backup folder, "OUT.ext" an output file beside the data folder.
  std::vector<std::string> args;
  double target = 3;   // at most this many floors at 32,767 players
  bool writes = true;  // the league is put back before each run
  int room = 0;        // records left free for players that are added
};

std::vector<std::string> commandLine(const Operation& op, const Pristine& p, int players) {
  std::vector<std::string> args = {"--data", p.folder.string(), "--date", "06-13-2026", "--seed", "7"};
  for (const std::string& a : op.args) {
    if (a == "FILE") {
      args.push_back(kDemoTournament);
    } else if (a == "SCORED") {
      args.push_back(std::to_string(p.scored));
    } else if (a == "N") {
      args.push_back(std::to_string(players / 2));
    } else if (a == "TENTH") {
      std::string list;
      for (int n = 1; n <= players; n += 10) list += (list.empty() ? "" : ",") + std::to_string(n);
      args.push_back(list);
    } else if (a == "DIR") {
      args.push_back((p.folder / "usb").string());
    } else if (a.rfind("OUT", 0) == 0) {
      args.push_back((p.folder.parent_path() / (p.folder.filename().string() + a.substr(3))).string());
    } else {
      args.push_back(a);
    }
  }
  return args;
}

void runOperation(benchmark::State& st, const Operation& op) {
  const int players = static_cast<int>(st.range(0));
  const Pristine& p = pristine(players);
  const std::vector<std::string> args = commandLine(op, p, players);
  std::ostringstream err;
  Discard sink;
  std::ostream out(&sink);
  for (auto _ : st) {
    if (op.writes) {
      st.PauseTiming();
      restore(p, op.room);
      err.str({});
      st.ResumeTiming();
    }
    if (runCli(args, out, err) != 0) {
      st.SkipWithError(("failed: " + err.str()).c_str());
      break;
    }
  }
  static std::map<std::pair<std::string, int>, double> peaks;
  double& peak = peaks[{op.name, players}];
  if (peak == 0) {
    restore(p, op.room);
    std::vector<std::string> command = {TEEBROOK_CLI_PATH};
    command.insert(command.end(), args.begin(), args.end());
    peak = peakMegabytes(command);
  }
  st.counters["peak_MB"] = peak;
  st.counters["file_MB"] = static_cast<double>(p.tournament.size()) / (1 << 20);
  restore(p, 0);
  // The output files lie beside the league's folder, which goes when the program ends: they go now.
  for (const std::string& a : op.args) {
    std::error_code ignored;
    if (a.rfind("OUT", 0) == 0) fs::remove(commandLine({op.name, {a}}, p, players).back(), ignored);
  }
}

const std::string kHoles = "4,5,3,4,4,3,4,5,4,4,3,5,4,4,3,4,5,4";

std::vector<std::string> report(std::vector<std::string> choices) {
  std::vector<std::string> args = {"report", "FILE"};
  args.insert(args.end(), choices.begin(), choices.end());
  return args;
}

const std::vector<Operation> kOperations = {
    {"tournament open", {"tournament", "open", "FILE"}},
    {"score", {"score", "FILE", "N", "--holes", kHoles}},
    {"clear-score", {"clear-score", "FILE", "SCORED"}},
    {"report standard net",
     report({"--competition", "standard", "--sort", "net", "--grouping", "individual", "--flight", "total"}),
     3, false},
    {"report standard gross grid",
     report({"--competition", "standard", "--sort", "gross", "--grouping", "individual", "--flight", "all",
             "--channel", "display"}),
     3, false},
    {"report gross/net",
     report({"--competition", "standard", "--sort", "gross-net", "--grouping", "individual", "--flight",
             "total"}),
     3, false},
    {"report Callaway",
     report({"--competition", "callaway", "--sort", "net", "--grouping", "individual", "--flight", "total"})},
    {"report Hidden Hole", report({"--competition", "hidden", "--sort", "net", "--grouping", "individual",
                                   "--flight", "total", "--channel", "display"})},
    {"report Skins",
     report({"--competition", "skins", "--sort", "gross", "--grouping", "individual", "--flight", "all"})},
    {"report Quota",
     report({"--competition", "quota", "--sort", "net", "--grouping", "individual", "--flight", "total"})},
    {"report group totals",
     report({"--competition", "standard", "--sort", "net", "--grouping", "group", "--flight", "total"})},
    {"report Best Ball",
     report({"--competition", "bestball", "--sort", "net", "--grouping", "group", "--flight", "total"})},
    {"report Callaway groups",
     report({"--competition", "callaway", "--sort", "net", "--grouping", "group", "--flight", "total"})},
    {"report CSV", report({"--competition", "standard", "--sort", "net", "--grouping", "individual",
                           "--flight", "total", "--channel", "display", "--out", "OUT.csv"})},
    {"report PDF",
     report({"--competition", "standard", "--sort", "net", "--grouping", "individual", "--flight", "total",
             "--out", "OUT.pdf"}),
     8},
    {"reset", {"reset", "FILE", "--add", "--clear", "--update", "--season"}},
    {"flights --auto 4", {"flights", "FILE", "--auto", "4"}},
    {"flights --auto 3", {"flights", "FILE", "--auto", "3"}},
    {"player add",
     {"player", "add", "FILE", "--last", "NEWCOMER", "--first", "AL", "--index", "12.4"},
     3,
     true,
     1},
    {"player edit", {"player", "edit", "FILE", "N", "--index", "9.9"}},
    {"import players", {"import", "players", "FILE", "new.csv"}, 3, true, 20},
    {"player delete", {"player", "delete", "FILE", "N"}, 4},
    {"dump players", {"dump", "players", "FILE"}, 3, false},
    {"handicap-report scores-stats",
     {"handicap-report", "FILE", "--what", "scores-stats", "--select", "all"},
     3,
     false},
    {"handicap-report summary",
     {"handicap-report", "FILE", "--what", "summary", "--select", "all"},
     3,
     false},
    {"listing alpha", {"listing", "FILE", "--order", "alpha", "--select", "all"}, 3, false},
    {"labels mailing",
     {"labels", "FILE", "--kind", "mailing", "--stock", "0", "--select", "all-flights"},
     3,
     false},
    {"grouplist", {"grouplist", "FILE"}, 3, false},
    {"status --reverse", {"status", "FILE", "--reverse", "TENTH"}},
    {"stats", {"stats", "FILE", "N", "--fairways", "8", "--greens", "6", "--sand", "1", "--putts", "31"}},
    {"history", {"history", "FILE", "N"}, 3, false},
    {"history edit", {"history", "FILE", "N", "--row", "1", "--score", "88"}},
    {"graph", {"graph", "FILE", "N", "--series", "1", "--out", "OUT.svg"}, 3, false},
    {"backup", {"backup", "DIR", "FILE"}, 3, false},
    {"restore", {"restore", "DIR", "FILE"}, 4},
};

// Fonts for the PDF and the graph need a GUI application; the program makes one for the command,
// here it is made once, as its start-up is not part of the report.
const bool kRegistered = [] {
  for (const Operation& op : kOperations) {
    targets()[op.name] = op.target;
    atTableSizes(benchmark::RegisterBenchmark(op.name, [&op](benchmark::State& st) {
      static const cli::ScreenlessGui gui;
      if (std::string(op.name) == "restore") {
        // restore needs a backup to put back.
        const Pristine& p = pristine(static_cast<int>(st.range(0)));
        std::ostringstream ignored;
        runCli({"--data", p.folder.string(), "backup", (p.folder / "usb").string(), kDemoTournament}, ignored,
               ignored);
      }
      runOperation(st, op);
    }));
  }
  return true;
}();

}  // namespace
}  // namespace teebrook::bench
