// Making and comparing images.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "image/kr_image.h"
#include "tests/support/model.h"

namespace graylith {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

inline void PrintTo(IppiSize size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}

// Different pixels at every call, the same in every run of a test. The padding holds NaN.
KrImage Noise(IppiSize size, int32_t planes = 1, float lo = 0, float hi = 1);
KrImage Filled(IppiSize size, int32_t planes, float value);
// One row of one plane.
KrImage RowOf(const std::vector<float>& values);

std::vector<float> Pixels(const KrImage& image);
model::Plane Model(const KrImage& image, int32_t plane = 0);

// Relative to values above 1. NaN matches NaN, and an infinity itself.
bool Close(double actual, double expected, double tolerance);
testing::AssertionResult Matches(const model::Plane& actual, const model::Plane& expected,
                                 double tolerance);
// Bit for bit, but for what kind of NaN.
testing::AssertionResult Identical(const KrImage& actual, const KrImage& expected);

// Every plane of the result is the formula of the same plane of the operands.
template <class Formula, class... Images>
testing::AssertionResult Follows(const KrImage& result, Formula formula, const KrImage& first,
                                 const Images&... others) {
  if (result.PlaneCount() != first.PlaneCount()) {
    return testing::AssertionFailure() << "plane counts differ";
  }
  for (int32_t i = 0; i < result.PlaneCount(); ++i) {
    auto matches =
        Matches(Model(result, i), model::Map(formula, Model(first, i), Model(others, i)...), 1e-5);
    if (!matches) return matches << " of plane " << i;
  }
  return testing::AssertionSuccess();
}

// Runs on both code paths with one thread and with several, expects one result, and answers it.
KrImage OnEveryPath(const std::function<KrImage()>& run);

struct FilterCheck {
  std::function<void(KrImage& destination, const KrImage& source)> filter;
  std::function<model::Plane(const model::Plane&)> model;
  double tolerance = 1e-5;
  bool inPlace = true;
  int32_t frame = 0;  // real pixels that the filter reads around its source

  // Compares the filter with the model on the image inset by `frame`: on every path into an empty
  // image, then from a view into a view whose neighbours must survive, then in place.
  void On(const KrImage& image) const;
};

// One pixel, lines, widths around the vector sizes, and enough pixels for threads.
inline constexpr IppiSize kAwkwardSizes[] = {{1, 1},   {1, 9},  {9, 1},    {2, 2},   {3, 5},
                                             {7, 4},   {8, 3},  {17, 6},   {31, 12}, {32, 2},
                                             {33, 41}, {65, 3}, {261, 263}};

}  // namespace graylith
