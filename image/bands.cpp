/*
 * Cuts a pair of images into bands and runs a callback over their strips, one parallel task per
 * band.
 */
#include "image/bands.h"

#include <cmath>

#include "platform/parallel.h"

namespace graylith {
namespace {

constexpr int32_t kBands = 4;
constexpr int32_t kLeastRowsForBands = 200;

int32_t BandRows(int32_t height, int32_t bandCount) {
  // Rounds up so that the bands reach the last row: 1001 rows make bands of 251, leaving 248 for
  // the fourth.
  return static_cast<int32_t>(
      std::ceil(static_cast<float>(height) / static_cast<float>(bandCount)));
}

}  // namespace

// The plan keeps references, so both images must outlive it.
BandPlan::BandPlan(const KrImage& first, const KrImage& second)
    : first(first),
      second(second),
      bandCount(first.Height() < kLeastRowsForBands ? 1 : kBands),
      bandSize{first.Width(), BandRows(first.Height(), bandCount)} {}

void DoMP(KrImage* first, KrImage* second, TileCallback callback, void* userData) {
  const BandPlan plan(*first, *second);
  ParallelFor(plan.BandCount(), [&](int32_t band) {
    plan.WalkBand(band, [&](KrImage& a, KrImage& b, int32_t) { callback(&a, &b, userData); });
  });
}

}  // namespace graylith
