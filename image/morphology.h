#pragma once

#include <cstdint>
#include <vector>

namespace graylith {

// The largest radius whose square has an int32 number of cells.
constexpr int32_t kLargestMaskRadius = 23169;

// A square of ones for Erode and Dilate.
struct SquareMask {
  // Throws std::invalid_argument for a radius outside [0, kLargestMaskRadius].
  explicit SquareMask(int32_t radius);

  int32_t side;
  std::vector<uint8_t> cells;
};

}  // namespace graylith
