// exp and ln without branches, tables or calls, so that loops over them vectorise.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <numbers>

namespace graylith::elementary {

constexpr int kSignificandBits = 23;
constexpr uint32_t kExponentBias = 127;

// ln 2 in two parts. The first has 15 bits, so its product with any exponent is exact.
constexpr float kLn2High = 0x1.62e4p-1f;
constexpr float kLn2Low = static_cast<float>(std::numbers::ln2 - kLn2High);

constexpr uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

inline float PowerOfTwo(uint32_t exponent) {
  return std::bit_cast<float>((exponent + kExponentBias) << kSignificandBits);
}

// e^x = 2^n e^r, with n whole and |r| at most ln 2 / 2.
inline float Exp(float x) {
  constexpr float kGivesZero = -104, kGivesInfinity = 89;
  x = x < kGivesZero ? kGivesZero : x;
  x = x > kGivesInfinity ? kGivesInfinity : x;

  // Adding this rounds to a whole number, and leaves that number in the low bits.
  constexpr float kRounder = 0x1.8p23f;
  const float rounded = x * std::numbers::log2e_v<float> + kRounder;
  const float n = rounded - kRounder;
  const float r = (x - n * kLn2High) - n * kLn2Low;

  const float r2 = r * r;
  const float high = (1.f / 24 + r * (1.f / 120)) + r2 * (1.f / 720 + r * (1.f / 5040));
  const float series = 1 + (r + r2 * ((1.f / 2 + r * (1.f / 6)) + r2 * high));

  // 2^n in two factors, for it may lie outside the normal range.
  const uint32_t exponent = Bits(rounded) - Bits(kRounder);
  const uint32_t half = static_cast<int32_t>(exponent) >> 1;
  return series * PowerOfTwo(half) * PowerOfTwo(exponent - half);
}

// ln x = n ln 2 + ln(1 + f), with 1 + f between sqrt(1/2) and sqrt(2).
inline float Ln(float x) {
  using Limits = std::numeric_limits<float>;
  const bool subnormal = x < Limits::min();
  const float normal = x * (subnormal ? 0x1p23f : 1.f);

  constexpr uint32_t kRootHalf = Bits(std::numbers::sqrt2_v<float> / 2);
  const int32_t exponent = static_cast<int32_t>(Bits(normal) - kRootHalf) >> kSignificandBits;
  const float f = std::bit_cast<float>(Bits(normal) - (exponent << kSignificandBits)) - 1;
  const float n = static_cast<float>(exponent) - (subnormal ? 23.f : 0.f);

  // ln(1 + f) = 2 atanh s = 2 s + s tail, and 2 s = f - s f keeps the leading term exact.
  const float s = f / (2 + f);
  const float s2 = s * s;
  const float tail = s2 * (2.f / 3 + s2 * (2.f / 5 + s2 * (2.f / 7 + s2 * (2.f / 9))));
  float ln = n * kLn2High + (f - (s * (f - tail) - n * kLn2Low));

  ln = x < Limits::infinity() ? ln : x;
  ln = x == 0 ? -Limits::infinity() : ln;
  return std::bit_cast<int32_t>(x) < 0 ? Limits::quiet_NaN() : ln;
}

}  // namespace graylith::elementary
