/*
 * Computes lightness from three colour planes, rows in parallel. Each row is cut into chunks: the
 * channels are loaded and, if asked, decoded into local arrays, then weighted into luminance,
 * turned into lightness and stored. A chunk is stored only after all its channels are loaded, so
 * the destination may be one of them.
 */
#include <algorithm>
#include <span>

#include "engine/kernels/kernels.h"
#include "engine/kernels/row_loop.h"
#include "engine/simd/cube_root.h"
#include "engine/simd/power.h"

namespace graylith {
namespace {

// Luminance from linear sRGB.
constexpr GrayWeights kD65Weights{0.2126729f, 0.7151522f, 0.0721750f};
// These add up to 1, as the D65 set does, so linear white has a luminance of 1.
constexpr GrayWeights kD50Weights{0.2225045f, 0.7168786f, 0.0606169f};

// A row is worked in chunks of this many groups, one short loop after another: see PowFloat4.
constexpr ptrdiff_t kChunk = kLargestPowBatch;

void LoadLinear(std::span<Float4> linear, const float* channel, bool decode) {
  constexpr float kKnee = 0.04045f, kSlope = 0.07739938f;
  constexpr float kOffset = 0.055f, kScale = 0.9478673f, kExponent = 2.4f;
  const auto value = [=](ptrdiff_t i) { return Load(channel + i * kLanes); };
  const ptrdiff_t count = std::ssize(linear);

  if (!decode) {
    for (ptrdiff_t i = 0; i < count; ++i) linear[i] = value(i);
    return;
  }
  // The base of the sRGB power curve: 0.5 gives 0.555 × 0.9478673 = 0.526, which the power turns
  // into about 0.214.
  for (ptrdiff_t i = 0; i < count; ++i) linear[i] = (kOffset + value(i)) * kScale;
  PowFloat4(linear, kExponent);
  for (ptrdiff_t i = 0; i < count; ++i) {
    // The power ran on all lanes, also where its base was negative. Those results are replaced
    // here by the straight part of the curve, picked by the encoded value, which is read again
    // because linear has been overwritten.
    linear[i] = SelectFloat4(value(i) < kKnee, value(i) * kSlope, linear[i]);
  }
}

Float4 Lightness(Float4 luminance) {
  constexpr float kToeEnd = 0.008856f, kToeSlope = 903.3f;
  // Decoding leaves white one step short of 1, which truncation would turn into a whole level.
  constexpr float kDecodedWhite = 1 - 0x1p-24f;
  // A luminance of 0.18 gives 116 × 0.5646 − 16, about 49.5; one of 0.005 lies on the straight toe
  // and gives about 4.5.
  const Float4 lightness = SelectFloat4(kToeEnd < luminance, 116 * CubeRootFloat4(luminance) - 16,
                                        kToeSlope * luminance);
  return SelectFloat4(luminance == kDecodedWhite, 100, lightness);
}

}  // namespace

void ExtractLChannelKr(float* destination, const float* red, const float* green, const float* blue,
                       int32_t rows, int32_t cols, int32_t stride, int32_t linearize,
                       int32_t whitePoint) {
  const bool decode = linearize == kDecodeSrgb;
  const GrayWeights weights = whitePoint == kWhiteD65 ? kD65Weights : kD50Weights;
  const Float4 wr(weights.w0), wg(weights.w1), wb(weights.w2);

  ForEachRow(rows, cols, stride, [=](ptrdiff_t start, ptrdiff_t groups) {
    for (ptrdiff_t done = 0; done < groups; done += kChunk) {
      // The last chunk takes whatever groups are left, so count never exceeds the local arrays.
      const ptrdiff_t at = start + done * kLanes, count = std::min(kChunk, groups - done);
      Float4 r[kChunk], g[kChunk], b[kChunk];
      LoadLinear({r, r + count}, red + at, decode);
      LoadLinear({g, g + count}, green + at, decode);
      LoadLinear({b, b + count}, blue + at, decode);
      for (ptrdiff_t i = 0; i < count; ++i) {
        Store(destination + at + i * kLanes,
              Lightness((r[i] * wr + g[i] * wg) + b[i] * wb) * 0.01f);
      }
    }
  });
}

}  // namespace graylith
