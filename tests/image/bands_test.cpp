/*
 * Checks how DoMP cuts two images into matching tiles, and what happens to the remaining work when
 * a callback throws.
 */
#include "image/bands.h"

#include "tests/support/images.h"

namespace graylith {
namespace {

TEST(DoMP, HandsOutMatchingTilesOfTenRowsWithinBands) {
  // Up to 199 rows stay in one band, while 200 rows make four. A height of 201 is divided by four
  // and rounded up to 51, which leaves 48 for the last band.
  const std::vector<int> cases[] = {{1}, {199}, {50, 50, 50, 50}, {51, 51, 51, 48}};
  for (const std::vector<int>& bands : cases) {
    std::vector<float> tileHeights;  // by row
    for (const int rows : bands) {
      for (int y = 0; y < rows; ++y) {
        tileHeights.push_back(static_cast<float>(std::min(10, rows - y / 10 * 10)));
      }
    }
    const auto height = static_cast<int32_t>(tileHeights.size());
    KrImage first = Filled({1, height}, 1, 0), second = Filled({1, height}, 1, 0);
    DoMP(
        &first, &second,
        [](KrImage* a, KrImage* b, void*) {
          // Both images start at 0, so a row visited twice, or a second tile that does not match
          // the first, gives a wrong height.
          a->AddScalar(static_cast<float>(a->Height()));
          b->Add(*a);
        },
        nullptr);
    EXPECT_EQ(Pixels(second), tileHeights);
  }
}

TEST(DoMP, AnExceptionWaitsForTheOtherBands) {
  KrImage image = Filled({1, 200}, 1, 0), empty;
  const TileCallback failAtTheTop = [](KrImage* tile, KrImage*, void* top) {
    // With a null top the callback throws on any call, so the last check proves that an empty
    // image never reaches it.
    if (!top || tile->Data() == top) throw NO_MEMORY_ERROR();
    tile->AddScalar(1);
  };
  EXPECT_THROW(DoMP(&image, &image, failAtTheTop, image.Data()), NO_MEMORY_ERROR);
  // The rows of the failed top band are left out, since nothing is promised about them.
  EXPECT_EQ(Pixels(image.Region(0, 50, 1, 150)), std::vector(150, 1.f));
  EXPECT_NO_THROW(DoMP(&empty, &empty, failAtTheTop, nullptr));
}

}  // namespace
}  // namespace graylith
