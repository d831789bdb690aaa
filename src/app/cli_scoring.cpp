// score, clear-score and reset.
#include <charconv>

#include "app/cli_commands.h"
#include "scoring/posting.h"
#include "scoring/score_entry.h"

namespace teebrook::cli {
namespace {

// A refusal of score entry is a beep; its message, if any, was already given.
[[noreturn]] void beepRefusal(Context& c) {
  c.feedback.beep();
  throw Refusal("");
}

// Splits on commas into 18 box texts; an empty item or any form of zero becomes an empty box,
// others stay as typed. For example 4,5,,0 starts "4", "5", "", "".
std::vector<std::string> holeTexts(const std::string& list) {
  std::vector<std::string> texts;
  std::size_t start = 0;
  for (;;) {
    const auto comma = list.find(',', start);
    std::string v = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    // An empty item skips the parse check, and n stays 0 for it.
    if (!v.empty() && (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0)) {
      throw UsageError("--holes takes 18 comma-separated scores (empty or 0 for a hole not played)");
    }
    texts.push_back(n == 0 ? "" : v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (texts.size() != 18) throw UsageError("--holes takes 18 comma-separated scores");
  return texts;
}

int score(Context& c) {
  const Options o(c.args, {"--holes", "--total"}, {});
  // Exactly one of --holes and --total must be given: both or neither is a usage error.
  if (o.positional().size() != 2 || o.value("--holes").has_value() == o.value("--total").has_value()) {
    throw UsageError("score FILE N --holes H1,...,H18 | score FILE N --total T");
  }
  std::vector<std::string> holes;
  if (auto h = o.value("--holes")) holes = holeTexts(*h);
  // The total box takes up to three digits, and Save caps the total at 200 as the box does.
  std::optional<long long> total;
  if (const auto t = o.value("--total")) {
    // Digits only, so the parsed total is 0 to 999 and stoll cannot fail.
    if (t->empty() || t->size() > 3 || t->find_first_not_of("0123456789") != std::string::npos)
      throw UsageError("--total takes the gross total as its box does: up to three digits");
    total = std::stoll(*t);
  }
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, o.positional()[1]);
  ScoreEntry entry(c.state);
  // A player that cannot be selected is refused with an empty message.
  if (!entry.selectPlayer(n)) throw Refusal("");
  // As typed in the window: every box changes and is left again; the boxes of a new score start empty.
  for (int h = 0; h < 18 && !holes.empty(); ++h) {
    entry.holeChanged(h, holes[static_cast<std::size_t>(h)]);
    // The first hole that beeps ends the command; later holes are not typed.
    if (entry.holeLeft(h).beep) beepRefusal(c);
  }
  if (total) {
    // With a total, every hole box is emptied and left before the total is typed, then the net
    // total is cleared before the total box is left.
    for (int h = 0; h < 18; ++h) {
      entry.holeChanged(h, "");
      entry.holeLeft(h);
    }
    entry.total = std::to_string(*total);
    entry.netTotal.clear();
    entry.totalLeft();
  }
  const ScoreEntry::Action saved = entry.save();
  if (saved.beep) beepRefusal(c);
  // Save counts only when it sends focus back to the list; any other focus is refused.
  if (saved.focus != ScoreEntry::Focus::List) throw Refusal("");
  return kDone;
}

int clearScore(Context& c) {
  const Options o(c.args, {}, {});
  if (o.positional().size() != 2) throw UsageError("clear-score FILE N");
  openForCommand(c, o.positional()[0]);
  const int n = playerNumber(c, o.positional()[1]);
  ScoreEntry entry(c.state);
  if (!entry.selectPlayer(n)) throw Refusal("");
  if (entry.clearScore().beep) beepRefusal(c);
  return kDone;
}

int reset(Context& c) {
  const Options o(c.args, {}, {"--add", "--clear", "--update", "--season"});
  if (o.positional().size() != 1) throw UsageError("reset FILE [--add] [--clear] [--update] [--season]");
  // --update without --clear is a usage error before the file is opened.
  if (o.has("--update") && !o.has("--clear"))
    throw UsageError("--update posts the scores it clears: it goes with --clear");
  openForCommand(c, o.positional()[0]);
  // No players: the command beeps and is refused.
  if (countPlayers(c.state) == 0) {
    c.feedback.beep();
    return kRefused;
  }
  bool update = o.has("--update");
  // The window hides its update box when neither handicaps nor statistics are kept.
  const SettingsRecord& st = c.state.settings;
  // When both settings are off, --update is dropped with a message and the reset still runs.
  if (update && !st.calcHandicaps.is("Y") && !st.allowStats.is("Y")) {
    c.err << "Nothing is posted: handicaps are not calculated and statistics are not kept "
             "(calcHandicaps and allowStats are \"N\").\n";
    update = false;
  }
  // Order in the options record: add, clear, update, season.
  const UpscoreOptions options{o.has("--add"), o.has("--clear"), update, o.has("--season")};
  return upscore(c.state, options) ? kDone : kRefused;
}

}  // namespace

void addScoringCommands(std::map<std::string, Command>& commands) {
  commands["score"] = score;
  commands["clear-score"] = clearScore;
  commands["reset"] = reset;
}

}  // namespace teebrook::cli
