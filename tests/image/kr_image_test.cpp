/*
 * Checks how KrImage holds its memory: aligned planes of its own, views into another image, and
 * external buffers. Views are verified by comparing pointers with the parent, so a view that
 * silently copied would fail. Other tests cover moves, sizes that cannot be allocated, and borders
 * filled from the nearest pixel.
 */
#include <type_traits>

#include "tests/support/images.h"

namespace graylith {
namespace {

// A copy has to be asked for with Copy(), so pixels are never duplicated by accident.
static_assert(!std::is_copy_constructible_v<KrImage> && !std::is_copy_assignable_v<KrImage>);

TEST(KrImage, RowsAreAlignedAndPadded) {
  // The stride counts floats: 16 of them fill the 64 bytes of the alignment, so a width of 17
  // needs 32.
  for (const auto& [width, stride] : {std::pair{1, 16}, {16, 16}, {17, 32}}) {
    const KrImage image(width, 3, 2);
    EXPECT_EQ(image.Stride(), stride);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(image.Row(1, 1)) % 64, 0U);
  }
  EXPECT_TRUE(KrImage(5, 5, 0).IsEmpty());
}

TEST(KrImage, ImpossibleSizesAreOutOfMemory) {
  // Rows are padded, so even a width of 1 with 2^27 rows needs 2^31 floats per plane. A row of
  // 2^29 floats takes 2^31 bytes, one more than an int32_t can hold.
  for (const IppiSize size : {IppiSize{0, 1},
                              {1, -1},
                              {1 << 16, 1 << 15},
                              {1, 1 << 27},
                              {1 << 29, 1},
                              {INT32_MAX, INT32_MAX}}) {
    EXPECT_THROW(KrImage(size, 2), NO_MEMORY_ERROR) << testing::PrintToString(size);
  }
  EXPECT_THROW(KrImage(nullptr, {1 << 29, 1}, 1), NO_MEMORY_ERROR);
}

TEST(KrImage, MovingHandsOverThePlanes) {
  KrImage images[] = {Noise({3, 2}, 2), Noise({9, 9}, 3)};
  const float* pixels = images[0].Data();
  images[1] = std::move(images[0]);
  // This moves the image onto itself, which must keep its planes rather than free them.
  images[1] = std::move(*(images + 1));
  EXPECT_TRUE(images[0].IsEmpty());
  EXPECT_EQ(images[1].Data(), pixels);
  EXPECT_EQ(images[1].PlaneCount(), 2);
}

TEST(KrImage, ViewsShareTheParentsPixels) {
  const KrImage image(100, 999, 3);
  const auto expectView = [&](const KrImage& view, IppiRect rect, int32_t lastPlane = 2) {
    EXPECT_EQ(view.Size(), (IppiSize{rect.width, rect.height}));
    // Row 1 of the last plane is compared, so a wrong stride or plane offset shows up as well as a
    // wrong origin.
    EXPECT_EQ(view.Row(view.PlaneCount() - 1, 1), image.Row(lastPlane, rect.y + 1) + rect.x);
  };
  const auto band = [&](int32_t rows, int32_t index, int32_t overlap) {
    KrImage view;
    view.AttachBand(image, {100, rows}, index, 4, overlap);
    return view;
  };
  expectView(image.Channel(1), {0, 0, 100, 999}, 1);
  expectView(image.Inset(2, 3), {2, 3, 96, 993});
  // A negative inset grows a view back into its parent: 5 - 2 leaves a margin of 3.
  expectView(image.Inset(5).Inset(-2), {3, 3, 94, 993});
  expectView(image.Region({7, 8, 9, 10}), {7, 8, 9, 10});
  expectView(band(250, 2, 0), {0, 500, 100, 250});
  expectView(band(250, 3, 0), {0, 750, 100, 249});
  // Bands advance by their rows less the overlap, so band 3 begins at 3 * (100 - 2) = 294. The
  // last band runs to the end of the image, 999 - 294 = 705 rows.
  expectView(band(100, 3, 2), {0, 294, 100, 705});

  KrImage ofNothing = KrImage().Channel(0);
  EXPECT_TRUE(ofNothing.IsEmpty());
  ofNothing.CopyFrom(image);  // and now owns planes, which must not leak
}

TEST(KrImage, AnExternalBufferHasNoGaps) {
  std::vector<float> buffer = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const KrImage image(buffer.data(), {3, 2}, 2);
  // Plane 1 starts at 6, and x = 2 in row 1 adds 1 * 3 + 2, which makes 11.
  EXPECT_EQ(image.Pixel(1, 2, 1), 11);
  EXPECT_EQ(Pixels(image.Copy()), buffer);
}

TEST(KrImage, BordersRepeatTheNearestPixel) {
  KrImage image = Noise({9, 8}, 2), larger(13, 9, 2);
  const KrImage inner = image.Inset(2).Copy();
  image.ReplicateBorder(2);
  // The inner 5 by 4 image goes to (2, 2) in 13 by 9, so the right and bottom borders are wider
  // than 2 and must be filled too.
  larger.CopyReplicateBorderFrom(inner, 2);
  for (const KrImage* result : {&image, &larger}) {
    const model::Plane from = Model(inner, 1);
    const model::Plane expected(result->Width(), result->Height(),
                                [&](int x, int y) { return from(x - 2, y - 2); });
    EXPECT_TRUE(Matches(Model(*result, 1), expected, 0));
  }
}

TEST(KrImage, AllocateBothLikeLeavesAnAllocatedImageAlone) {
  KrImage empty, allocated(1, 1, 1);
  const KrImage source(4, 5, 3);
  // Just the empty one of the two takes on the size and planes of the source.
  allocated.AllocateBothLike(source, empty);
  EXPECT_EQ(allocated.PlaneCount(), 1);
  EXPECT_EQ(empty.PlaneCount(), 3);
  EXPECT_EQ(empty.Size(), source.Size());
}

}  // namespace
}  // namespace graylith
