// Four 32-bit integers in one SSE2 register. Arithmetic wraps.
#pragma once

#include <emmintrin.h>

#include <concepts>
#include <cstdint>

namespace graylith {

class Float4Mask;

// 128 bits without lanes. The other types inherit its bit operations.
class Bits128 {
 public:
  Bits128() = default;
  Bits128(__m128i raw) : bits(raw) {}

  __m128i ToRaw() const { return bits; }

 private:
  __m128i bits;
};

struct Int4 : Bits128 {
  using Bits128::Bits128;
  explicit Int4(int32_t scalar) : Bits128(_mm_set1_epi32(scalar)) {}
};

struct UInt4 : Bits128 {
  using Bits128::Bits128;
  explicit UInt4(uint32_t scalar) : Bits128(_mm_set1_epi32(static_cast<int32_t>(scalar))) {}
};

// Every lane all ones or all zeros.
struct Int4Mask : Bits128 {
  using Bits128::Bits128;
  inline Float4Mask ToFloat4Mask() const;  // in float4.h
};

template <std::derived_from<Bits128> Bits>
Bits operator&(Bits a, Bits b) {
  return _mm_and_si128(a.ToRaw(), b.ToRaw());
}
template <std::derived_from<Bits128> Bits>
Bits operator|(Bits a, Bits b) {
  return _mm_or_si128(a.ToRaw(), b.ToRaw());
}
template <std::derived_from<Bits128> Bits>
Bits operator~(Bits a) {
  return _mm_xor_si128(a.ToRaw(), _mm_set1_epi32(-1));
}
inline Int4& operator&=(Int4& a, Int4 b) { return a = a & b; }

// --- Signed

inline Int4 operator+(Int4 a, Int4 b) { return _mm_add_epi32(a.ToRaw(), b.ToRaw()); }
inline Int4 operator-(Int4 a, Int4 b) { return _mm_sub_epi32(a.ToRaw(), b.ToRaw()); }

// SSE2 multiplies only lanes 0 and 2, so the odd lanes take a second turn in their places.
inline Int4 operator*(Int4 a, Int4 b) {
  constexpr int kOddLanes = _MM_SHUFFLE(3, 3, 1, 1);
  const __m128i even = _mm_mul_epu32(a.ToRaw(), b.ToRaw());
  const __m128i odd = _mm_mul_epu32(_mm_shuffle_epi32(a.ToRaw(), kOddLanes),
                                    _mm_shuffle_epi32(b.ToRaw(), kOddLanes));
  return _mm_unpacklo_epi64(_mm_unpacklo_epi32(even, odd), _mm_unpackhi_epi32(even, odd));
}

// Counts of 32 and more shift everything out.
inline __m128i ShiftCount(uint32_t count) { return _mm_set_epi64x(0, count); }
inline Int4 operator<<(Int4 a, uint32_t count) {
  return _mm_sll_epi32(a.ToRaw(), ShiftCount(count));
}
inline Int4 operator>>(Int4 a, uint32_t count) {
  return _mm_sra_epi32(a.ToRaw(), ShiftCount(count));
}

inline Int4Mask operator==(Int4 a, Int4 b) { return _mm_cmpeq_epi32(a.ToRaw(), b.ToRaw()); }
inline Int4Mask operator!=(Int4 a, Int4 b) { return ~(a == b); }
inline Int4Mask operator>(Int4 a, Int4 b) { return _mm_cmpgt_epi32(a.ToRaw(), b.ToRaw()); }
inline Int4Mask operator>=(Int4 a, Int4 b) { return ~(b > a); }
inline Int4Mask operator<=(Int4 a, Int4 b) { return b >= a; }

// --- Unsigned

inline UInt4 operator-(UInt4 a, UInt4 b) { return (Int4(a.ToRaw()) - Int4(b.ToRaw())).ToRaw(); }
inline UInt4 operator*(UInt4 a, UInt4 b) { return (Int4(a.ToRaw()) * Int4(b.ToRaw())).ToRaw(); }
inline UInt4 operator>>(UInt4 a, uint32_t count) {
  return _mm_srl_epi32(a.ToRaw(), ShiftCount(count));
}

// Flipping the top bits turns the unsigned order into the signed one.
inline Int4Mask operator>(UInt4 a, UInt4 b) {
  const __m128i top = _mm_set1_epi32(INT32_MIN);
  return Int4(_mm_xor_si128(a.ToRaw(), top)) > Int4(_mm_xor_si128(b.ToRaw(), top));
}
inline Int4Mask operator<(UInt4 a, UInt4 b) { return b > a; }

}  // namespace graylith
