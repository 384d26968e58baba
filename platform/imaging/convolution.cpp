/*
 * Filters a plane with a one-dimensional kernel along its rows or columns. Both entry points call
 * Convolve, which differs between them only in the direction of a step, and builds an output row
 * by adding one weighted, shifted source row per tap.
 */
#include <algorithm>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {
namespace {

// `along` is one pixel's move in the direction of the kernel.
IppStatus Convolve(Plane<const float> src, Plane<float> dst, IppiSize size, const float* taps,
                   int32_t tapCount, int32_t anchor, IppiPoint along) {
  if (const IppStatus refusal = Check(size, src.origin, dst.origin, taps)) return refusal;
  if (anchor < 0 || anchor >= tapCount) return ippStsMaskSizeErr;
  RowSplit(size, tapCount).ForEachRow([&](int64_t y) {
    float* out = dst.Row(y);
    // The row is cleared before the source is read, so dst must not overlap src.
    std::fill_n(out, size.width, 0.0f);
    for (int64_t k = 0; k < tapCount; ++k) {
      // Taps run against the pixels: with three taps and anchor 1, tap 0 weighs the next pixel and
      // tap 2 the previous one. No border is made up, so src must be readable for anchor pixels
      // after the plane and tapCount - 1 - anchor before it.
      const int64_t shift = anchor - k;
      const auto addTap = [tap = taps[k]](float sum, float value) { return sum + tap * value; };
      MapRow(size.width, addTap, out, out, src.Row(y + shift * along.y) + shift * along.x);
    }
  });
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiFilterRow_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size, const float* taps, int32_t tapCount,
                                int32_t anchor) {
  return Convolve({src, srcStep}, {dst, dstStep}, size, taps, tapCount, anchor, {1, 0});
}

IppStatus ippiFilterColumn_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, const float* taps, int32_t tapCount,
                                   int32_t anchor) {
  return Convolve({src, srcStep}, {dst, dstStep}, size, taps, tapCount, anchor, {0, 1});
}

}  // namespace graylith
