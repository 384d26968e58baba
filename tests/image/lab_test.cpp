/*
 * Compares Lab conversion with known values and with its own inverse, and the colour distance with
 * CIE94 written out in double precision. The distance overwrites the image it runs on, so the last
 * test keeps its input and measures a copy.
 */
#include "image/lab.h"

#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

TEST(Lab, KnownColoursUnderD50) {
  std::vector<float> pixels = {1, 1, 0, 1, 0, 0, 1, 0, 1};  // white, red and blue, plane by plane
  KrImage(pixels.data(), {3, 1}, 3).ConvertRGBToLab();
  // Plane by plane too, so red reads 54.29, 80.81, 69.89.
  const float expected[] = {100, 54.29f, 29.57f, 0, 80.81f, 68.30f, 0, 69.89f, -112.03f};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(pixels[i], expected[i], 0.01) << i;
}

TEST(Lab, ARoundTripReturnsTheColour) {
  const KrImage rgb = Noise({99, 50}, 3, -0.1f, 1.2f);
  KrImage image;
  image.ConvertRGBToLab(rgb);
  image.ConvertLabToRGB();
  EXPECT_TRUE(Follows(image, std::identity(), rgb));
}

TEST(Lab, DistanceIsCie94) {
  const LabColor reference{50, 30, -40};
  const LabDistanceFactors factors{2, 3, 0.5f};
  const auto cie94 = [](double l, double a, double b) {
    const double chroma = std::hypot(a, b);
    const double dH =
        2 * std::sqrt(50 * chroma) * std::sin((std::atan2(b, a) - std::atan2(-40, 30)) / 2);
    // The reference's chroma is hypot(30, -40) = 50. The factors {2, 3, 0.5} weight hue, chroma
    // and lightness, in that order.
    return std::hypot(0.5 * (l - 50), 3 * (chroma - 50) / (1 + 0.045 * chroma),
                      2 * dH / (1 + 0.015 * chroma));
  };
  const KrImage lab = Noise({99, 2}, 3, -80, 80);
  for (int x = 0; x < 99; ++x) {  // a row of the reference's own hue
    // Chroma grows from 0 to 4.9 along this row while the hue term stays at zero.
    lab.Data(1)[x] = 0.03f * static_cast<float>(x);
    lab.Data(2)[x] = -0.04f * static_cast<float>(x);
  }
  KrImage image = lab.Copy();
  image.LabColorDistance(&reference, &factors);
  EXPECT_TRUE(Follows(image, cie94, lab.Channel(0), lab.Channel(1), lab.Channel(2)));
}

}  // namespace
}  // namespace graylith
