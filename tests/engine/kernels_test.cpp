// The kernels that the pipeline's tests do not reach, and the cases that they leave out.
#include "engine/kernels/kernels.h"

#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

double Clamp(double x) { return std::clamp(x, 0.0, 1.0); }

// The arguments after the pointers are rows, columns and stride. No rows or a negative width must
// write nothing, while 5 columns round up to two groups of four, so 8 pixels of the first row
// change and the second row stays as it was.
TEST(Kernels, WriteWholeGroupsAndNoMore) {
  const KrImage image = Filled({16, 2}, 1, 2);
  ApplyCurveCompSseKr(image.Data(), image.Data(), 0, 16, 16);
  ApplyCurveCompSseKr(image.Data(), image.Data(), 2, -3, 16);
  ApplyCurveCompSseKr(image.Data(), image.Data(), 1, 5, 16);
  std::vector<float> expected(32, 2);
  std::fill_n(expected.begin(), 8, 2.6431372f);
  EXPECT_EQ(Pixels(image), expected);
}

TEST(Kernels, TwoPlaneKernelsFollowTheirFormulas) {
  const KrImage a = Noise({37, 5}, 1, -0.3f, 1.3f), b = Noise(a.Size(), 1, -0.3f, 1.3f);
  // Each kernel writes over a copy of its first operand, so the formulas are checked with the
  // output aliasing an input.
  const auto run = [&](auto kernel, auto... scalars) {
    KrImage out = a.Copy();
    kernel(out.Data(), out.Data(), b.Data(), 5, 37, a.Stride(), scalars...);
    return out;
  };
  const auto sharpened = [](double x, double blur) {
    return Clamp(x + 0.5 * std::clamp(x - blur, -1.0, 1.0));
  };
  const auto thresholded = [&](double x, double blur) {
    return std::abs(x - blur) > 0.25 ? sharpened(x, blur) : x;
  };
  // The weight of y falls as x grows: x = 0.25 gives lerp(1.5, 0.5, 0.5) = 1, which is y alone,
  // and x = 0.75 gives 0.125.
  const auto masked = [](double x, double y) {
    return std::lerp(
        x, y, Clamp(x < 0.5 ? std::lerp(1.5, 0.5, 2 * x) : std::lerp(0.5, -0.25, 2 * x - 1)));
  };
  // The comparison is strict, so this pixel must stay 0.75; sharpening it would give 0.875. A
  // const KrImage still lets its pixels be written.
  a.Data()[0] = 0.75f;  // exactly the threshold from its blur
  b.Data()[0] = 0.5f;
  EXPECT_TRUE(Follows(
      run(BlendModeLinearBurnKr), [](double x, double y) { return Clamp(x + y - 1); }, a, b));
  EXPECT_TRUE(Follows(
      run(BlendModeLinearDodgeKr), [](double x, double y) { return Clamp(x + y); }, a, b));
  EXPECT_TRUE(Follows(run(ApplyUnsharpMaskKr, 0.5f), sharpened, a, b));
  EXPECT_TRUE(Follows(run(ApplyUnsharpMaskPhotoshopKr, 0.5f, 0.25f), thresholded, a, b));
  EXPECT_TRUE(Follows(run(ApplyTonalMaskKr, 1.5f, 0.5f, -0.25f), masked, a, b));
  // The kernel's clamp turns NaN into 1, which the formulas above do not express, so it is checked
  // apart from them.
  a.Data()[0] = kNan;
  EXPECT_EQ(run(BlendModeLinearDodgeKr).Pixel(0, 0, 0), 1);
}

TEST(Kernels, LumaIsExtractedAndMoved) {
  KrImage color = Filled({1, 1}, 3, 0);
  const KrImage luma = RowOf({0}), newLuma = RowOf({6});
  color.Data(0)[0] = 4;
  color.Data(1)[0] = 2;
  ExtractYChannelKr(luma.Data(), color.Data(0), color.Data(1), color.Data(2), 1, 1, 16);
  // The planes all move by the same step, 0.25 * (6 - 2) = 1, where 2 is the luma extracted from
  // (4, 2, 0).
  SetYChannelOutputKr(color.Data(0), color.Data(1), color.Data(2), luma.Data(), newLuma.Data(), 1,
                      1, 16, 0.25f);
  EXPECT_EQ(Pixels(color), (std::vector<float>{5, 3, 1}));
}

TEST(Kernels, LightnessOfKnownColours) {
  struct Case {
    float red, green, blue;
    int32_t linearize, whitePoint;
    double expected;
  };
  // Lightness is scaled so that white is 1, but it is not clamped: 2 gives 1.8175 and -0.1 stays
  // negative on the straight part of the curve. With linearize at 2 the input counts as linear
  // already, so 0.5 gives 1.16 * cbrt(0.5) - 0.16 = 0.76069.
  const Case cases[] = {{0, 0, 0, 1, 2, 0},          {1, 1, 1, 1, 2, 1},
                        {1, 0, 0, 1, 0, 0.54292},    {1, 0, 0, 1, 1, 0.53241},
                        {0, 1, 0, 1, 1, 0.87735},    {0, 0, 1, 1, 1, 0.32297},
                        {.5, .5, .5, 2, 2, 0.76069}, {-.1f, -.1f, -.1f, 1, 2, -0.069915},
                        {2, 2, 2, 1, 2, 1.81750},    {0, kNan, 0, 1, 2, kNan}};
  for (const Case& c : cases) {
    const KrImage r = RowOf({c.red}), g = RowOf({c.green}), b = RowOf({c.blue});
    ExtractLChannelKr(r.Data(), r.Data(), g.Data(), b.Data(), 1, 1, 16, c.linearize, c.whitePoint);
    EXPECT_PRED3(Close, r.Pixel(0, 0, 0), c.expected, 3e-5);
  }
}

}  // namespace
}  // namespace graylith
