#pragma once

#include "engine/simd/float_bits.h"

namespace graylith {

// The real cube root, accurate for magnitudes from about 1e-28 to 1e28. Zero and subnormals give
// +0. Newton's iteration finds a = |x|^(-1/3), which needs no division; the root is then a² x.
inline Float4 CubeRootFloat4(Float4 x) {
  constexpr float kOneThird = 1.f / 3, kFourThirds = 4.f / 3;
  constexpr uint32_t kEstimateBase = 0x54800000, kThirdOfAnExponent = 0x2AAAAA,
                     kLeastNormal = 0x800000;

  const Float4 magnitude = AbsFloat4(x), third = kOneThird * magnitude;
  const auto bits = BitsOf<UInt4>(magnitude);
  Float4 a =
      FromBits(UInt4(kEstimateBase) - (bits >> kSignificandBits) * UInt4(kThirdOfAnExponent));
  for (int step = 0; step < 5; ++step) {
    const Float4 a2 = a * a;
    a = NegMultiplyAddFloat4(third, a2 * a2, kFourThirds * a);
  }
  // The last step as a small correction, which rounds better.
  const Float4 a2 = a * a;
  a = kOneThird * (a - magnitude * (a2 * a2)) + a;
  return SelectFloat4((bits < UInt4(kLeastNormal)).ToFloat4Mask(), 0, (a * a) * x);
}

}  // namespace graylith
