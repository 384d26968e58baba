/*
 * Pixel arithmetic on image planes, handed to the imaging library's primitives. Operations run in
 * place through ApplyInPlace, or from a source through Apply once AllocateIfEmpty has dealt with
 * an empty destination. Powers, complements and normalization are chains of these steps, each
 * overwriting the last one's result, so their order matters.
 */
#include <functional>
#include <limits>
#include <stdexcept>

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

template <class Statistic>
float OfFirstPlane(const KrImage& image, Statistic statistic) {
  // An empty image gives NaN, because no primitive then runs to overwrite it.
  float value = std::numeric_limits<float>::quiet_NaN();
  if (!image.IsEmpty()) statistic(image.Data(), image.Step(), image.Size(), &value);
  return value;
}

}  // namespace

void KrImage::AddScalar(float value) {
  ApplyInPlace(*this, std::bind_front(ippiAddC_32f_C1IR, value));
}

void KrImage::SubtractScalar(float value) {
  ApplyInPlace(*this, std::bind_front(ippiSubC_32f_C1IR, value));
}

void KrImage::MultiplyBy(float value) {
  ApplyInPlace(*this, std::bind_front(ippiMulC_32f_C1IR, value));
}

void KrImage::DivideBy(float value) {
  ApplyInPlace(*this, std::bind_front(ippiDivC_32f_C1IR, value));
}

// Gives 1 - source in two steps: 0.3 becomes -0.3, then 0.7.
void KrImage::AssignComplement(const KrImage& source) {
  *this = -source;
  AddScalar(1);
}

void KrImage::Exp() { ApplyInPlace(*this, ippiExp_32f_C1IR); }

void KrImage::Ln() { ApplyInPlace(*this, ippiLn_32f_C1IR); }

void KrImage::Ln(const KrImage& source) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiLn_32f_C1R);
}

void KrImage::Abs() { ApplyInPlace(*this, ippiAbs_32f_C1IR); }

void KrImage::Abs(const KrImage& source) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiAbs_32f_C1R);
}

void KrImage::Sqrt() { Sqrt(*this); }

void KrImage::Sqrt(const KrImage& source) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiSqrt_32f_C1R);
}

void KrImage::Pow(float exponent) {
  if (exponent != 1) Pow(*this, exponent);
}

// Computed as exp(exponent · ln x): for 4 to the power 0.5, ln gives 1.386, the product is 0.693,
// and exp gives 2. An exponent of 1 is a plain copy, which spares the values the rounding of that
// round trip.
void KrImage::Pow(const KrImage& source, float exponent) {
  if (exponent == 1) return CopyFrom(source);
  Ln(source);
  MultiplyBy(exponent);
  Exp();
}

// Negative values become 0 and those above the limit become the limit.
void KrImage::ClampTo(float limit) { ThresholdLTValGTVal(0, 0, limit, limit); }

void KrImage::ThresholdGT(const KrImage& source, float threshold) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiThreshold_GT_32f_C1R, threshold);
}

void KrImage::ThresholdLT(const KrImage& source, float threshold) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiThreshold_LT_32f_C1R, threshold);
}

// Only values strictly below thrLT or strictly above thrGT are replaced; one equal to a threshold
// stays as it is.
void KrImage::ThresholdLTValGTVal(float thrLT, float valLT, float thrGT, float valGT) {
  ApplyInPlace(*this, ippiThreshold_LTValGTVal_32f_C1IR, thrLT, valLT, thrGT, valGT);
}

void KrImage::ThresholdLTValGTVal(const KrImage& source, float thrLT, float valLT, float thrGT,
                                  float valGT) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiThreshold_LTValGTVal_32f_C1R, thrLT, valLT, thrGT, valGT);
}

void KrImage::Add(const KrImage& b) { Apply(b, *this, ippiAdd_32f_C1IR); }

// The primitive takes the subtrahend first, so this is the image minus b.
void KrImage::Subtract(const KrImage& b) { Apply(b, *this, ippiSub_32f_C1IR); }

void KrImage::Multiply(const KrImage& b) {
  // A single plane in b is bound as a fixed operand, so that it can scale a destination of several
  // planes.
  if (b.planeCount != 1) return Apply(b, *this, ippiMul_32f_C1IR);
  ApplyInPlace(*this, std::bind_front(ippiMul_32f_C1IR, b.Data(), b.Step()));
}

void KrImage::Divide(const KrImage& b) {
  ForEachPlane(b, [&](int32_t i) {
    // The divisor comes first in this primitive: the result is this image over b.
    ippiDiv_32f_C1R(b.Data(i), b.Step(i), Data(i), Step(i), Data(i), Step(i), Size());
  });
}

void KrImage::ColorTwist(const float matrix[3][4]) {
  if (!IsEmpty()) ColorTwist(*this, matrix);
}

void KrImage::ColorTwist(const KrImage& source, const float matrix[3][4]) {
  assert(source.planeCount >= 3);
  AllocateIfEmpty(source);
  GrowPlanes(source);
  ippiColorTwist_32f_P3R(source.planeData, source.Step(), planeData, Step(), Size(), matrix);
}

void KrImage::Blend(const KrImage& a, const KrImage& b, float weight) {
  if (IsEmpty()) throw std::invalid_argument("Blend needs an allocated destination");
  // With b's alpha at 1, "over" reduces to weight · a + (1 - weight) · b: for weight 0.25, 0.8
  // over 0.4 gives 0.2 + 0.3 = 0.5.
  ippiAlphaCompC_32f_C1R(a.Data(), a.Step(), weight, b.Data(), b.Step(), 1, Data(), Step(), Size(),
                         ippAlphaOver);
}

void KrImage::Blend(const KrImage& b, float weight) { Blend(*this, b, weight); }

float KrImage::Min() const { return OfFirstPlane(*this, ippiMin_32f_C1R); }

float KrImage::Max() const { return OfFirstPlane(*this, ippiMax_32f_C1R); }

// Both extremes are measured before anything changes. They come from the first plane alone.
void KrImage::Normalize() { NormalizeRange(Min(), Max()); }

// Maps lo to 0 and hi to 1: in a range from 0.2 to 0.7, 0.45 becomes 0.25 / 0.5 = 0.5.
void KrImage::NormalizeRange(float lo, float hi) {
  SubtractScalar(lo);
  DivideBy(hi - lo);
}

}  // namespace graylith
