#include <stdexcept>

#include "image/kr_image.h"
#include "image/morphology.h"

namespace graylith {

// Each stage reads real pixels around what it computes, so each is a little smaller than the last.
void KrImage::LocalAutoLevelsPassInset(const KrImage& source, int32_t radius, bool withDetail) {
  if (source.planeCount != 1) throw std::invalid_argument("the inset pass needs one plane");
  const SquareMask mask(radius);
  const KrImage inner = source.Inset(radius);
  KrImage maximum, minimum;
  maximum.Dilate(inner, mask.cells.data(), mask.side, false);
  minimum.Erode(inner, mask.cells.data(), mask.side, false);
  const double sigma = 0.7f * static_cast<float>(radius);
  maximum.RecursiveGaussianBlur(maximum, sigma);
  minimum.RecursiveGaussianBlur(minimum, sigma);

  // (gray - low) + gray (1 - (high - low))
  KrImage high = maximum.Inset(2), low = minimum.Inset(2);
  const KrImage gray = inner.Inset(4);
  KrImage lift(high.Inset(2) - low.Inset(2));
  lift.AssignComplement(lift);
  lift.Multiply(gray);
  *this = gray - low.Inset(2);
  Add(lift);

  if (withDetail) {
    high.HighPassMix(high, static_cast<float>(radius));
    low.HighPassMix(low, static_cast<float>(radius));
    BlendOverlay(*this, high.Inset(2));
    BlendOverlay(*this, low.Inset(2));
  }
}

}  // namespace graylith
