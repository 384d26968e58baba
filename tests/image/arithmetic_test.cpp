/*
 * Checks the per-pixel arithmetic of KrImage, as methods and as operators. The first test pairs
 * each statement with a formula in double precision and compares them pixel by pixel on each path
 * that OnEveryPath runs. The others deal with what a formula cannot express: exact rounding,
 * images with different plane counts, empty images, and planes that are grown or overwritten while
 * they are being read.
 */
#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

using Image = KrImage&;
using Source = const KrImage&;

TEST(Arithmetic, EachOperationFollowsItsFormula) {
  struct Case {
    const char* name;
    void (*apply)(Image x, Source w);
    double (*formula)(double x, double w);
  };
// The statement serves both as the code to run and, through #statement, as the name shown on
// failure. The lambdas capture nothing, so they convert to plain function pointers.
#define CASE(statement, value)                                                                  \
  Case {                                                                                        \
#statement,                                                                                 \
        [](Image x, [[maybe_unused]] Source w) { statement; }, []([[maybe_unused]] double x,    \
                                                                  [[maybe_unused]] double w)    \
                                                                    -> double { return value; } \
  }
  // Division by the scalar 0 and a clamp to -1 leave x as it was. Pow(1) keeps negative values,
  // but Pow(2) turns them into NaN, unlike PowFloat4, where -2 ^ 2 is 4. Statements such as x = w
  // - x read the image that they write.
  const Case cases[] = {
      CASE(x.AddScalar(3), x + 3),
      CASE(x.SubtractScalar(3), x - 3),
      CASE(x.MultiplyBy(3), x * 3),
      CASE(x.DivideBy(3), x / 3),
      CASE(x.DivideBy(0), x),
      CASE(x.Abs(), std::abs(x)),
      CASE(x.Abs(w), std::abs(w)),
      CASE(x.Sqrt(), std::sqrt(x)),
      CASE(x.Sqrt(w), std::sqrt(w)),
      CASE(x.Ln(w), std::log(w)),
      CASE(x.Pow(1), x),
      CASE(x.Pow(w, 1), w),
      CASE(x.Pow(2), x < 0 ? kNan : x * x),
      CASE(x.Pow(w, -0.5f), 1 / std::sqrt(w)),
      CASE(x.ClampTo(1), std::clamp(x, 0.0, 1.0)),
      CASE(x.ClampTo(-1), x),
      CASE(x.ThresholdGT(w, 0.5f), std::min(w, 0.5)),
      CASE(x.ThresholdLT(w, 0.5f), std::max(w, 0.5)),
      CASE(x.ThresholdLTValGTVal(w, 0, 7, 1, 9), w < 0 ? 7 : (w > 1 ? 9 : w)),
      CASE(x.NormalizeRange(1, 5), (x - 1) / 4),
      CASE(x.Add(w), x + w),
      CASE(x.Subtract(w), x - w),
      CASE(x.Multiply(w), x * w),
      CASE(x.Divide(w), x / w),
      CASE(x = -w, -w),
      CASE(x = w + 3, w + 3),
      CASE(x = w - 3, w - 3),
      CASE(x = x * 3, x * 3),
      CASE(x = w / 3, w / 3),
      CASE(x = w / 0, x),
      CASE(x = x + w, x + w),
      CASE(x = w - x, w - x),
      CASE(x = x * x, x * x),
      CASE(x = w / x, w / x),
  };
#undef CASE
  const KrImage x = Noise({45, 3}, 2, -1, 2), w = Noise({45, 3}, 2, -1, 2);
  // The zeros bring 0 / 0 in the first pixel, w / 0 in the second and x / 0 in the third, so NaN
  // and infinities are compared too.
  x.Data()[0] = w.Data()[0] = x.Data()[1] = w.Data()[2] = 0;
  for (const Case& c : cases) {
    const KrImage result = OnEveryPath([&] {
      KrImage image = x.Copy();
      c.apply(image, w);
      return image;
    });
    EXPECT_TRUE(Follows(result, c.formula, x, w)) << c.name;
  }
}

