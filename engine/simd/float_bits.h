// The fields of a float, and its special values, four lanes at a time.
#pragma once

#include <cstdint>

#include "engine/simd/float4.h"

namespace graylith {

constexpr uint32_t kSignificandBits = 23;
constexpr int32_t kSignificandField = 0x7FFFFF, kExponentField = 0x7F800000;

inline Float4 InfinityFloat4() { return FromBits(Int4(kExponentField)); }
inline Float4 NanFloat4(uint32_t payload = 0x102) { return FromBits(UInt4(0x7FC00000 + payload)); }

// The significand, scaled into [0.5, 1).
inline Float4 MantissaFloat4(Float4 a) { return (a & FromBits(Int4(kSignificandField))) | 0.5f; }

// Unbiased, for a clear sign bit: -127 for zero and subnormals, 128 for infinity and NaN.
inline Float4 ExponentFloat4(Float4 a) {
  return (FromBits(BitsOf<UInt4>(a) >> kSignificandBits) | 0x1p23f) - (0x1p23f + 127);
}

inline Float4Mask IsFiniteFloat4(Float4 a) {
  return ((BitsOf(a) & Int4(kExponentField)) != Int4(kExponentField)).ToFloat4Mask();
}

inline Float4Mask IsNanFloat4(Float4 a) {
  return (BitsOf(AbsFloat4(a)) > Int4(kExponentField)).ToFloat4Mask();
}

inline Float4Mask IsZeroOrSubnormalFloat4(Float4 a) {
  return ((BitsOf(a) & Int4(kExponentField)) == Int4(0)).ToFloat4Mask();
}

inline Float4Mask SignBitFloat4(Float4 a) {
  return Int4Mask((BitsOf(a) >> 31).ToRaw()).ToFloat4Mask();
}

}  // namespace graylith
