/*
 * Combines two planes of equal layout into a third, pixel by pixel: overlay, linear burn and
 * dodge, and a mix weighted by tone. Each group is loaded before it is stored, so the result may
 * overwrite a source.
 */
#include "engine/kernels/kernels.h"
#include "engine/kernels/row_loop.h"

namespace graylith {

void BlendModeOverlayKr(float* destination, const float* blend, const float* base, int32_t rows,
                        int32_t cols, int32_t stride) {
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    const Float4 u = Load(base + at), v = Load(blend + at);
    // The base chooses the formula and the mask is 1 or 0, so one product drops out. A blend of
    // 0.5 changes nothing: base 0.25 stays 0.25, base 0.75 stays 0.75.
    const Float4 dark = SelectFloat4(u < 0.5f, 1, 0);
    Store(destination + at, dark * ((v * u) * 2) + (1 - dark) * (1 - ((1 - u) * (1 - v)) * 2));
  });
}

void BlendModeLinearBurnKr(float* destination, const float* first, const float* second,
                           int32_t rows, int32_t cols, int32_t stride) {
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    Store(destination + at, ClampFloat4((Load(second + at) + Load(first + at)) - 1));
  });
}

void BlendModeLinearDodgeKr(float* destination, const float* first, const float* second,
                            int32_t rows, int32_t cols, int32_t stride) {
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    Store(destination + at, ClampFloat4(Load(second + at) + Load(first + at)));
  });
}

void ApplyTonalMaskKr(float* destination, const float* unadjusted, const float* adjusted,
                      int32_t rows, int32_t cols, int32_t stride, float shadows, float midtones,
                      float highlights) {
  const Float4 darkWeight(shadows), middleWeight(midtones), lightWeight(highlights);
  ForEachGroup(rows, cols, stride, [=](ptrdiff_t at) {
    const Float4 x = Load(unadjusted + at), tone = 1 - 2 * x;
    // The three shares add up to 1. A tone of 0.25 is half dark and half middle, so k is the mean
    // of shadows and midtones, then clamped.
    const Float4 dark = MaxFloat4(tone, 0), light = MaxFloat4(-tone, 0),
                 middle = 1 - (dark + light);
    const Float4 k = ClampFloat4(dark * darkWeight + (middle * middleWeight + light * lightWeight));
    Store(destination + at, Load(adjusted + at) * k + x * (1 - k));
  });
}

}  // namespace graylith
