/*
 * Checks the four-lane vector types and the power and cube root built on them. Results are mostly
 * compared as raw bits through Lanes, which tells 0 from -0 and one NaN from another. Ranges of
 * ordinary values are compared with the standard library within a relative error instead, and a
 * few results are pinned to the bit.
 */
#include <bit>
#include <cmath>

#include "engine/simd/cube_root.h"
#include "engine/simd/power.h"
#include "tests/support/images.h"

namespace graylith {
namespace {

template <class Lane = uint32_t, class Vector>
std::array<Lane, 4> Lanes(Vector vector) {
  return std::bit_cast<std::array<Lane, 4>>(vector);
}

float First(Float4 a) { return Lanes<float>(a)[0]; }

TEST(Simd, IntegerLanes) {
  using Ints = std::array<int32_t, 4>;
  const Int4 a(_mm_setr_epi32(-3, 65536, INT32_MIN, 7)), b(_mm_setr_epi32(5, 65536, 1, -2));
  const UInt4 ua(a.ToRaw()), ub(b.ToRaw());
  // Products keep their low 32 bits, so 65536 * 65536 gives 0. Comparisons give -1 for true and 0
  // for false; read as unsigned, -3 is 4294967293 and exceeds 5.
  EXPECT_EQ(Lanes<int32_t>(a * b), (Ints{-15, 0, INT32_MIN, -14}));
  EXPECT_EQ(Lanes<int32_t>(a > b), (Ints{0, 0, 0, -1}));
  EXPECT_EQ(Lanes<int32_t>(a <= b), (Ints{-1, -1, -1, 0}));
  EXPECT_EQ(Lanes<int32_t>(ua > ub), (Ints{-1, 0, -1, 0}));
  // A count of 32 or more is undefined for C++ integers, but here it has a set result: copies of
  // the sign for signed lanes, 0 for unsigned ones and for left shifts.
  EXPECT_EQ(Lanes<int32_t>(a >> 40), (Ints{-1, 0, -1, 0}));
  EXPECT_EQ(Lanes<int32_t>(ua >> 40), Ints{});
  EXPECT_EQ(Lanes<int32_t>(a << 0x80000000), Ints{});
}

TEST(Simd, RoundingAndTheSplitProduct) {
  // Halves go to the even neighbour, and -0.3 must become 0 rather than -0.
  EXPECT_EQ(Lanes(RoundFloat4(_mm_setr_ps(2.5f, -3.5f, -0.3f, kInfinity))),
            Lanes(_mm_setr_ps(2, -4, 0, kInfinity)));
  // NaN and values beyond the int32_t range, such as 3e9, convert to INT32_MIN.
  EXPECT_EQ(Lanes(RoundToInt4(_mm_setr_ps(2.5f, -3.5f, kNan, 3e9f))),
            Lanes(_mm_setr_epi32(2, -4, INT32_MIN, INT32_MIN)));
  const float a = 1 + 0x1p-23f;
  // The exact square is 1 + 2^-22 + 2^-46, and the float a * a loses the last term. Only a product
  // kept in full gives that term back; a rounded one would give 0.
  EXPECT_EQ(First(MultiplySubtractSplitFloat4(a, a, a * a)), 0x1p-46f);
}

TEST(Power, SpecialValuesAloneAndBesideEachOther) {
  const auto nan = [](uint32_t payload) { return std::bit_cast<float>(0x7FC00000 + payload); };
  const float inf = kInfinity;
  // These differ from std::pow in places: NaN ^ 0 and 1 ^ NaN stay NaN, -0 ^ 3 is +0, -0 ^ -1 is
  // +infinity, and the denormal 1e-40 counts as 0. The NaN payloads are part of the expected
  // result.
  const std::array<float, 3> cases[] = {{1, 2.4f, 1},       {2, 0, 1},
                                        {0, 2.4f, 0},       {-0.f, 3, 0},
                                        {-0.f, -1, inf},    {0, 0, 1},
                                        {1e-40f, 0.5f, 0},  {-2, 3, -8},
                                        {-2, 2, 4},         {inf, 2.4f, inf},
                                        {inf, -1, 0},       {-2, 2.4f, nan(0x102)},
                                        {-inf, 3, -inf},    {-inf, 2, inf},
                                        {inf, 0, 1},        {2, inf, inf},
                                        {0.5f, inf, 0},     {2, -inf, 0},
                                        {-1, inf, 1},       {nan(1), 0, nan(1)},
                                        {2, 200, inf},      {2, -200, 0},
                                        {1e30f, 2.4f, inf}, {1, nan(2), nan(2)},
                                        {1e-30f, 2.4f, 0},  {nan(1), nan(2), nan(3)}};
  for (const auto& [x, y, expected] : cases) {
    for (const auto& other : cases) {
      // Lane 1 holds another case, so a special value there must not disturb lane 0.
      const Float4 result =
          PowFloat4(_mm_setr_ps(x, other[0], x, x), _mm_setr_ps(y, other[1], y, y));
      ASSERT_EQ(Lanes(result)[0], std::bit_cast<uint32_t>(expected)) << x << " ^ " << y;
    }
  }
}

TEST(Power, StaysCloseToTheLibraryOneByOneAndInBatches) {
  for (const float y : {2.4f, 0.5f, -1.f, 7.3f}) {
    for (int i = -9000; i <= 9000; ++i) {
      const float x = std::exp(0.001f * static_cast<float>(i));
      // The tested value sits in the second vector, so the batch form must get past its first
      // element, and it must agree with the single form to the bit.
      Float4 batch[] = {1, x};
      PowFloat4(batch, y);
      ASSERT_EQ(First(batch[1]), First(PowFloat4(x, y)));
      ASSERT_NEAR(First(batch[1]) / std::pow(double{x}, y), 1, 3e-7) << x << " ^ " << y;
    }
  }
  // These pin the exact floats, which the tolerance above would let drift.
  EXPECT_EQ(First(PowFloat4(0.5f, 2.4f)), 0.189464554f);
  EXPECT_EQ(First(PowFloat4(0.25f, 2.4f)), 0.0358968191f);
}

TEST(CubeRoot, StaysCloseToTheLibrary) {
  for (int i = -6000; i <= 6000; ++i) {
    // Odd steps are positive and even ones negative, from e^-60 to e^60 in size.
    const float x = std::exp(0.01f * static_cast<float>(i)) * (i % 2 ? 1.f : -1.f);
    ASSERT_NEAR(First(CubeRootFloat4(x)) / std::cbrt(double{x}), 1, 4e-7) << x;
  }
  EXPECT_EQ(Lanes(CubeRootFloat4(_mm_setr_ps(-8, 27, -0.f, -1e-40f))),
            Lanes(_mm_setr_ps(-2, 3.0000002f, 0, 0)));
  EXPECT_TRUE(std::isnan(First(CubeRootFloat4(kNan))));
}

}  // namespace
}  // namespace graylith
