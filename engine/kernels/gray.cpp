/*
 * Reduces three planes to one weighted sum, and carries a change of luma back into the planes. The
 * weights are used as given, so a set that does not add up to 1 also changes the brightness.
 */
#include "engine/kernels/kernels.h"
#include "engine/kernels/row_loop.h"

namespace graylith {

void ConvertColorToGrayKr(float* destination, const float* plane0, const float* plane1,
                          const float* plane2, int32_t rows, int32_t cols, int32_t stride,
                          const GrayWeights* weights) {
  const Float4 w0(weights->w0), w1(weights->w1), w2(weights->w2);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    Store(destination + at,
          (Load(plane0 + at) * w0 + Load(plane1 + at) * w1) + Load(plane2 + at) * w2);
  });
}

void ExtractYChannelKr(float* destination, const float* plane0, const float* plane1,
                       const float* plane2, int32_t rows, int32_t cols, int32_t stride) {
  constexpr GrayWeights kLuma{0.25f, 0.5f, 0.25f};
  ConvertColorToGrayKr(destination, plane0, plane1, plane2, rows, cols, stride, &kLuma);
}

void SetYChannelOutputKr(float* plane0, float* plane1, float* plane2, const float* luma,
                         const float* newLuma, int32_t rows, int32_t cols, int32_t stride,
                         float amount) {
  const Float4 strength(amount);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    // All three planes move by the same step, so their differences, and with them the colour,
    // stay. As the luma weights add up to 1, luma moves by that step too: from 0.4 to 0.6 at
    // amount 0.5 adds 0.1.
    const Float4 change = (Load(newLuma + at) - Load(luma + at)) * strength;
    for (float* plane : {plane0, plane1, plane2}) Store(plane + at, Load(plane + at) + change);
  });
}

}  // namespace graylith
