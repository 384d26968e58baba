/*
 * Strengthens or isolates detail by comparing each pixel with its surroundings. The blurred,
 * minimum and maximum planes must be ready beforehand, as no kernel here looks at neighbours
 * itself.
 */
#include "engine/kernels/kernels.h"
#include "engine/kernels/row_loop.h"

namespace graylith {
namespace {

Float4 Sharpened(Float4 x, Float4 blur, Float4 amount) {
  // One of the two is 0, depending on the side of the blur. With blur 0.5 and amount 2, a pixel of
  // 0.6 rises to 0.8 and one of 0.4 falls to 0.2.
  const Float4 brighter = ClampFloat4(x - blur), darker = 1 - ClampFloat4((1 - blur) + x);
  return ClampFloat4(x + (brighter - darker) * amount);
}

}  // namespace

void LocalAutoLevelsKr(const float* source, const float* minimum, const float* maximum,
                       float* destination, int32_t rows, int32_t cols) {
  ForEachGroup(rows, cols, cols, [=](ptrdiff_t at) {
    const Float4 s = Load(source + at), lo = Load(minimum + at), hi = Load(maximum + at);
    // Stretches the local range: between 0.4 and 0.6, a pixel of 0.4 goes to 0.32 and one of 0.6
    // to 0.68. Where minimum and maximum equal the pixel it keeps its value.
    Store(destination + at, (1 - (hi - lo)) * s + (s - lo));
  });
}

void HighPassFilterPsAuxKr(float* destination, const float* source, const float* blurred,
                           int32_t rows, int32_t cols, int32_t stride) {
  const Float4 midGray(0.5f);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    Store(destination + at, (Load(source + at) - Load(blurred + at)) + midGray);
  });
}

void ApplyUnsharpMaskKr(float* destination, const float* source, const float* blurred, int32_t rows,
                        int32_t cols, int32_t stride, float amount) {
  const Float4 strength(amount);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    Store(destination + at, Sharpened(Load(source + at), Load(blurred + at), strength));
  });
}

void ApplyUnsharpMaskPhotoshopKr(float* destination, const float* source, const float* blurred,
                                 int32_t rows, int32_t cols, int32_t stride, float amount,
                                 float threshold) {
  const Float4 strength(amount), above(threshold), below(-threshold);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    const Float4 x = Load(source + at), blur = Load(blurred + at), detail = x - blur;
    // Both outcomes are computed and the mask picks one. A difference of exactly the threshold
    // counts as within it.
    Store(destination + at,
          SelectFloat4((above < detail) | (detail < below), Sharpened(x, blur, strength), x));
  });
}

}  // namespace graylith
