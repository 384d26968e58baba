/*
 * Contrast curves, sharpening and table lookups on float images. The methods chain whole-image
 * steps that overwrite their operand, so the order of the steps matters. The contrast curves are
 * sigmoids rescaled by their own values at 0 and 1; the lookups touch only the first plane.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

// The sigmoid 1 / (1 + e^t) falls as t rises.
float Sigmoid(float t) { return 1 / (std::exp(t) + 1); }

// image := 1 + exp(-gain (source - midpoint))
void SigmoidDenominator(KrImage& image, const KrImage& source, float gain, float midpoint) {
  image = source - midpoint;
  image.MultiplyBy(-gain);
  image.Exp();
  image.AddScalar(1);
}

}  // namespace

void KrImage::SigmoidalContrast(float gain, float midpoint) {
  SigmoidalContrast(*this, gain, midpoint);
}

void KrImage::SigmoidalContrast(const KrImage& source, float gain, float midpoint) {
  SigmoidDenominator(*this, source, gain, midpoint);
  ForEachPlane(*this, [&](int32_t i) {
    for (int32_t y = 0; y < height; ++y) ippsDivCRev_32f_I(1, Row(i, y), width);
  });

  constexpr float kMargin = 0.000001f;  // keeps the divisor positive when the gain is 0
  const float lo = Sigmoid(gain * midpoint) - kMargin;
  SubtractScalar(lo);
  DivideBy(kMargin + Sigmoid((1 - midpoint) * -gain) - lo);
  ClampTo(1);
}

void KrImage::SignedSigmoidalContrast(float strength) { SignedSigmoidalContrast(*this, strength); }

void KrImage::SignedSigmoidalContrast(const KrImage& source, float strength) {
  const float gain = std::abs(strength);
  // At strength 0 the curve is flat, atOne equals atZero and 1 / gain is infinite, so weak
  // strengths just copy.
  if (gain <= 0.5f) return CopyFrom(source);
  const float atOne = Sigmoid(-(0.5f * gain)), atZero = Sigmoid(0.5f * gain);

  if (strength > 0) {
    SigmoidDenominator(*this, source, gain, 0.5f);
    Pow(-1);
    NormalizeRange(atZero, atOne);
  } else {  // 0.5 + ln(t / (1 - t)) / gain
    // At gain 4, source 0 gives t = 0.119 and t / (1 - t) = 0.135, whose logarithm is -2; -2 / 4 +
    // 0.5 is 0 again. A source in [0, 1] keeps t strictly inside (0, 1) and the logarithm finite.
    KrImage t(source * (atOne - atZero));
    t.AddScalar(atZero);
    AssignComplement(t);
    *this = t / *this;
    Ln();
    MultiplyBy(1 / gain);
    AddScalar(0.5f);
  }
}

void KrImage::UnsharpMask(const KrImage& source, float amountPercent, float sigma,
                          float threshold) {
  constexpr int32_t kTruncate = 5;
  AllocateIfEmpty(source);
  KrImage darker;
  darker.GaussianBlur(source, sigma, kTruncate, true);
  KrImage detail(source - darker);
  detail.ClampTo(1);  // so far, only where the source is the brighter

  // Blur 0.7 and source 0.4 give 0.3 + 0.4 = 0.7, so 0.3 in the end; blur 0.4 and source 0.7 give
  // 1.3, cut to 1, so 0.
  darker.AssignComplement(darker);
  darker.Add(source);
  darker.ClampTo(1);
  darker.AssignComplement(darker);  // blur - source, clamped to [0, 1]

  KrImage mask;
  mask.ThresholdLTValGTVal(detail, threshold, 0, threshold, 1);
  // A pixel counts only if every plane passes, and all planes then share that mask.
  for (int32_t i = 1; i < source.planeCount; ++i) mask.Channel(0).Multiply(mask.Channel(i));
  for (int32_t i = 1; i < source.planeCount; ++i) mask.Channel(i).CopyFrom(mask.Channel(0));
  mask.GaussianBlur(mask, sigma, kTruncate, true);

  detail.Subtract(darker);
  detail.MultiplyBy(amountPercent / 100);
  *this = source + detail;
  ClampTo(1);

  // Blends result * mask + source * (1 - mask). The source is read after this image was
  // overwritten, so the two must be different images.
  Multiply(mask);
  mask.AssignComplement(mask);
  mask.Multiply(source);
  Add(mask);
}

void KrImage::ApplyCubicLut(const KrImage& source, const float* levels, const float* values,
                            int32_t count) {
  if (IsEmpty()) throw std::invalid_argument("ApplyCubicLut needs an allocated destination");
  ippiLUT_Cubic_32f_C1R(source.Data(), source.Step(), Data(), Step(), Size(), values, levels,
                        count);
}

void KrImage::ApplyLut(const float* table, int32_t count) {
  if (count < 1) throw std::invalid_argument("ApplyLut needs a table");
  if (IsEmpty()) return;
  // Scales 1 to just below count, so that truncation picks the last entry: with 256, 255.999
  // becomes 255.
  Channel(0).MultiplyBy(static_cast<float>(count - 0.001));
  const auto lookUp = [=](double index) {
    // NaN and negative values fail the test and take entry 0. The cap comes before the cast, which
    // is undefined beyond int32.
    return table[index > 0 ? static_cast<int32_t>(std::min(index, count - 1.0)) : 0];
  };
  for (int32_t y = 0; y < height; ++y) {
    std::transform(Row(0, y), Row(0, y) + width, Row(0, y), lookUp);
  }
}

}  // namespace graylith
