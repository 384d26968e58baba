/*
 * Builds the taps of a one-dimensional kernel or wraps a caller's array, and frees only what it
 * allocated.
 */
#include "image/separable_kernel.h"

#include <cmath>

namespace graylith {

SeparableKernel::SeparableKernel(int32_t gaussian, int32_t radius, int32_t sigma)
    : radius(radius), size(2 * radius + 1), sigma(sigma), taps(new float[size]()), ownsTaps(1) {
  if (radius == 0 || (gaussian && sigma == 0)) {
    taps[radius] = 1;
  } else if (!gaussian) {
    // The other taps stay zero from the allocation: radius 2 gives 1/4, 0, 1/2, 0, 1/4.
    taps[0] = taps[size - 1] = 0.25f;
    taps[radius] = 0.5f;
  } else {
    // Multiplies in 64 bits, since a sigma of 50000 squares to 2500000000, beyond int32.
    const auto square = [](int64_t value) { return static_cast<float>(value * value); };
    float sum = 0;
    for (int32_t i = 0; i < size; ++i) {
      taps[i] = std::exp(-square(i - radius) / (2 * square(sigma)));
      sum += taps[i];
    }
    for (int32_t i = 0; i < size; ++i) taps[i] /= sum;
  }
}

SeparableKernel::SeparableKernel(float* taps, int32_t radius)
    : radius(radius), size(2 * radius + 1), sigma(0), taps(taps), ownsTaps(0) {}

SeparableKernel::~SeparableKernel() {
  if (ownsTaps) delete[] taps;
}

}  // namespace graylith
