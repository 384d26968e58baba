/*
 * Sends each pixel through a table of pairs: a search finds the levels around it, and the
 * polynomial through them is evaluated in double precision.
 */
#include <algorithm>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {
namespace {

// The polynomial through `count` points, at x, in Lagrange's form.
float Interpolate(const float* levels, const float* values, int32_t count, double x) {
  double sum = 0;
  for (int32_t i = 0; i < count; ++i) {
    double term = values[i];
    for (int32_t j = 0; j < count; ++j) {
      // The factor is 1 at levels[i] and 0 at levels[j]; equal levels would divide by zero.
      if (j != i) term *= (x - levels[j]) / (double{levels[i]} - levels[j]);
    }
    sum += term;
  }
  return static_cast<float>(sum);
}

}  // namespace

IppStatus ippiLUT_Cubic_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size, const float* values, const float* levels,
                                int32_t count) {
  if (const IppStatus refusal = Check(size, values, levels)) return refusal;
  if (count < 2) return ippStsBadArgErr;
  const int32_t points = count < 4 ? 2 : 4;
  const auto lookUp = [=](float x) {
    // Negated so that NaN, which fails both comparisons, also passes through.
    if (!(x >= levels[0] && x < levels[count - 1])) return x;
    const int64_t above = std::upper_bound(levels, levels + count, x) - levels;
    // For levels 0 to 4, x = 2.5 gives above 3 and first 1; x = 0.5 gives -1, clamped to 0.
    const int64_t first = std::clamp<int64_t>(above - points / 2, 0, count - points);
    return Interpolate(levels + first, values + first, points, x);
  };
  return Map(size, lookUp, Plane{dst, dstStep}, Plane{src, srcStep});
}

}  // namespace graylith
