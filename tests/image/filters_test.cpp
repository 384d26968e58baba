/*
 * Checks the kernels and the window filters of KrImage: convolution, box means, a Gaussian made of
 * repeated boxes, and the self-guided filter. Each filter runs through FilterCheck beside a model
 * that computes the result plainly. The cases concentrate on the borders, on sums carried along a
 * row, and on how parameters become taps or radii.
 */
#include <cmath>

#include "image/separable_kernel.h"
#include "tests/support/images.h"

namespace graylith {
namespace {

std::vector<float> Taps(const SeparableKernel& kernel) {
  // The taps are copied out, so the result does not depend on the life of the kernel passed in.
  return {kernel.taps, kernel.taps + kernel.size};
}

TEST(SeparableKernel, Taps) {
  // The three values are the kind, the radius and a parameter. Kind 0 puts a quarter at each end
  // and a half in the middle; kind 1 is a Gaussian whose parameter is sigma, and a sigma of 0
  // leaves just the middle tap.
  EXPECT_EQ(Taps({0, 2, 9}), (std::vector<float>{0.25, 0, 0.5, 0, 0.25}));
  EXPECT_EQ(Taps({0, 0, 1}), (std::vector<float>{1}));
  EXPECT_EQ(Taps({1, 1, 0}), (std::vector<float>{0, 1, 0}));
  const std::vector<float> gaussian = Taps({1, 1, 2});
  // The neighbour weighs exp(-1 / 8) against 1 in the middle, and dividing by the sum gives 1 / (2
  // + exp(1 / 8)).
  EXPECT_NEAR(gaussian[0], 1 / (2 + std::exp(0.125)), 1e-6);
  EXPECT_NEAR(gaussian[0] + gaussian[1] + gaussian[2], 1, 1e-6);
}

TEST(SeparableFilter, IsATrueConvolution) {
  // The taps are lopsided, so a filter that forgets to flip them gives a different result.
  std::vector<float> taps = {0.5f, -0.25f, 1, 0, 0.125f};
  const SeparableKernel kernel(taps.data(), 2);
  const auto convolved = [&](const auto& in) {
    return model::Convolve(in, {taps.begin(), taps.end()});
  };
  for (const auto& [width, height] : kAwkwardSizes) {
    FilterCheck{[&](KrImage& out, const KrImage& in) { out.SeparableFilter(in, kernel); },
                convolved}
        .On(Noise({width, height}, 2));
    // A margin of 1 inside the source, and 1 more around it.
    FilterCheck{[&](KrImage& out, const KrImage& in) {
                  // The widened view and the margin together supply the 2 pixels that the kernel
                  // reaches, hence the frame of 2.
                  out.SeparableFilterInMemory(in.Inset(-1), kernel, 1);
                },
                convolved, 1e-5, false, 2}
        .On(Noise({width + 4, height + 4}, 2));
  }
}

// Reflects an index without repeating the edge pixel: for a length of 4, -1 gives 1 and 4 gives 2.
// An index far outside bounces until it fits, as 5 does for a length of 2: -3, 3, -1, 1. A length
// of 1 returns the index unchanged, and the plane then takes its nearest pixel.
int Mirrored(int i, int length) {
  while (length > 1 && (i < 0 || i >= length)) i = i < 0 ? -i : 2 * (length - 1) - i;
  return i;
}

TEST(BoxFilter, MatchesTheModelWithEveryBorder) {
  for (const BorderKind kind : {BorderConstant, BorderInMemory, BorderReplicate, BorderMirror}) {
    for (const int32_t radius : {0, 1, 4, 19}) {
      SCOPED_TRACE(testing::Message() << "border " << kind << ", radius " << radius);
      const auto mean = [=](const model::Plane& in) {
        const model::Plane extended(
            in.width + 2 * radius, in.height + 2 * radius, [&](int i, int j) {
              const int x = i - radius, y = j - radius;
              if (kind == BorderConstant && (x < 0 || y < 0 || x >= in.width || y >= in.height)) {
                return 3.0;
              }
              return kind == BorderMirror ? in(Mirrored(x, in.width), Mirrored(y, in.height))
                                          : in(x, y);
            });
        // The plane is extended by the radius first and cropped afterwards, so the border rule of
        // the model's own Box never reaches the compared pixels.
        return model::Box(extended, radius).Inset(radius);
      };
      const int32_t frame = kind == BorderInMemory ? radius : 0;
      const FilterCheck check{
          [=](KrImage& out, const KrImage& in) { out.BoxFilterBorder(in, radius, kind, 3, false); },
          mean, 1e-5, true, frame};
      for (const auto& [width, height] : kAwkwardSizes) {
        check.On(Noise({width + 2 * frame, height + 2 * frame}));
      }
    }
  }
}

TEST(BoxFilter, ForgetsWhatHasLeftItsWindow) {
  const KrImage row = Noise({40000, 1});
  // A running sum would keep NaN for the rest of the row and lose small values beside 1e30. With
  // radius 3 these pixels may affect just columns 7 to 13 and 97 to 103.
  row.Data()[10] = 1e30f;
  row.Data()[100] = kNan;
  FilterCheck{[](KrImage& out, const KrImage& in) { out.BoxFilter(in, 3); },
              [](const auto& in) { return model::Box(in, 3); }}
      .On(row);
}

TEST(BoxFilter, DividesAgainOnRequestAndRejectsUnknownBorders) {
  KrImage image = Filled({2, 2}, 2, 18);
  image.BoxFilterBorder(image, 1, BorderReplicate, 0, true);
  // The mean of 18 is divided a second time by the 3 * 3 pixels of the window, which gives 2.
  EXPECT_FLOAT_EQ(image.Pixel(1, 1, 1), 2);
  EXPECT_THROW(image.BoxFilterBorder(image, 1, BorderKind{5}, 0, false), std::invalid_argument);
}

TEST(BoxGaussianBlur, ChoosesItsRadii) {
  const std::pair<float, std::vector<int>> cases[] = {
      {0.f, {0, 0}}, {1.f, {0, 0, 1}}, {2.f, {1, 1, 2}}, {2.4f, {2, 2, 2}}};
  for (const auto& c : cases) {
    const auto boxes = [&](model::Plane plane) {
      for (const int radius : c.second) plane = model::Box(plane, radius);
      return plane;
    };
    FilterCheck{[&](KrImage& out, const KrImage& in) {
                  out.BoxGaussianBlur(in, c.first, static_cast<int32_t>(c.second.size()));
                },
                boxes}
        .On(Noise({19, 13}, 2));
  }
}

TEST(SelfGuidedFilter, MatchesTheModel) {
  const auto guided = [](const model::Plane& in) {
    using model::Box, model::Map;
    const model::Plane mean = Box(in, 2);
    // The slope is variance / (variance + 0.05): near 0 in flat areas, where the mean replaces the
    // pixel, and near 1 at strong edges, which keep it.
    const model::Plane a =
        Map([](double square, double m) { return (square - m * m) / (square - m * m + 0.05); },
            Box(Map(std::multiplies(), in, in), 2), mean);
    const model::Plane b = Map([](double slope, double m) { return (1 - slope) * m; }, a, mean);
    return Map([](double slope, double offset, double x) { return slope * x + offset; }, Box(a, 2),
               Box(b, 2), in);
  };
  FilterCheck{[](KrImage& out, const KrImage& in) { out.SelfGuidedFilter(in, 2, 0.05f); }, guided}
      .On(Noise({19, 13}, 2));
}

}  // namespace
}  // namespace graylith
