/*
 * Pixel-by-pixel arithmetic on planes of floats: a constant or a second plane combined with a
 * source, plus absolute value, root, logarithm, exponential, thresholds and alpha blending. A
 * function hands Map a size, a small function of one or two floats, the destination plane and then
 * the source planes, and returns the status that Map gives. The in-place forms mostly forward to
 * the two-plane forms with one plane as both source and destination, which works because an output
 * pixel depends only on inputs at its own position. No state is kept between calls.
 */
#include <cmath>
#include <functional>

#include "platform/imaging/exp_ln.h"
#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {

IppStatus ippiAddC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size) {
  return Map(
      size, [=](float x) { return x + value; }, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiSubC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size) {
  return Map(
      size, [=](float x) { return x - value; }, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiMulC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size) {
  return Map(
      size, [=](float x) { return x * value; }, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiDivC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size) {
  // A zero divisor is refused before Map runs, so dst stays as it was. Negative zero compares
  // equal to zero and is refused too, while a NaN divisor passes and makes the results NaN.
  if (value == 0) return ippStsDivByZeroErr;
  return Map(
      size, [=](float x) { return x / value; }, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiAddC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size) {
  return ippiAddC_32f_C1R(plane, step, value, plane, step, size);
}

IppStatus ippiSubC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size) {
  return ippiSubC_32f_C1R(plane, step, value, plane, step, size);
}

IppStatus ippiMulC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size) {
  return ippiMulC_32f_C1R(plane, step, value, plane, step, size);
}

// The refusal of a zero divisor carries over from the two-plane form and leaves the plane
// unchanged.
IppStatus ippiDivC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size) {
  return ippiDivC_32f_C1R(plane, step, value, plane, step, size);
}

// The array is treated as a plane one row high, so a step of 0 does no harm: there is no second
// row to reach. The constant is the numerator: a dividend of 6 turns 2 and 3 into 3 and 2. Zero
// elements are not refused and give an infinity, or NaN when the dividend is zero as well.
IppStatus ippsDivCRev_32f_I(float dividend, float* values, int32_t length) {
  return Map(
      {length, 1}, [=](float x) { return dividend / x; }, Plane{values, 0}, Plane{values, 0});
}

// The right operand comes first in the parameter list, but Map gets the left one first. Addition
// hides the swap; subtraction and division depend on it.
IppStatus ippiAdd_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size) {
  return Map(size, std::plus(), Plane{dst, dstStep}, Plane{left, leftStep},
             Plane{right, rightStep});
}

// Computes left - right, though right is the first parameter: right 2 and left 5 give 3.
IppStatus ippiSub_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size) {
  return Map(size, std::minus(), Plane{dst, dstStep}, Plane{left, leftStep},
             Plane{right, rightStep});
}

IppStatus ippiMul_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size) {
  return Map(size, std::multiplies(), Plane{dst, dstStep}, Plane{left, leftStep},
             Plane{right, rightStep});
}

// Computes left / right. Divisors vary by pixel and are not tested, so 1 / 0 gives infinity and 0
// / 0 gives NaN in that pixel alone.
IppStatus ippiDiv_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size) {
  return Map(size, std::divides(), Plane{dst, dstStep}, Plane{left, leftStep},
             Plane{right, rightStep});
}

IppStatus ippiAdd_32f_C1IR(const float* right, int32_t rightStep, float* plane, int32_t step,
                           IppiSize size) {
  return ippiAdd_32f_C1R(right, rightStep, plane, step, plane, step, size);
}

// The plane is the left operand, so it becomes plane - right.
IppStatus ippiSub_32f_C1IR(const float* right, int32_t rightStep, float* plane, int32_t step,
                           IppiSize size) {
  return ippiSub_32f_C1R(right, rightStep, plane, step, plane, step, size);
}

IppStatus ippiMul_32f_C1IR(const float* right, int32_t rightStep, float* plane, int32_t step,
                           IppiSize size) {
  return ippiMul_32f_C1R(right, rightStep, plane, step, plane, step, size);
}

IppStatus ippiAbs_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                          IppiSize size) {
  return Map(
      size, [](float x) { return std::abs(x); }, Plane{dst, dstStep}, Plane{src, srcStep});
}

// A negative pixel gives NaN rather than an error status.
IppStatus ippiSqrt_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                           IppiSize size) {
  return Map(
      size, [](float x) { return std::sqrt(x); }, Plane{dst, dstStep}, Plane{src, srcStep});
}

// Zero gives minus infinity. Ln tests the sign bit last, so negative pixels, negative zero among
// them, give NaN.
IppStatus ippiLn_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                         IppiSize size) {
  return Map(
      size, [](float x) { return elementary::Ln(x); }, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiAbs_32f_C1IR(float* plane, int32_t step, IppiSize size) {
  return ippiAbs_32f_C1R(plane, step, plane, step, size);
}

IppStatus ippiLn_32f_C1IR(float* plane, int32_t step, IppiSize size) {
  return ippiLn_32f_C1R(plane, step, plane, step, size);
}

// Exp clamps its argument to -104 and 89, so pixels beyond those ends give 0 and infinity.
IppStatus ippiExp_32f_C1IR(float* plane, int32_t step, IppiSize size) {
  return Map(
      size, [](float x) { return elementary::Exp(x); }, Plane{plane, step}, Plane{plane, step});
}

IppStatus ippiThreshold_GT_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, float threshold) {
  // The comparison is false for NaN, so a NaN pixel passes through unchanged. Swapping the two
  // branches by way of the opposite test would replace it with the threshold.
  const auto limit = [=](float x) { return x > threshold ? threshold : x; };
  return Map(size, limit, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiThreshold_LT_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, float threshold) {
  const auto limit = [=](float x) { return x < threshold ? threshold : x; };
  return Map(size, limit, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiThreshold_LTValGTVal_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                           int32_t dstStep, IppiSize size, float thrLT, float valLT,
                                           float thrGT, float valGT) {
  // With crossed thresholds a pixel could be both above thrGT and below thrLT, and its value would
  // hang on the order of the tests. Equal thresholds are allowed.
  if (thrLT > thrGT) return ippStsThresholdErr;
  // The substitutes need not equal the thresholds. With thrLT 0, valLT -1, thrGT 1 and valGT 5, a
  // pixel of 2 becomes 5, -3 becomes -1, and 0.5 stays. Pixels equal to a threshold stay too, as
  // does NaN.
  const auto replace = [=](float x) { return x > thrGT ? valGT : x < thrLT ? valLT : x; };
  return Map(size, replace, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiThreshold_LTValGTVal_32f_C1IR(float* plane, int32_t step, IppiSize size, float thrLT,
                                            float valLT, float thrGT, float valGT) {
  return ippiThreshold_LTValGTVal_32f_C1R(plane, step, plane, step, size, thrLT, valLT, thrGT,
                                          valGT);
}

IppStatus ippiAlphaCompC_32f_C1R(const float* a, int32_t aStep, float alphaA, const float* b,
                                 int32_t bStep, float alphaB, float* dst, int32_t dstStep,
                                 IppiSize size, IppiAlphaType) {
  // Lays a over b: b shows through only by the share that a leaves open. With alphaA 0.5, alphaB
  // 1, x 10 and y 20 the result is 5 + 20 * 0.5 = 15. The sum is not divided by the combined
  // alpha, and the alpha type argument has no influence.
  const auto over = [=](float x, float y) { return alphaA * x + alphaB * y * (1 - alphaA); };
  return Map(size, over, Plane{dst, dstStep}, Plane{a, aStep}, Plane{b, bStep});
}

}  // namespace graylith
