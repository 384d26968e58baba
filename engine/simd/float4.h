// Four floats in one SSE2 register. Nothing is fused: every product is rounded before it is added.
#pragma once

#include <emmintrin.h>

#include "engine/simd/int4.h"

namespace graylith {

inline __m128i AsIntBits(__m128 a) { return _mm_castps_si128(a); }
inline __m128 AsFloatBits(__m128i a) { return _mm_castsi128_ps(a); }

inline __m128 SignMaskFloat4() { return _mm_set1_ps(-0.0f); }
inline __m128 RoundMagicFloat4() { return _mm_set1_ps(0x1p23f); }

inline __m128 SelectBits(__m128 mask, __m128 a, __m128 b) {
  return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

// --- Masks: every lane all ones or all zeros

class Float4Mask {
 public:
  Float4Mask() = default;
  explicit Float4Mask(__m128 raw) : lanes(raw) {}

  __m128 ToRaw() const { return lanes; }
  Int4Mask ToInt4Mask() const { return Int4Mask(AsIntBits(lanes)); }

 private:
  __m128 lanes;
};

inline Float4Mask Int4Mask::ToFloat4Mask() const { return Float4Mask(AsFloatBits(ToRaw())); }

inline Float4Mask operator&(Float4Mask a, Float4Mask b) {
  return Float4Mask(_mm_and_ps(a.ToRaw(), b.ToRaw()));
}
inline Float4Mask operator|(Float4Mask a, Float4Mask b) {
  return Float4Mask(_mm_or_ps(a.ToRaw(), b.ToRaw()));
}
inline Float4Mask operator^(Float4Mask a, Float4Mask b) {
  return Float4Mask(_mm_xor_ps(a.ToRaw(), b.ToRaw()));
}
inline Float4Mask operator~(Float4Mask a) { return (~a.ToInt4Mask()).ToFloat4Mask(); }

inline bool AnyFloat4Mask(Float4Mask a) { return _mm_movemask_ps(a.ToRaw()) != 0; }
inline bool AllFloat4Mask(Float4Mask a) { return _mm_movemask_ps(a.ToRaw()) == 0b1111; }

// --- Values

class Float4 {
 public:
  Float4() = default;
  // Implicit, so that a formula can name its constants as plain floats.
  Float4(float scalar) : lanes(_mm_set1_ps(scalar)) {}
  Float4(__m128 raw) : lanes(raw) {}

  __m128 ToRaw() const { return lanes; }

 private:
  __m128 lanes;
};

inline Float4 Load(const float* anywhere) { return _mm_loadu_ps(anywhere); }
inline void Store(float* aligned, Float4 a) { _mm_store_ps(aligned, a.ToRaw()); }

// The same bits as another type.
template <class Integers = Int4>
Integers BitsOf(Float4 a) {
  return Integers(AsIntBits(a.ToRaw()));
}
inline Float4 FromBits(Bits128 a) { return AsFloatBits(a.ToRaw()); }

inline Float4 operator+(Float4 a, Float4 b) { return _mm_add_ps(a.ToRaw(), b.ToRaw()); }
inline Float4 operator-(Float4 a, Float4 b) { return _mm_sub_ps(a.ToRaw(), b.ToRaw()); }
inline Float4 operator*(Float4 a, Float4 b) { return _mm_mul_ps(a.ToRaw(), b.ToRaw()); }
inline Float4& operator-=(Float4& a, Float4 b) { return a = a - b; }
inline Float4& operator*=(Float4& a, Float4 b) { return a = a * b; }

inline Float4 operator&(Float4 a, Float4 b) { return _mm_and_ps(a.ToRaw(), b.ToRaw()); }
inline Float4 operator|(Float4 a, Float4 b) { return _mm_or_ps(a.ToRaw(), b.ToRaw()); }
inline Float4 operator^(Float4 a, Float4 b) { return _mm_xor_ps(a.ToRaw(), b.ToRaw()); }
inline Float4 operator-(Float4 a) { return a ^ SignMaskFloat4(); }

// A NaN fails all three.
inline Float4Mask operator==(Float4 a, Float4 b) {
  return Float4Mask(_mm_cmpeq_ps(a.ToRaw(), b.ToRaw()));
}
inline Float4Mask operator<(Float4 a, Float4 b) {
  return Float4Mask(_mm_cmplt_ps(a.ToRaw(), b.ToRaw()));
}
inline Float4Mask operator>(Float4 a, Float4 b) { return b < a; }

inline Float4 SelectFloat4(Float4Mask mask, Float4 a, Float4 b) {
  return SelectBits(mask.ToRaw(), a.ToRaw(), b.ToRaw());
}
inline Float4 AddIfFloat4(Float4Mask mask, Float4 a, Float4 b) { return a + (b & mask.ToRaw()); }
inline Float4 AbsFloat4(Float4 a) { return a & FromBits(Int4(0x7FFFFFFF)); }

// Where either is NaN, both give b.
inline Float4 MinFloat4(Float4 a, Float4 b) { return _mm_min_ps(a.ToRaw(), b.ToRaw()); }
inline Float4 MaxFloat4(Float4 a, Float4 b) { return _mm_max_ps(a.ToRaw(), b.ToRaw()); }
// To [0, 1]; NaN becomes 1.
inline Float4 ClampFloat4(Float4 a) { return MaxFloat4(MinFloat4(a, 1), 0); }

inline Float4 MultiplyAddFloat4(Float4 a, Float4 b, Float4 z) { return a * b + z; }
inline Float4 MultiplySubtractFloat4(Float4 a, Float4 b, Float4 z) { return a * b - z; }
inline Float4 NegMultiplyAddFloat4(Float4 a, Float4 b, Float4 z) { return z - a * b; }

// a b - z, keeping the low part of the product: halves of 12 bits multiply exactly.
inline Float4 MultiplySubtractSplitFloat4(Float4 a, Float4 b, Float4 z) {
  const Float4 highBits = FromBits(UInt4(0xFFFFF000));
  const Float4 ah = a & highBits, al = a - ah;
  const Float4 bh = b & highBits, bl = b - bh;
  return ((ah * bh - z) + (ah * bl + bh * al)) + al * bl;
}

// To the nearest whole number, ties to even, for magnitudes below 2^23.
inline Float4 RoundFloat4(Float4 a) {
  const Float4 magic = (a & SignMaskFloat4()) | RoundMagicFloat4();
  return (a + magic) - magic;
}

// NaN, and whatever does not fit, gives INT32_MIN.
inline Int4 RoundToInt4(Float4 a) { return Int4(_mm_cvtps_epi32(a.ToRaw())); }

}  // namespace graylith
