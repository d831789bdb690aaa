#pragma once
// A line graph of one history series as the graph window draws it and teebrook-cli writes it: its
// 20 points and the scale of its value axis.
#include <array>
#include <string>

#include "data/records.h"

namespace teebrook {

struct GraphPlot {
  std::string caption;                    // the series caption, trimmed
  std::array<double, kHistory> points{};  // point 1 is slot 19 (the oldest), point 20 slot 0
  double low = 0, high = 10, step = 1;    // the value axis: from low to high with a tick every step
};

}  // namespace teebrook
