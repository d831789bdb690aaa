// A player record of any bytes, with any course and settings: decoding, saving, the dump and the
// handicap arithmetic (posting, nets, best differentials) must neither crash nor overflow.
#include "data/record_json.h"
#include "fuzz_support.h"
#include "scoring/handicap.h"
#include "scoring/posting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace teebrook;
  const std::span<const std::uint8_t> in(data, size);
  PlayerRecord p = fuzz::decodeChecked<PlayerRecord>(in, 0);
  const CourseRecord c = fuzz::decodeChecked<CourseRecord>(in, kPlayerLength);
  const SettingsRecord s = fuzz::decodeChecked<SettingsRecord>(in, kPlayerLength + kCourseLength);
  (void)toJson(std::vector<PlayerRecord>{p});
  (void)bestdiff(p);
  (void)indexFromBestdiff(p);
  PlayerRecord reranked = p;
  rerankScores(reranked, c);
  posthcp(p, s, c);
  recomputeIndex(p, c);
  return 0;
}
