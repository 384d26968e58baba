/*
 * Picks the grey weights whose grey differences between partnered pixels best match the colour
 * differences, then converts the whole picture with them. The search runs on a small square
 * thumbnail, so its cost does not grow with the document. It first tabulates each pair's
 * difference and scaled contrast, then sums the mismatch for each candidate in turn and keeps the
 * least.
 */
#include "engine/auto_weights.h"

#include <xmmintrin.h>

#include <cmath>
#include <new>
#include <span>

#include "engine/weight_tables.h"

namespace graylith {
namespace {

// Pairs that differ by less than this count as one colour.
constexpr float kNoiseFloor = 10.f / 255;
constexpr float kWorstCostPerPair = 5;

// The entries are left uninitialised, so the caller must write each before reading it. The deleter
// passes the same alignment as the allocation, as aligned new requires.
template <class T>
Owned<T> NewWorkArray(size_t count) {
  static constexpr std::align_val_t kAlignment{128};
  return Own<T>(operator new(count * sizeof(T), kAlignment, std::nothrow),
                [](void* block) { operator delete(block, kAlignment); });
}

float AbsFloat(float x) { return std::abs(x); }

float Dot4(const Record4& a, const Record4& b) {
  return (a[0] * b[0] + a[1] * b[1]) + (a[2] * b[2] + a[3] * b[3]);
}

// Whole groups of four are multiplied by the processor's estimate of the reciprocal, refined once.
// Makers estimate differently, so a near tie between candidates may fall differently too.
void DivideAll(std::span<float> values, float divisor) {
  const float estimate = _mm_cvtss_f32(_mm_rcp_ps(_mm_set1_ps(divisor)));
  // One Newton step, e × (2 − e × d). For a divisor of 0.5 an estimate of 1.99 becomes 3.98 −
  // 1.98005 = 1.99995.
  const float reciprocal = (estimate + estimate) - (estimate * divisor) * estimate;
  for (float& value : values.first(values.size() / 4 * 4)) value *= reciprocal;
  for (float& value : values.last(values.size() % 4)) value /= divisor;
}

GrayWeights WeightsOf(const Record4& candidate) {
  return {candidate[0], candidate[1], candidate[2]};
}

}  // namespace

void ConvertWithAutoWeights(KrImage& gray, const KrImage& document) {
  GrayWeights weights = WeightsOf(WeightCandidates.front());
  // A single row or column cannot be resized.
  if (document.Width() > 1 && document.Height() > 1) {
    KrImage thumbnail;
    thumbnail.ResizeFrom(document, {kThumbnailSide, kThumbnailSide});
    // The search indexes the planes without gaps, and the partner table counts on the same layout.
    assert(thumbnail.Stride() == kThumbnailSide);
    SearchGrayWeights(&weights, thumbnail.Data(0), thumbnail.Data(1), thumbnail.Data(2),
                      kThumbnailSide, kThumbnailSide, PixelPartners.data());
  }
  gray.ConvertColorToGray(document, &weights);
}

void SearchGrayWeights(GrayWeights* result, const float* plane0, const float* plane1,
                       const float* plane2, int32_t width, int32_t height,
                       const int32_t* partners) {
  const size_t count = static_cast<size_t>(width) * height;
  const auto differenceArray = NewWorkArray<Record4>(count);
  const auto contrastArray = NewWorkArray<float>(count);
  const std::span differences(differenceArray.get(), count);
  const std::span contrasts(contrastArray.get(), count);

  float largest = 0;
  for (size_t i = 0; i < count; ++i) {
    const int32_t j = partners[i];
    const Record4 d{plane0[i] - plane0[j], plane1[i] - plane1[j], plane2[i] - plane2[j], 0};
    const float contrast = ((AbsFloat(d[0]) + AbsFloat(d[1])) + AbsFloat(d[2])) / 3;
    const bool isNoise = contrast < kNoiseFloor;
    // A noisy pair is zeroed in both arrays, so it costs nothing under any candidate. With 0.03 in
    // each channel the contrast is 0.03, below 10 / 255.
    differences[i] = isNoise ? Record4{} : d;
    contrasts[i] = isNoise ? 0 : contrast;
    if (contrasts[i] > largest) largest = contrasts[i];
  }
  // Scales the strongest contrast to about 1. If all pairs are noise there is nothing to divide
  // by, all costs are 0 and the first candidate wins.
  if (largest > 0) DivideAll(contrasts, largest);

  float leastCost = kWorstCostPerPair * static_cast<float>(count);
  *result = WeightsOf(WeightCandidates.front());
  for (const Record4& candidate : WeightCandidates) {
    float cost = 0;
    for (size_t i = 0; i < count; ++i) {
      // Only the size of the grey difference counts, not its sign. A grey difference of -0.15
      // against a contrast of 0.5 costs 0.35.
      cost += AbsFloat(AbsFloat(Dot4(candidate, differences[i])) - contrasts[i]);
    }
    // A cost that is NaN fails this test, so it can never replace the weights held so far.
    if (cost < leastCost) {
      leastCost = cost;
      *result = WeightsOf(candidate);
    }
  }
}

}  // namespace graylith
