#pragma once

#include <cstdint>

namespace graylith {

// A one-dimensional kernel of 2 radius + 1 taps, with its centre at taps[radius].
struct SeparableKernel {
  // A normalised Gaussian; or, when `gaussian` is 0, the taps 1/4, 1/2, 1/4 at the ends and the
  // centre. With radius 0, and for a Gaussian of sigma 0, the identity.
  SeparableKernel(int32_t gaussian, int32_t radius, int32_t sigma);
  // Borrows the caller's taps.
  SeparableKernel(float* taps, int32_t radius);
  SeparableKernel(const SeparableKernel&) = delete;
  SeparableKernel& operator=(const SeparableKernel&) = delete;
  ~SeparableKernel();

  const int32_t radius;
  const int32_t size;
  const int32_t sigma;
  float* const taps;
  const uint8_t ownsTaps;
};

}  // namespace graylith
