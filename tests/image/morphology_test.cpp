/*
 * Holds the minimum and maximum filters, and erosion and dilation under a mask, to models that
 * they must match with no tolerance. Each filter is wrapped as a call on an output and an input
 * image, paired with its model in a FilterCheck and run over the awkward sizes. Two short tests
 * add a huge radius and a call without a border.
 */
#include "image/morphology.h"

#include <cmath>

#include "tests/support/images.h"

namespace graylith {
namespace {

// Negative values, zeros of both signs and the odd NaN: all that could make the order matter.
KrImage Treacherous(IppiSize size, int32_t planes) {
  KrImage image = Noise(size, planes, -1, 0.02f);
  for (int32_t y = 0; y < size.height; ++y) {
    std::transform(image.Row(0, y), image.Row(0, y) + size.width, image.Row(0, y), [](float x) {
      return x < -0.98f ? kNan : x > 0.01f ? 0.f : x > 0 ? -0.f : x;
    });
  }
  return image;
}

TEST(Morphology, SquaresMatchTheModelExactly) {
  for (const int32_t radius : {0, 1, 4, 21, 300}) {
    SCOPED_TRACE(radius);
    const SquareMask mask(radius);
    // The filters get the full radius of 300 while the model stops at 263. The two agree only
    // while a reach of 263 covers the whole of each awkward size, so a larger size there needs a
    // larger cap.
    const auto minimum = [=](const auto& in) { return model::Minimum(in, std::min(radius, 263)); };
    const auto maximum = [=](const auto& in) { return model::Maximum(in, std::min(radius, 263)); };
    const FilterCheck checks[] = {
        {[&](KrImage& out, const KrImage& in) { out.MinFilter(in, radius); }, minimum, 0},
        {[&](KrImage& out, const KrImage& in) { out.MaxFilter(in, radius); }, maximum, 0},
        {[&](KrImage& out, const KrImage& in) {
           out.Erode(in, mask.cells.data(), mask.side, true);
         },
         minimum, 0},
        {[&](KrImage& out, const KrImage& in) {
           out.Dilate(in, mask.cells.data(), mask.side, true);
         },
         maximum, 0},
    };
    for (const IppiSize size : kAwkwardSizes) {
      for (const FilterCheck& check : checks) check.On(Treacherous(size, size.width < 100 ? 2 : 1));
    }
  }
}

TEST(Morphology, TheLargestRadiusFindsThePlanesExtremum) {
  KrImage image = RowOf({3, 1, 2});
  // Twice this radius no longer fits in int32_t, and source and destination are the same image.
  image.MinFilter(image, INT32_MAX);
  EXPECT_EQ(Pixels(image), std::vector(3, 1.f));
}

TEST(Morphology, AnyMaskMatchesTheModelWithEitherBorder) {
  struct Mask {
    int32_t side;
    std::vector<uint8_t> cells;
  };
  // Any nonzero cell counts, hence the 9. Alone in the top left corner, it moves the picture by
  // one pixel each way.
  for (const Mask& mask :
       {Mask{3, {9, 0, 0, 0, 0, 0, 0, 0, 0}}, Mask{3, {0, 1, 0, 1, 1, 1, 0, 0, 1}},
        Mask{4, std::vector<uint8_t>(16, 1)}}) {
    const auto dilated = [&](const model::Plane& in) {
      return model::Plane(in.width, in.height, [&](int x, int y) {
        double best = -HUGE_VAL;
        for (int cell = 0; cell < mask.side * mask.side; ++cell) {
          if (mask.cells[cell]) {
            // Cell (1, 1) is the centre for both sides, so a side of 4 reaches from -1 to +2.
            best = std::max(best, in(x + cell % mask.side - 1, y + cell / mask.side - 1));
          }
        }
        return best;
      });
    };
    const auto eroded = [&](const model::Plane& in) {
      // The minimum is the negated maximum of the negated values; the mask is not mirrored.
      return model::Map(std::negate(), dilated(model::Map(std::negate(), in)));
    };
    // Without a border the mask reads real pixels around the area. A side of 4 reaches 2 pixels
    // out, so a frame of 2 is just enough.
    for (const int32_t frame : {0, 2}) {
      const auto dilate = [&](KrImage& out, const KrImage& in) {
        out.Dilate(in, mask.cells.data(), mask.side, frame == 0);
      };
      const auto erode = [&](KrImage& out, const KrImage& in) {
        out.Erode(in, mask.cells.data(), mask.side, frame == 0);
      };
      for (const auto& [width, height] : kAwkwardSizes) {
        const KrImage image = Noise({width + 2 * frame, height + 2 * frame});
        FilterCheck{dilate, dilated, 0, true, frame}.On(image);
        FilterCheck{erode, eroded, 0, true, frame}.On(image);
      }
    }
  }
}

TEST(Morphology, WithoutABorderOnlyTheFirstPlaneIsComputed) {
  KrImage destination = Filled({1, 1}, 2, 5);
  // Inset(1) leaves one pixel with its neighbours still around it. The second plane keeps the 5 it
  // was filled with.
  destination.Erode(Filled({3, 3}, 2, 1).Inset(1), SquareMask(1).cells.data(), 3, false);
  EXPECT_EQ(Pixels(destination), (std::vector<float>{1, 5}));
}

}  // namespace
}  // namespace graylith
