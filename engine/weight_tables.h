// The two fixed tables of the search for grey weights, computed by the compiler.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace graylith {

// A value for each of three planes, and a zero to fill four lanes.
using Record4 = std::array<float, 4>;

// Every three weights in twentieths that add up to 1, in ascending order.
inline constexpr auto WeightCandidates = [] {
  constexpr int kSteps = 20;
  const auto weight = [](int steps) { return static_cast<float>(steps) / kSteps; };
  std::array<Record4, (kSteps + 1) * (kSteps + 2) / 2> table{};
  auto* next = table.data();
  for (int a = 0; a <= kSteps; ++a) {
    for (int b = 0; a + b <= kSteps; ++b) {
      *next++ = {weight(a), weight(b), weight(kSteps - a - b), 0};
    }
  }
  return table;
}();

constexpr int32_t kThumbnailSide = 96;

// The thumbnail pixel that each one is compared with: a permutation without pattern, in which only
// pixel 7181 is its own partner. Changing it would change some pictures' weights.
inline constexpr auto PixelPartners = [] {
  constexpr int32_t kCount = kThumbnailSide * kThumbnailSide;
  std::array<int32_t, kCount> table{};
  std::iota(table.begin(), table.end(), 0);

  // Sattolo's shuffle makes one cycle, so it leaves no pixel in its place.
  uint64_t state = 1;
  for (int32_t i = kCount - 1; i > 0; --i) {
    state = state * 6364136223846793005 + 1442695040888963407;
    std::swap(table[i], table[(state >> 33) % i]);
  }

  constexpr std::pair<int32_t, int32_t> kGiven[] = {
      {0, 869},  {1, 3733},    {2, 366},    {3, 5847},    {4, 7250},    {5, 8368},   {6, 909},
      {7, 5214}, {7181, 7181}, {9212, 711}, {9213, 5608}, {9214, 2352}, {9215, 1508}};
  for (const auto& [pixel, partner] : kGiven) {
    std::swap(table[pixel], *std::find(table.begin(), table.end(), partner));
  }
  return table;
}();

}  // namespace graylith
