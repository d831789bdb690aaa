// A course record of any bytes: decoding, saving and the dump.
#include "data/record_json.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace teebrook;
  const CourseRecord c = fuzz::decodeChecked<CourseRecord>(std::span(data, size), 0);
  (void)toJson(std::vector<CourseRecord>{c});
  return 0;
}
