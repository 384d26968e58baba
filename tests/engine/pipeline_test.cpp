/*
 * Runs the whole gray conversion on synthetic pictures and compares it with a separate model of
 * the same steps. One set of Options drives both sides: RunPipeline unpacks it into a GrayPipeline
 * that changes the image in place, while model::Pipeline reads the untouched picture. Further
 * tests cover negative grays under a gamma, settings that are refused or ignored, and a local
 * contrast pass called directly.
 */
#include "engine/gray_pipeline.h"
#include "engine/weight_tables.h"
#include "tests/support/images.h"

namespace graylith {
namespace {

using model::Options;

// Fields of colour under grain, with black and white in two corners.
KrImage Picture(IppiSize size) {
  // Grain up to 0.1 on fields up to 0.9 keeps the sum within 0 to 1.
  KrImage picture = Noise(size, 3, 0, 0.1f), fields;
  fields.ResizeFrom(Noise({6, 5}, 3, 0, 0.9f), size);
  picture.Add(fields);
  for (int i = 0; i < 3; ++i) {
    // In a 1 by 1 picture both corners are the same pixel, and the white written second wins.
    picture.Row(i, size.height - 1)[size.width - 1] = 0;
    picture.Data(i)[0] = 1;
  }
  return picture;
}

void RunPipeline(KrImage& image, const Options& o) {
  // The fields are filled by position, so their order must follow the declaration of GrayPipeline;
  // swapped radii or amounts could still compile. The partners in Options are not passed on, since
  // they serve the model alone.
  GrayPipeline{&image,
               o.operation,
               o.conversion,
               o.curveAfterGamma,
               o.gamma,
               o.radius1,
               o.amount1,
               o.radius2,
               o.amount2,
               {o.tint1[0], o.tint1[1], o.tint1[2]},
               {o.tint2[0], o.tint2[1], o.tint2[2]}}
      .Run();
}

TEST(Pipeline, MatchesTheModel) {
  const std::array<float, 3> warm{0.9f, 0.6f, 0.2f}, cool{0.7f, 0.85f, 1};
  // Besides ordinary settings, the cases hold NaN, zero and negative radii, a NaN gamma, images
  // one pixel wide, and 23169.9, just under the radius of 23170 that is refused below.
  const std::pair<IppiSize, Options> cases[] = {
      {{150, 41}, {}},
      {{1, 1}, {}},
      {{1, 33}, {.operation = 3}},
      {{37, 29}, {.conversion = 2, .gamma = 0.8f, .radius1 = 1.9f, .tint1 = warm, .tint2 = cool}},
      {{37, 29}, {.operation = 2, .conversion = 3, .gamma = 2.2f}},
      {{37, 29}, {.operation = 2, .conversion = 4, .curveAfterGamma = false, .gamma = 0.5f}},
      {{37, 29}, {.operation = 2, .conversion = 5}},
      {{37, 29}, {.operation = 2, .gamma = kNan}},
      {{37, 29}, {.operation = 3, .conversion = 6, .radius1 = kNan, .radius2 = 4, .amount2 = 130}},
      {{37, 29}, {.operation = 3, .curveAfterGamma = false, .radius1 = 0, .radius2 = -5}},
      {{37, 29},
       {.operation = 4, .radius1 = 3, .amount1 = -40, .radius2 = 60, .tint1 = cool, .tint2 = warm}},
      {{9, 7}, {.radius1 = 23169.9f}},
      {{130, 110}, {.operation = 4, .conversion = 7, .partners = PixelPartners.data()}},
      {{37, 29}, {.operation = 2, .conversion = 7, .partners = PixelPartners.data()}},
      {{523, 509},
       {.radius1 = 5, .radius2 = 12, .amount2 = 50}},  // the pyramid, for three blurs of four
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const KrImage picture = Picture(c.first);
    // The pipeline works in place, so each run needs a fresh image. NaN in the padding spreads
    // into the result if a kernel lets padding reach a real pixel.
    const KrImage result = OnEveryPath([&] {
      KrImage image = Filled(c.first, 3, 0);  // with NaN in its padding
      image.CopyFrom(picture);
      RunPipeline(image, c.second);
      return image;
    });
    const model::Rgb expected =
        model::Pipeline({Model(picture, 0), Model(picture, 1), Model(picture, 2)}, c.second);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Matches(Model(result, i), expected[i], 1e-5));
  }
}

TEST(Pipeline, AGammaTakesNegativeGreysAsBlack) {
  // With a gamma of 0.8 negative values, even minus infinity, become 0 and NaN stays NaN. A gamma
  // of exactly 1 must leave the row untouched, negatives included.
  const std::vector<float> grays = {-1e-4f, -0.f, -kInfinity, 0, kNan, 1};
  const auto after = [&](float gamma) {
    KrImage image = Filled({6, 1}, 3, 0);
    image.Channel(0).CopyFrom(RowOf(grays));
    RunPipeline(image, {.operation = 2, .conversion = 4, .curveAfterGamma = false, .gamma = gamma});
    // Channel returns a view into the local image, so the plane has to be copied before that image
    // is destroyed.
    return image.Channel(0).Copy();
  };
  EXPECT_TRUE(Identical(after(0.8f), RowOf({0, 0, 0, 0, kNan, 1})));
  EXPECT_TRUE(Identical(after(1), RowOf(grays)));
}

TEST(Pipeline, WhatItCannotDoLeavesTheDocumentAsItWas) {
  const KrImage picture = Picture({20, 20});
  // The same image goes through each failing call and is compared once at the end, so a write by
  // any of them shows up.
  KrImage image = picture.Copy(), twoPlanes(20, 20, 2);
  for (const Options& bad : {Options{.conversion = 0},
                             {.operation = 9, .conversion = 8},
                             {.radius1 = 23170},
                             {.operation = 3, .radius2 = kInfinity}}) {
    EXPECT_THROW(RunPipeline(image, bad), std::invalid_argument);
  }
  EXPECT_THROW(RunPipeline(twoPlanes, {}), std::invalid_argument);
  EXPECT_THROW(RunPipeline(image, {.radius1 = 0.5f}), IppStatus);
  // Unknown operations return quietly without looking at the radius, although a bad conversion
  // throws even beside the unknown operation 9 above.
  for (const int operation : {-1, 0, 5}) {
    RunPipeline(image, {.operation = operation, .radius1 = kInfinity});
  }
  EXPECT_TRUE(Identical(image, picture));
}

TEST(LocalContrast, APassWithoutDetailMatchesTheModel) {
  const KrImage source = Noise({37, 29});
  KrImage result;
  result.LocalAutoLevelsPass(source, 3, false);
  EXPECT_TRUE(Matches(Model(result), model::LevelsPass(Model(source), 3, false), 1e-5));
}

}  // namespace
}  // namespace graylith
