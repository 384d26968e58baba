/*
 * Checks the layer blends of KrImage against formulas written out per pixel. Most tests also let
 * the destination be one of its own inputs, through the direct methods or through the BindArgs
 * form, because a pixel must then be read before it is overwritten.
 */
#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

constexpr IppiSize kSize{21, 5};

TEST(Blend, OverlayInBothForms) {
  KrImage base = Noise(kSize, 2), result;
  // Overlay changes from its dark to its light formula at a base of 0.5, so one pixel sits exactly
  // there.
  base.Data()[0] = 0.5f;
  const KrImage blend = Noise(kSize, 2);
  result.BlendOverlay(base.BindArgs(blend));
  EXPECT_TRUE(Follows(result, model::Overlay, base, blend));
  base.BlendOverlay(base, blend);
  EXPECT_TRUE(Identical(base, result));
}

TEST(Blend, LinearLightOverItsOwnBlendLayer) {
  const KrImage base = Noise(kSize, 2), blend = Noise(kSize, 2);
  KrImage result = blend.Copy();
  result.BlendLinearLight(result.BindArgs(base, 0.75f));
  // The result is not clamped: where both layers are 1 it is 1 + 0.75 = 1.75.
  EXPECT_TRUE(Follows(
      result, [](double a, double b) { return b + 0.75 * (2 * a - 1); }, blend, base));
}

TEST(Blend, HighPassMix) {
  // A flat area equals its blur and gives 0.5, the neutral gray.
  const auto mix = [](double x, double blur) { return 0.5 + (x - blur) / 2; };
  FilterCheck{[](KrImage& out, const KrImage& in) { out.HighPassMix(in, 2); },
              [&](const auto& in) { return model::Map(mix, in, model::Blur(in, 2)); }}
      .On(Noise(kSize, 2));
}

TEST(Blend, TonalMaskFollowsTheLumaOfTheSource) {
  const auto pixel = [](double x, double adjusted, double luma) {
    // A luma of 0 gives 1.5, clamped to 1, so the adjusted value is taken whole; a luma of 0.9
    // gives -0.1, clamped to 0, and the source stays.
    const double k =
        luma < 0.5 ? std::lerp(1.5, 0.5, 2 * luma) : std::lerp(0.5, -0.25, 2 * luma - 1);
    return std::lerp(x, adjusted, std::clamp(k, 0.0, 1.0));
  };
  const KrImage color = Noise(kSize, 3), adjusted = Noise(kSize, 3);
  KrImage luma, result = adjusted.Copy(), gray;
  // Three equal rows repeat the luma in each plane, because Follows compares plane by plane.
  const float toLuma[3][4] = {
      {0.299f, 0.587f, 0.114f, 0}, {0.299f, 0.587f, 0.114f, 0}, {0.299f, 0.587f, 0.114f, 0}};
  luma.ColorTwist(color, toLuma);
  result.ApplyTonalMask(color, result, 1.5f, 0.5f, -0.25f);
  EXPECT_TRUE(Follows(result, pixel, color, adjusted, luma));

  gray.ApplyTonalMask(color.Channel(0), adjusted.Channel(0), 1.5f, 0.5f, -0.25f);
  // A source of one plane serves as its own luma, so the first plane of color is passed for both.
  EXPECT_TRUE(Follows(gray, pixel, color.Channel(0), adjusted, color));
  gray.CopyFrom(adjusted.Channel(0));  // one plane, as the destination of a source of three
  gray.ApplyTonalMask(color, gray, 1.5f, 0.5f, -0.25f);
  EXPECT_TRUE(Identical(gray, result.Channel(0)));
  EXPECT_THROW(gray.ApplyTonalMask(Noise(kSize, 2), adjusted, 1, 1, 1), std::invalid_argument);
}

}  // namespace
}  // namespace graylith
