// x to the power y, as exp(y ln x) with the rounding errors of the logarithm carried along.
// The order of every operation is part of the result.
#pragma once

#include <cassert>
#include <cstddef>
#include <span>

#include "engine/simd/float_bits.h"

namespace graylith {

// ln(1 + t) = t - t²/2 + t³ LogPolynomialFloat4(t)
inline Float4 LogPolynomialFloat4(Float4 t) {
  constexpr float c[] = {0.333333313f,  -0.249999940f, 0.200007141f,  -0.166680574f, 0.142493233f,
                         -0.124201410f, 0.116769984f,  -0.115146101f, 0.0703768358f};
  const Float4 t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
  const Float4 high = (c[7] * t + c[6]) * t2 + (c[5] * t + c[4]);
  const Float4 low = (c[3] * t + c[2]) * t2 + ((c[1] * t + c[0]) + c[8] * t8);
  return MultiplyAddFloat4(high, t4, low);
}

// exp(u) = 1 + u + u² ExpPolynomialFloat4(u)
inline Float4 ExpPolynomialFloat4(Float4 u) {
  constexpr float d[] = {1.f / 2, 1.f / 6, 1.f / 24, 1.f / 120, 1.f / 720, 1.f / 5040};
  const Float4 u2 = u * u, u4 = u2 * u2;
  return (d[3] * u + d[2]) * u2 + ((d[5] * u + d[4]) * u4 + (d[1] * u + d[0]));
}

// 0 to the power y in the lanes of `zero`, and z in the others.
inline Float4 PowZeroBaseFloat4(Float4Mask zero, Float4 y, Float4 z) {
  return SelectFloat4(zero, SelectFloat4(y < 0, InfinityFloat4(), SelectFloat4(y == 0, 1, 0)), z);
}

namespace power_steps {

constexpr float kHalfRootTwo = 0.707106769f, kLog2e = 1.44269502f, kLn2 = 0.693147182f;
constexpr float kLn2High = 0.693359375f, kLn2Low = -0.000212194442f;
constexpr float kExponentLimit = 300;

// |x| = (1 + t) 2^exponent, and ln(1 + t) = t - t²/2 + tail.
struct Logarithm {
  Float4 t, tail, exponent;
};

// |x|^y = exp(u) 2^exponent, with a whole exponent and a small u.
struct Power {
  Float4 u, exponent;
};

inline Logarithm LogarithmOf(Float4 x) {
  const Float4 magnitude = AbsFloat4(x), m = MantissaFloat4(magnitude);
  const Float4Mask big = m > kHalfRootTwo;
  const Float4 t = AddIfFloat4(~big, m, m) - 1;
  return {t, LogPolynomialFloat4(t) * ((t * t) * t),
          AddIfFloat4(big, ExponentFloat4(magnitude), 1)};
}

// Multiplies by y, and moves whole powers of two out of the product three times over.
inline Power Times(const Logarithm& logarithm, Float4 y) {
  const auto [t, tail, exponent] = logarithm;
  const Float4 e1 = RoundFloat4(exponent * y);
  const Float4 e1Remainder = MultiplySubtractSplitFloat4(exponent, y, e1);

  const Float4 t2 = t * t;
  const Float4 lg = NegMultiplyAddFloat4(0.5f, t2, t) + tail;
  const Float4 t2Error = MultiplySubtractSplitFloat4(0.5f * t, t, 0.5f * t2);
  const Float4 lgError = (0.5f * t2 + (lg - t)) - tail;

  const Float4 e2 = RoundFloat4((lg * y) * kLog2e);
  Float4 u = MultiplySubtractSplitFloat4(lg, y, e2 * kLn2High);
  u -= e2 * kLn2Low;
  u -= MultiplySubtractFloat4(lgError + t2Error, y, e1Remainder * kLn2);

  const Float4 e3 = RoundFloat4(u * kLog2e);
  return {u - e3 * kLn2, (e1 + e2) + e3};
}

inline Float4 Exponential(Float4 u) { return (ExpPolynomialFloat4(u) * (u * u) + u) + 1; }

// z 2^exponent, by adding to the exponent field.
inline Float4 Scaled(Float4 z, Float4 exponent) {
  return FromBits(BitsOf(z) + (RoundToInt4(exponent) << kSignificandBits));
}

// x^y in general. Each step overrides some lanes of what the steps before it gave.
[[gnu::noinline]] inline Float4 WithSpecialCases(Float4 x, Float4 y, Float4 fraction,
                                                 Float4 exponent) {
  const Float4 magnitude = AbsFloat4(x), infinity = InfinityFloat4();
  const Float4 signIfOdd = x & FromBits(BitsOf(AbsFloat4(y) + 0x1p23f) << 31);
  Float4 z = Scaled(fraction, exponent);

  // Out of range.
  const Int4 biased = RoundToInt4(exponent) + (BitsOf(fraction) >> kSignificandBits);
  z = SelectFloat4((biased <= Int4(0)).ToFloat4Mask() | (exponent < -kExponentLimit), 0, z);
  z = SelectFloat4((biased >= Int4(255)).ToFloat4Mask() | (exponent > kExponentLimit), infinity, z);

  // A zero base, and a negative one.
  const Float4Mask zero = IsZeroOrSubnormalFloat4(x);
  z = PowZeroBaseFloat4(zero, y, z);
  z = SelectFloat4(x < 0, SelectFloat4(y == RoundFloat4(y), z | signIfOdd, NanFloat4()), z);
  if (AllFloat4Mask(IsFiniteFloat4(x) & IsFiniteFloat4(y) & (IsFiniteFloat4(exponent) | zero))) {
    return z;
  }

  // An infinite exponent, an infinite base, and NaN.
  const Float4 limit = SelectFloat4((magnitude > 1) ^ SignBitFloat4(y), infinity, 0);
  z = SelectFloat4(IsFiniteFloat4(y) & IsFiniteFloat4(exponent), z,
                   SelectFloat4(magnitude == 1, 1, limit));
  const Float4 ofInfinity = SelectFloat4(y < 0, 0, infinity | signIfOdd);
  z = SelectFloat4(IsFiniteFloat4(x), z, SelectFloat4(y == 0, 1, ofInfinity));
  const Float4Mask yIsNan = IsNanFloat4(y);
  return SelectFloat4(IsNanFloat4(x), SelectFloat4(yIsNan, x | y, x), SelectFloat4(yIsNan, y, z));
}

// One test finds the lanes that no special case can touch; a non-finite y fails it by the exponent.
inline Float4 Finish(Float4 x, Float4 y, const Power& power) {
  constexpr float kSafeExponent = 120;
  const Float4 fraction = Exponential(power.u);
  const Float4Mask ordinary =
      (x > 0x1p-126f) & (x < InfinityFloat4()) & (AbsFloat4(power.exponent) < kSafeExponent);
  if (AllFloat4Mask(ordinary)) return Scaled(fraction, power.exponent);
  return WithSpecialCases(x, y, fraction, power.exponent);
}

}  // namespace power_steps

// A subnormal base counts as zero, and no result is subnormal. A float y serves all four lanes.
inline Float4 PowFloat4(Float4 x, Float4 y) {
  using namespace power_steps;
  return Finish(x, y, Times(LogarithmOf(x), y));
}

constexpr size_t kLargestPowBatch = 32;

// The same on several values, in place. One power is a chain too long for the processor to overlap
// with the next; taken a step at a time, they do overlap.
inline void PowFloat4(std::span<Float4> xs, Float4 y) {
  using namespace power_steps;
  assert(xs.size() <= kLargestPowBatch);
  Logarithm logarithms[kLargestPowBatch];
  Power powers[kLargestPowBatch];
  for (size_t i = 0; i < xs.size(); ++i) logarithms[i] = LogarithmOf(xs[i]);
  for (size_t i = 0; i < xs.size(); ++i) powers[i] = Times(logarithms[i], y);
  for (size_t i = 0; i < xs.size(); ++i) xs[i] = Finish(xs[i], y, powers[i]);
}

}  // namespace graylith
