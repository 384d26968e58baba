// Images in bands, which threads share out, and bands in strips, which stay in the cache.
#pragma once

#include <cstdint>

#include "image/kr_image.h"

namespace graylith {

// How two images of one size are cut.
class BandPlan {
 public:
  static constexpr int32_t kStripRows = 10;

  BandPlan(const KrImage& first, const KrImage& second);

  int32_t BandCount() const { return bandCount; }

  // Calls work(strip of first, strip of second, the strips' top row) down one band.
  template <class Work>
  void WalkBand(int32_t band, Work work) const {
    KrImage firstBand, secondBand;
    firstBand.AttachBand(first, bandSize, band, bandCount, 0);
    secondBand.AttachBand(second, bandSize, band, bandCount, 0);
    const IppiSize stripSize{bandSize.width, kStripRows};
    const int32_t stripCount = (firstBand.Height() + kStripRows - 1) / kStripRows;
    for (int32_t strip = 0; strip < stripCount; ++strip) {
      KrImage firstStrip, secondStrip;
      firstStrip.AttachBand(firstBand, stripSize, strip, stripCount, 0);
      secondStrip.AttachBand(secondBand, stripSize, strip, stripCount, 0);
      work(firstStrip, secondStrip, band * bandSize.height + strip * kStripRows);
    }
  }

 private:
  const KrImage &first, &second;
  int32_t bandCount;
  IppiSize bandSize;
};

using TileCallback = void (*)(KrImage* firstTile, KrImage* secondTile, void* userData);

// Calls back for every pair of strips: in order within a band, the bands in parallel. An exception
// ends its own band, and reaches the caller when the others have ended.
void DoMP(KrImage* first, KrImage* second, TileCallback callback, void* userData);

}  // namespace graylith
