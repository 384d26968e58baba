/*
 * Checks transposition, the recursive Gaussian blur and a local levels pass against models in
 * double precision. The blur's model filters rows, transposes, filters rows again and transposes
 * back, so one routine serves both directions. The levels test reuses that model on local maxima
 * and minima.
 */
#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

model::Plane Transposed(const model::Plane& in) {
  return {in.height, in.width, [&](int x, int y) { return in(y, x); }};
}

// The bare recursion, with no end conditions: it runs in over a long replicated border instead.
model::Plane RecursiveRows(model::Plane plane, double sigma) {
  // The two formulas do not meet: q is about 1.598 at a sigma of 2.5 and 1.514 at 2.51. The tests
  // use both values, so the limit has to stay on the first side.
  const double q =
      sigma <= 2.5 ? 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma) : 0.98711 * sigma - 0.9633;
  const double b0 = 1.57825 + q * (2.44413 + q * (1.4281 + q * 0.422205));
  const double a1 = q * (2.44413 + q * (2.85619 + q * 1.26661)) / b0;
  const double a2 = -q * q * (1.4281 + q * 1.26661) / b0, a3 = 0.422205 * q * q * q / b0;
  constexpr int kBorder = 500;
  for (int y = 0; y < plane.height; ++y) {
    std::vector<double> v;
    for (int x = -kBorder; x < plane.width + kBorder; ++x) v.push_back(plane(x, y));
    // One pass looks only at earlier samples and drags the picture along. The second runs over the
    // reversed row and undoes that, and its own reversal restores the order.
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t n = 3; n < v.size(); ++n) {
        // The three earlier samples are already filtered. The four weights add up to 1, so a flat
        // row stays flat.
        v[n] = (1 - a1 - a2 - a3) * v[n] + a1 * v[n - 1] + a2 * v[n - 2] + a3 * v[n - 3];
      }
      std::ranges::reverse(v);
    }
    // v starts at x = -kBorder, so pixel 0 is at index kBorder.
    std::copy_n(&v[kBorder], plane.width, plane.pixels.begin() + ptrdiff_t{y} * plane.width);
  }
  return plane;
}

model::Plane Recursive(const model::Plane& in, double sigma) {
  return Transposed(RecursiveRows(Transposed(RecursiveRows(in, sigma)), sigma));
}

TEST(Transpose, MatchesTheModelExactly) {
  const FilterCheck check{[](KrImage& out, const KrImage& in) { out.TransposeFrom(in); },
                          Transposed, 0, false};
  for (const IppiSize size : kAwkwardSizes) check.On(Noise(size, 2));
  check.On(Noise({1001, 530}));
}

TEST(RecursiveGaussian, BehavesAsOnAnEndlessReplicatedBorder) {
  for (const double sigma : {0.7, 2.5, 2.51, 7.0}) {
    SCOPED_TRACE(sigma);
    const FilterCheck check{
        [=](KrImage& out, const KrImage& in) { out.RecursiveGaussianBlur(in, sigma); },
        [=](const auto& in) { return Recursive(in, sigma); }};
    for (const IppiSize size : {IppiSize{3, 3}, {3, 20}, {41, 17}}) check.On(Noise(size, 2));
  }
  KrImage destination;
  // Three pixels along an axis are accepted above; two are refused.
  EXPECT_THROW(destination.RecursiveGaussianBlur(Noise({9, 2}), 1), std::invalid_argument);
  EXPECT_TRUE(destination.IsEmpty());
}

TEST(InsetLevels, MatchesTheModel) {
  constexpr int kRadius = 3;
  const auto highPass = [](const model::Plane& in) {
    // Detail is centred on 0.5: a sample of 0.9 over a blur of 0.7 gives 0.6.
    return model::Map([](double x, double blur) { return 0.5 + (x - blur) / 2; }, in,
                      model::Blur(in, kRadius))
        .Inset(2);
  };
  // Each edge loses kRadius + 4 = 7 pixels, so 15 x 15 leaves a single pixel and 40 x 27 leaves 26
  // x 13.
  for (const IppiSize size : {IppiSize{15, 15}, {40, 27}}) {
    const KrImage source = Noise(size);
    const model::Plane in = Model(source);
    // The inset comes before the blur, so the recursion replicates the edge of the smaller plane
    // and does not see the pixels cut away.
    const model::Plane high =
        Recursive(model::Maximum(in, kRadius).Inset(kRadius), 0.7f * kRadius).Inset(2);
    const model::Plane low =
        Recursive(model::Minimum(in, kRadius).Inset(kRadius), 0.7f * kRadius).Inset(2);
    // With s = 0.6, lo = 0.2 and hi = 0.8 this gives 0.4 + 0.6 * 0.4 = 0.64.
    const model::Plane levelled =
        model::Map([](double s, double hi, double lo) { return s - lo + s * (1 - (hi - lo)); },
                   in.Inset(kRadius + 4), high.Inset(2), low.Inset(2));
    KrImage plain, detailed;
    plain.LocalAutoLevelsPassInset(source, kRadius, false);
    detailed.LocalAutoLevelsPassInset(source, kRadius, true);
    EXPECT_TRUE(Matches(Model(plain), levelled, 1e-5));
    EXPECT_TRUE(
        Matches(Model(detailed),
                model::Map(model::Overlay, model::Map(model::Overlay, levelled, highPass(high)),
                           highPass(low)),
                1e-5));
  }
  EXPECT_THROW(KrImage().LocalAutoLevelsPassInset(Noise({15, 15}, 2), 1, false),
               std::invalid_argument);
}

}  // namespace
}  // namespace graylith