TEST(Arithmetic, DivisionIsExactOnViewsAndAcrossThreads) {
  // The tolerance of 0 asks for the correctly rounded quotient; multiplying by a rounded 1 / 255
  // would miss it by the last bit for some values.
  const FilterCheck check{[](Image out, Source in) { out = in / 255; },
                          [](const auto& in) {
                            return model::Map([](double x) { return static_cast<float>(x / 255); },
                                              in);
                          },
                          0};
  for (const IppiSize size : kAwkwardSizes) check.On(Noise(size, 2));
  check.On(Noise({1001, 530}));
}

TEST(Arithmetic, PlaneCountsDecideWhichPlanesChange) {
  KrImage three = Filled({1, 1}, 3, 2), one = Filled({1, 1}, 1, 5);
  // Add with a single plane changes the first plane alone, while Multiply applies that plane to
  // all three.
  three.Add(one);
  EXPECT_EQ(Pixels(three), (std::vector<float>{7, 2, 2}));
  three.Multiply(one);
  EXPECT_EQ(Pixels(three), (std::vector<float>{35, 10, 10}));
  // The factor weighs the image itself, not the argument: 0.25 * 35 + 0.75 * 5 = 12.5.
  three.Blend(one, 0.25f);
  EXPECT_EQ(Pixels(three), (std::vector<float>{12.5, 10, 10}));
  // An assigned expression keeps the plane count of its destination, so just the first sum, 25, is
  // stored.
  one = three + three;
  EXPECT_EQ(Pixels(one), (std::vector<float>{25}));

  KrImage empty;
  // An empty operand makes Multiply do nothing, and an empty image accepts Pow and Normalize, but
  // Blend into one throws.
  three.Multiply(empty);
  EXPECT_EQ(Pixels(three), (std::vector<float>{12.5, 10, 10}));
  empty.Pow(2);
  empty.Normalize();
  EXPECT_THROW(empty.Blend(one, one, 1), std::invalid_argument);
}

TEST(Arithmetic, NormalizeStretchesEveryPlaneByTheFirst) {
  std::vector<float> pixels = {6, 2, 4, 10};
  // The first plane is (6, 2), so both planes become (v - 2) / 4, and the second may leave 0 to 1:
  // 10 gives 2. A flat first plane has no range to divide by, so only its minimum is subtracted
  // and 10 - 3 gives 7.
  KrImage(pixels.data(), {1, 2}, 2).Normalize();
  EXPECT_EQ(pixels, (std::vector<float>{1, 0, 0.5, 2}));
  pixels = {3, 3, 4, 10};
  KrImage(pixels.data(), {1, 2}, 2).Normalize();
  EXPECT_EQ(pixels, (std::vector<float>{0, 0, 1, 7}));
}

TEST(Arithmetic, ColorTwistGrowsItsDestinationAndWorksInPlace) {
  const float m[3][4] = {{1, 2, 3, 4}, {-1, 0, 0.5f, 0}, {0, 7, 0, -2}};
  KrImage source = Noise({37, 2}, 3), grown(37, 2, 1);
  const float* firstPlane = grown.Data();
  grown.ColorTwist(source, m);
  // Growing adds planes but must not move the first one, since pointers to it may be held.
  EXPECT_EQ(grown.Data(), firstPlane);
  for (int k = 0; k < 3; ++k) {
    const auto row = [&](double r, double g, double b) {
      return m[k][0] * r + m[k][1] * g + m[k][2] * b + m[k][3];
    };
    EXPECT_TRUE(
        Follows(grown.Channel(k), row, source.Channel(0), source.Channel(1), source.Channel(2)));
  }
  // A channel view cannot gain planes, because it does not own its storage.
  EXPECT_THROW(grown.Channel(0).GrowPlanes(source), std::invalid_argument);
  // Later rows of the matrix read planes that earlier rows replace, so the inputs of a pixel must
  // be read before its results are stored.
  source.ColorTwist(m);
  EXPECT_TRUE(Identical(source, grown));
}

}  // namespace
}  // namespace graylith
