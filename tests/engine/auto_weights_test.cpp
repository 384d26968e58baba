/*
 * Checks the search that picks the weights for turning red, green and blue into gray. Two tests
 * pin its tables, the weight triples and the pixel partners on a 96 by 96 grid; the rest use
 * images whose best weights can be worked out by hand.
 */
#include "engine/auto_weights.h"

#include <cmath>
#include <set>
#include <span>

#include "engine/weight_tables.h"
#include "tests/support/images.h"

namespace graylith {
namespace {

TEST(AutoWeights, Candidates) {
  ASSERT_EQ(WeightCandidates.size(), 231U);
  EXPECT_EQ(WeightCandidates[1], (Record4{0, 0.05f, 0.95f, 0}));
  EXPECT_EQ(WeightCandidates[21], (Record4{0.05f, 0, 0.95f, 0}));
  EXPECT_EQ(WeightCandidates[230], (Record4{1, 0, 0, 0}));
}

TEST(AutoWeights, PartnersAreAScatteredPermutationWithOneFixedPoint) {
  const std::set<int32_t> distinct(PixelPartners.begin(), PixelPartners.end());
  EXPECT_EQ(distinct.size(), 9216U);
  EXPECT_EQ(*distinct.rbegin(), 9215);
  EXPECT_TRUE(std::ranges::equal(std::span(PixelPartners).first(8),
                                 std::array{869, 3733, 366, 5847, 7250, 8368, 909, 5214}));
  EXPECT_TRUE(
      std::ranges::equal(std::span(PixelPartners).last(4), std::array{711, 5608, 2352, 1508}));

  // Random points in a square lie on average about 0.52 of its side apart, and 96 * 0.52 is about
  // 50.
  double distance = 0;
  for (int32_t i = 0; i < 9216; ++i) {
    const int32_t j = PixelPartners[i], across = i % 96 - j % 96, down = i / 96 - j / 96;
    EXPECT_EQ(i == j, i == 7181) << i;
    distance += std::hypot(across, down) / 9216;
  }
  EXPECT_NEAR(distance, 50, 1);
}

TEST(AutoWeights, WithNothingToGoByTheBluePlaneIsTaken) {
  KrImage withNan = Noise({96, 96}, 3);
  withNan.Data(0)[0] = kNan;
  const KrImage documents[] = {Noise({50, 40}, 3, 0.5f, 0.53f), Noise({1, 300}, 3),
                               Noise({300, 1}, 3), std::move(withNan)};
  for (const KrImage& document : documents) {
    KrImage gray;
    ConvertWithAutoWeights(gray, document);
    // Adding 0 * red changes no finite value, but makes the expected gray NaN where red is NaN.
    EXPECT_TRUE(Follows(
        gray, [](double blue, double red) { return blue + 0 * red; }, document.Channel(2),
        document));
  }
}

TEST(AutoWeights, PairsCountFromAMeanDifferenceOfTenLevels) {
  for (const auto& [levels, redWeight] : {std::pair{9.9f, 0.f}, {10.1f, 1.f}}) {
    // The difference is averaged over three planes, so this red step counts as 9.9 or 10.1 levels.
    const float red[] = {0, 3 * levels / 255}, flat[] = {0, 0};
    const int32_t partners[] = {1, 0};
    GrayWeights weights{};
    SearchGrayWeights(&weights, red, flat, flat, 2, 1, partners);
    EXPECT_EQ(weights.w0, redWeight) << levels;
  }
}

TEST(AutoWeights, TheFirstOfEqualCandidatesWins) {
  const float changing[] = {0, 1, 0, 1, 0}, flat[] = {0, 0, 0, 0, 0};
  const int32_t partners[] = {1, 2, 3, 4, 0};
  GrayWeights weights{};
  // Red equals green, so candidates without blue tie, and (0, 1, 0) comes before (1, 0, 0) in the
  // table.
  SearchGrayWeights(&weights, changing, changing, flat, 5, 1, partners);
  EXPECT_EQ(weights.w0, 0);
  EXPECT_EQ(weights.w1, 1);
}

}  // namespace
}  // namespace graylith
