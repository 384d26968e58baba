/*
 * Checks the Gaussian blur and the resize against slow models over awkward sizes and extreme
 * sigmas. The Gaussian helper bundles a blur with its model, so that FilterCheck can run the pair
 * with or without a frame of real pixels around the image. Sigmas that give no usable kernel must
 * throw an IppStatus, while an unusable resize leaves its destination alone.
 */
#include "tests/support/images.h"

namespace graylith {
namespace {

FilterCheck Gaussian(float sigma, int32_t truncate, int32_t frame = 0) {
  return {.filter = [=](KrImage& out,
                        const KrImage& in) { out.GaussianBlur(in, sigma, truncate, frame == 0); },
          .model = [=](const auto& in) { return model::Gaussian(in, sigma, truncate); },
          .frame = frame};
}

TEST(Blur, GaussianMatchesTheModel) {
  for (const IppiSize size : kAwkwardSizes) {
    // A thread's share of the largest size ranges from many radii to less than one.
    for (const float sigma : {0.1f, 1.9f, 3.5f, 11.f}) Gaussian(sigma, 4).On(Noise(size, 2));
    // The kernel reaches 1.6 * 5 = 8 pixels, so a frame of 8 on each side adds 16 to both
    // dimensions.
    Gaussian(1.6f, 5, 8).On(Noise({size.width + 16, size.height + 16}));
  }
  // The kernel reaches far beyond the image on all sides.
  Gaussian(5000, 4).On(Noise({40, 30}));
}

TEST(Blur, WhiteStaysExactlyWhite) {
  const KrImage white = Filled({700, 600}, 1, 1);
  for (const float sigma : {0.7f, 1.f, 2.1f, 3.f, 7.f, 10.f, 35.f, 900.f}) {
    KrImage blurred;
    blurred.Blur(white, sigma, 4);
    // Rounding in the taps must not shift a flat image by even one bit. At 700 by 600, the sigmas
    // above 4 go through the pyramid as well.
    EXPECT_TRUE(Identical(blurred, white)) << sigma;
  }
}

TEST(Blur, ASigmaWithoutAKernelThrowsTheStatus) {
  KrImage image = Noise({4, 4});
  for (const float sigma : {0.f, -1.f, kNan, kInfinity, 1e20f}) {
    EXPECT_THROW(image.Blur(image, sigma, 4), IppStatus) << sigma;
  }
  // The two negative factors multiply to a positive reach of 4, and the sigma must still be
  // refused.
  EXPECT_THROW(image.GaussianBlur(image, -1, -4, true), IppStatus);
}

TEST(Blur, ThePyramidBeginsAboveSigma4AndSide500) {
  // The first case stays at sigma 4 and the second has a side of exactly 500, so both lie just
  // short of the pyramid.
  for (const auto& [size, sigma] : {std::pair{IppiSize{501, 503}, 4.f},
                                    {{500, 503}, 4.5f},
                                    {{503, 501}, 10.f},
                                    {{1002, 1003}, 16.f},
                                    {{2004, 2005}, 17.f}}) {
    const KrImage source = Noise(size);
    KrImage image = source.Copy();
    image.Blur(image, sigma, 4);
    EXPECT_TRUE(Matches(Model(image), model::Blur(Model(source), sigma), 1e-5)) << sigma;
  }
}

TEST(Resize, MatchesTheModel) {
  for (const auto& [from, to] : {std::pair{IppiSize{2, 2}, IppiSize{4, 2}},
                                 {{9, 7}, {1, 1}},
                                 {{33, 41}, {33, 41}},
                                 {{17, 6}, {401, 397}},
                                 {{261, 263}, {96, 96}},
                                 {{40000, 2}, {39989, 3}}}) {
    // The last pair needs precise coordinates, since floats near 40000 are 1/256 apart.
    const IppiSize size = to;
    const FilterCheck check{
        .filter = [=](KrImage& out, const KrImage& in) { out.ResizeFrom(in, size); },
        .model = [=](const auto& in) { return model::Resize(in, size.width, size.height); },
        .inPlace = false};
    check.On(Noise(from, 3));
  }
}

TEST(Resize, ASingleRowOrColumnIsRefused) {
  KrImage destination = Filled({2, 2}, 1, 5);
  destination.ResizeFrom(Noise({1, 9}), {2, 2});
  destination.ResizeFrom(Noise({9, 1}), {2, 2});
  EXPECT_EQ(Pixels(destination), std::vector(4, 5.f));
}

}  // namespace
}  // namespace graylith
