#include <algorithm>
#include <stdexcept>

#include "engine/kernels/kernels.h"
#include "image/kr_image.h"
#include "image/morphology.h"

namespace graylith {
namespace {

constexpr int32_t kTruncate = 4;
constexpr float kEnvelopeSigmaPerRadius = 0.7f;

// Truncates. What would not fit an int32 stays too large for a pass.
int32_t WholeRadius(float radius) { return static_cast<int32_t>(std::min(radius, 0x1p30f)); }

}  // namespace

void KrImage::LocalContrast(const KrImage& source, float radius1, float weight1, float radius2,
                            float weight2) {
  KrImage pass;
  if (radius1 > 0) {
    pass.LocalAutoLevelsPass(source, WholeRadius(radius1), true);
    AllocateIfEmpty(source);  // only now, so as to reuse a plane that the pass has released
    Blend(pass, source, weight1);
  } else {
    CopyFrom(source);
  }
  if (radius2 > 0) {
    pass.LocalAutoLevelsPass(*this, WholeRadius(radius2), true);
    Blend(pass, *this, weight2);
  }
}

void KrImage::LocalAutoLevelsPass(const KrImage& source, int32_t radius, bool withDetail) {
  if (radius > kLargestMaskRadius) throw std::invalid_argument("the radius is too large");
  AllocateIfEmpty(source);
  assert(source.Stride() == Stride());

  // A mask that covers the image from every pixel finds all that one of gigabytes would.
  const SquareMask mask(std::min(radius, std::max(width, height)));
  KrImage high, low;
  high.Dilate(source, mask.cells.data(), mask.side, true);
  low.Erode(source, mask.cells.data(), mask.side, true);
  const auto r = static_cast<float>(radius);
  high.Blur(high, kEnvelopeSigmaPerRadius * r, kTruncate);
  low.Blur(low, kEnvelopeSigmaPerRadius * r, kTruncate);

  if (!withDetail) {
    return LocalAutoLevelsKr(source.Data(), low.Data(), high.Data(), Data(), height, Stride());
  }
  const KrImage levelled(source.Size(), 1);
  LocalAutoLevelsKr(source.Data(), low.Data(), high.Data(), levelled.Data(), height, Stride());

  HighPass(low, r, kTruncate);
  KrImage& highDetail = low;  // which has served, and saves a plane
  highDetail.HighPass(high, r, kTruncate);
  Overlay(highDetail, *this);
  Overlay(levelled, *this);
}

void KrImage::HighPass(const KrImage& source, float sigma, int32_t truncate) {
  AllocateIfEmpty(source);
  assert(source.Data() != Data() && source.Stride() == Stride());
  Blur(source, sigma, truncate);
  HighPassFilterPsAuxKr(Data(), source.Data(), Data(), height, width, Stride());
}

void KrImage::Overlay(const KrImage& base, const KrImage& blend) {
  AllocateIfEmpty(base);
  assert(base.Stride() == Stride() && blend.Stride() == Stride());
  BlendModeOverlayKr(Data(), blend.Data(), base.Data(), height, width, Stride());
}

}  // namespace graylith
