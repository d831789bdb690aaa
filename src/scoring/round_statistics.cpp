#include "scoring/round_statistics.h"

#include "data/utilities.h"

namespace teebrook {
namespace {

std::array<Int*, 4> fieldsOf(PlayerRecord& p) {
  return {&p.fairwaysHit, &p.greensInReg, &p.sandSaves, &p.putts};
}

}  // namespace

bool StatisticsForm::open(int player) {
  record = player;
  boxes.fill("");
  PlayerRecord p;
  if (!readPlayerRecord(s_, record, p)) return false;
  const auto fields = fieldsOf(p);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (*fields[i] > 0) boxes[i] = std::to_string(*fields[i]);
  }
  return true;
}

bool StatisticsForm::save() {
  // Read again, so that nothing another window wrote meanwhile is written over; a record that cannot
  // be read is not written, so a number past the end never adds a player.
  PlayerRecord p;
  if (!readPlayerRecord(s_, record, p)) return false;
  const auto fields = fieldsOf(p);
  for (std::size_t i = 0; i < boxes.size(); ++i) *fields[i] = toInteger(val(boxes[i]));
  s_.player = p;
  if (writePlayer(s_, record)) return true;
  s_.platform.feedback.message("The statistics could not be saved: " + s_.tournamentFile.error(), "Attention",
                               Icon::Warning);
  return false;
}

std::optional<std::string> statisticsTip(int n) {
  switch (n) {
    case 1:
      return " Number of drives within fairway limits for round";
    case 2:
      return " Number of greens hit in regulation (2 less than par)";
    case 3:
      return " Number of times holeing out in 1 stroke after bunker shot";
    case 4:
      return " Total putts per round";
    default:
      return std::nullopt;
  }
}

}  // namespace teebrook
