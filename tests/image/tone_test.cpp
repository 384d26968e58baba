/*
 * Checks contrast curves, the unsharp mask and lookup tables against formulas in double precision.
 * Two of the tests feed in values from -0.2 to 1.2, so that what happens outside 0 to 1 is
 * compared along with the curve.
 */
#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

// Rescaled so that 0 maps to 0 and 1 to 1. A gain of 0 would divide 0 by 0, so that case is tested
// without this model.
double Sigmoid(double x, double gain, double midpoint) {
  const auto s = [=](double v) { return 1 / (1 + std::exp(-gain * (v - midpoint))); };
  return (s(x) - s(0)) / (s(1) - s(0));
}

TEST(Tone, SigmoidalContrast) {
  const auto curve = [](double x) { return std::clamp(Sigmoid(x, 8, 0.3), 0.0, 1.0); };
  FilterCheck{[](KrImage& out, const KrImage& in) { out.SigmoidalContrast(in, 8, 0.3f); },
              [&](const auto& in) { return model::Map(curve, in); }}
      .On(Noise({21, 5}, 2, -0.2f, 1.2f));
  KrImage flat = Noise({3, 1});
  flat.SigmoidalContrast(0, 0.3f);
  EXPECT_EQ(Pixels(flat), std::vector(3, 0.5f));
}

TEST(Tone, SignedSigmoidalContrastUndoesItself) {
  const KrImage source = Noise({21, 5}, 2);
  KrImage image;
  // A strength of -0.5 copies the source unchanged, whereas the -5 below inverts the curve of 5.
  image.SignedSigmoidalContrast(source, -0.5f);
  EXPECT_TRUE(Identical(image, source));
  image.SignedSigmoidalContrast(source, 5);
  EXPECT_TRUE(Follows(
      image, [](double x) { return Sigmoid(x, 5, 0.5); }, source));
  image.SignedSigmoidalContrast(-5);
  EXPECT_TRUE(Follows(image, std::identity(), source));
}

TEST(Tone, UnsharpMaskSharpensWhereEveryPlaneHasDetail) {
  const KrImage source = Noise({23, 19}, 2);
  KrImage result;
  result.UnsharpMask(source, 150, 1.2f, 0.05f);

  const auto blur = [](const model::Plane& in) { return model::Gaussian(in, 1.2f, 5); };
  const auto detail = [&](int i) {
    return model::Map(std::minus(), Model(source, i), blur(Model(source, i)));
  };
  // A pixel counts only where both planes rise above their blur by more than the threshold; a dip
  // of any depth gives 0. Blurring these 0s and 1s turns them into weights.
  const model::Plane mask = blur(
      model::Map([](double a, double b) { return a > 0.05 && b > 0.05; }, detail(0), detail(1)));
  const auto pixel = [](double x, double d, double m) {
    // With x = 0.8, d = 0.1 and m = 0.5, the sharpened 0.95 is mixed in by half, which gives
    // 0.875.
    return std::lerp(x, std::clamp(x + 1.5 * d, 0.0, 1.0), m);
  };
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(
        Matches(Model(result, i), model::Map(pixel, Model(source, i), detail(i), mask), 1e-5));
  }
}

TEST(Tone, CubicLutReproducesACubicBetweenItsLevels) {
  const auto cubic = [](double x) { return x * x * x - x + 2; };
  const float levels[] = {0, 0.125f, 0.25f, 0.5f, 0.875f, 1};
  float values[6];
  std::ranges::transform(levels, values, cubic);
  const KrImage source = Noise({99, 1}, 1, -0.2f, 1.2f);
  KrImage result(99, 1, 1);
  result.ApplyCubicLut(source, levels, values, 6);
  // The range is half open: at the last level, 1, the input passes through, although cubic(1) is
  // 2.
  EXPECT_TRUE(Follows(
      result, [&](double x) { return x >= 0 && x < 1 ? cubic(x) : x; }, source));

  KrImage row = RowOf({0.0625f, 0.1875f, 0.25f});
  const float peak[] = {0, 8, 4};
  row.ApplyCubicLut(row, levels, peak, 1);  // refused
  row.ApplyCubicLut(row, levels, peak, 3);  // linear
  // 0.0625 lies halfway from 0 to 8 and 0.1875 halfway from 8 to 4. 0.25 is the last level in use,
  // so it passes through.
  EXPECT_EQ(Pixels(row), (std::vector<float>{4, 6, 0.25f}));
  // An empty destination is refused, not allocated.
  EXPECT_THROW(KrImage().ApplyCubicLut(row, levels, peak, 3), std::invalid_argument);
}

TEST(Tone, LutIndicesStayInsideTheTable) {
  for (const int32_t count : {256, 65536}) {
    std::vector<float> table(count);
    for (int32_t i = 0; i < count; ++i) table[i] = static_cast<float>(i);
    std::vector<float> pixels = {0, 0.3f, 1, -2, kInfinity, kNan, 1, 2, 3, 4, 5, 6};
    KrImage(pixels.data(), {3, 2}, 2).ApplyLut(table.data(), count);
    // 0.3 is truncated to index 76 or 19660. NaN and -2 land on entry 0 and infinity on the last
    // one, and the second plane keeps its values.
    EXPECT_EQ(pixels, (std::vector<float>{0, table[count * 3 / 10], table.back(), 0, table.back(),
                                          0, 1, 2, 3, 4, 5, 6}));
  }
}

}  // namespace
}  // namespace graylith
