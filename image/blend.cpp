/*
 * Blend modes and tonal masking, composed from whole-image arithmetic. The destination doubles as
 * working storage, so an input that is read again after the first write must not be the
 * destination itself; where a copy is taken first, that limit falls away.
 */
#include <stdexcept>

#include "image/kr_image.h"

namespace graylith {
namespace {

// Of three planes by the weights of Rec. 601; one plane is its own luma.
KrImage Luma(const KrImage& source) {
  if (source.PlaneCount() == 1) return source.Copy();
  KrImage luma(source.Channel(0) * 0.299f);
  luma.Add(KrImage(source.Channel(1) * 0.587f));
  luma.Add(KrImage(source.Channel(2) * 0.114f));
  return luma;
}

// The overlay's upper branch: 1 - 2 (1 - base) (1 - blend).
KrImage Screened(const KrImage& base, const KrImage& blend) {
  KrImage screened, baseComplement;
  screened.AssignComplement(blend);
  baseComplement.AssignComplement(base);
  screened.Multiply(baseComplement);
  screened.MultiplyBy(2);
  screened.AssignComplement(screened);
  return screened;
}

}  // namespace

// The copy lets base be this image; it lives until the call returns.
void KrImage::BlendOverlay(const KrImage& base, const KrImage& blend) {
  BlendOverlay(base.Copy().BindArgs(blend));
}

void KrImage::BlendOverlay(ImageArgs args) {
  const KrImage &base = *args.first, &blend = *args.second;
  AllocateIfEmpty(base);
  *this = blend * 2;
  Multiply(base);
  KrImage screened = Screened(base, blend);

  // 1 for a dark base and 0 for a light one. At exactly 0.5 it stays 0.5, and the branches agree.
  KrImage choice;
  // For a blend of 0.6, a base of 0.25 keeps 2 · 0.6 · 0.25 = 0.3, and one of 0.75 takes the
  // screened 1 - 2 · 0.25 · 0.4 = 0.8.
  choice.ThresholdLTValGTVal(base, 0.5f, 1, 0.5f, 0);
  Multiply(choice);
  choice.AssignComplement(choice);
  screened.Multiply(choice);
  Add(screened);
}

// Amounts to base + opacity · (2 blend - 1). Here the blend layer is the first argument, unlike in
// BlendOverlay.
void KrImage::BlendLinearLight(ImageFloatArgs args) {
  const KrImage &blend = *args.first, &base = *args.second;
  const float opacity = args.value;
  *this = blend * 2;
  Add(base);
  SubtractScalar(1);
  MultiplyBy(opacity);
  Add(KrImage(base * (1 - opacity)));
}

void KrImage::HighPassMix(const KrImage& source, float sigma) {
  constexpr int32_t kTruncate = 4;
  AllocateIfEmpty(source);
  // Taken before the blur, which may overwrite the source. The sum is 0.5 + (source - blurred) /
  // 2, so flat areas become mid-grey.
  const KrImage half(source * 0.5f);
  Blur(source, sigma, kTruncate);
  AssignComplement(*this);
  MultiplyBy(0.5f);
  Add(half);
}

void KrImage::ApplyTonalMask(const KrImage& source, const KrImage& adjusted, float shadows,
                             float midtones, float highlights) {
  if (source.planeCount != 1 && source.planeCount != 3) {
    throw std::invalid_argument("a tonal mask needs a source of one plane or three");
  }
  // Copied because adjusted may be this image, whose planes are about to hold the mask.
  const KrImage layer = adjusted.Copy();
  AllocateIfEmpty(source);

  // A view of the first plane, so the mask is built in the destination.
  KrImage mask = Channel(0);
  mask = Luma(source) * 2;
  KrImage light(mask - 1);
  light.ThresholdLT(light, 0);  // max(2 Y - 1, 0)
  mask.AssignComplement(mask);
  mask.ThresholdLT(mask, 0);  // max(1 - 2 Y, 0)
  KrImage middle(mask + light);
  middle.SubtractScalar(1);
  // The three weights add up to 1 for Y in [0, 1]: at Y = 0.25, shadows and midtones count half
  // each.
  middle.MultiplyBy(-midtones);

  mask.MultiplyBy(shadows);
  light.MultiplyBy(highlights);
  mask.Add(light);
  mask.Add(middle);
  mask.ClampTo(1);
  for (int32_t i = 1; i < planeCount; ++i) Channel(i).CopyFrom(mask);

  // The result is mask · adjusted + (1 - mask) · source.
  KrImage beneath;
  beneath.AssignComplement(*this);
  beneath.Multiply(source);
  Multiply(layer);
  Add(beneath);
}

}  // namespace graylith
