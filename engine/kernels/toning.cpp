// Colour here is YCoCg: R = Y - Cg + Co, G = Y + Cg, B = Y - Cg - Co.
#include "engine/kernels/kernels.h"
#include "engine/kernels/row_loop.h"

namespace graylith {
namespace {

// The brighter the tone, the further it moves: halfway at white.
Float4 Towards(Float4 tone, Float4 target) {
  // Equals tone × (1 + (target − tone) / 2). A tone of 1 with target 0.6 ends at 0.8, a tone of
  // 0.5 with target 0.7 at 0.55, and 0 stays 0.
  return (tone + (0.5f * target) * tone) - tone * (0.5f * tone);
}

}  // namespace

void ApplyCurveCompSseKr(float* destination, const float* source, int32_t rows, int32_t cols,
                         int32_t stride) {
  constexpr float kLinearShare = 173.f / 255;
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    const Float4 x = Load(source + at);
    // The two shares add up to 1, so 0 and 1 stay put while 0.5 falls to about 0.42.
    Store(destination + at, kLinearShare * x + (x * x) * (1 - kLinearShare));
  });
}

void ApplyTintStyleSseKr(float* red, float* green, float* blue, const float* gray, int32_t rows,
                         int32_t cols, int32_t stride, const float tint1[3], const float tint2[3]) {
  const Float4 r1(tint1[0]), g1(tint1[1]), b1(tint1[2]);
  // The chroma of tint 2 is the same for all pixels, so it is worked out once. A tint of 0.9, 0.7,
  // 0.5 has Cg 0 and Co 0.2; a grey tint has neither.
  const Float4 cg2((tint2[2] + tint2[0]) * -0.25f + 0.5f * tint2[1]);
  const Float4 co2(-0.5f * tint2[2] + 0.5f * tint2[0]);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    // Tint 1 lifts each channel from x² (at 0) to x (at 1).
    const Float4 x = Load(gray + at), square = x * x, lift = x * (1 - x);
    const Float4 r = r1 * lift + square, g = g1 * lift + square, b = b1 * lift + square;
    const Float4 luma = (0.25f * r + 0.5f * g) + 0.25f * b;
    // The target joins the pixel's own luma to the chroma of tint 2, so the pull changes mainly
    // colour, not brightness.
    Store(red + at, Towards(r, (luma - cg2) + co2));
    Store(green + at, Towards(g, luma + cg2));
    Store(blue + at, Towards(b, (luma - cg2) - co2));
  });
}

void MergeTintImageSseKr(float* red, float* green, float* blue, const float* luma,
                         const float* tintRed, const float* tintGreen, const float* tintBlue,
                         int32_t rows, int32_t cols, int32_t stride) {
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    const Float4 y = Load(luma + at);
    const Float4 r = Load(tintRed + at), g = Load(tintGreen + at), b = Load(tintBlue + at);
    const Float4 cg = (-0.25f * r + 0.5f * g) - 0.25f * b, co = 0.5f * r - 0.5f * b;
    // The mean of the fully tinted pixel and plain grey. With luma 0.5 and a tint of 0.6, 0.4,
    // 0.2, Cg is 0 and Co 0.2, which gives 0.6, 0.5, 0.4: the luma is still 0.5.
    Store(red + at, 0.5f * (co + (y - cg)) + 0.5f * y);
    Store(green + at, 0.5f * (y + cg) + 0.5f * y);
    Store(blue + at, 0.5f * y + 0.5f * ((y - cg) - co));
  });
}

}  // namespace graylith
