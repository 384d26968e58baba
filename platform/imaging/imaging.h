// The imaging layer: primitives on planes of samples.
//
// A plane is a pointer to its first pixel and a step, the bytes from one row to the next. Planes
// need no alignment beyond their samples', and for interleaving, conversion and arithmetic none at
// all. No function throws, or touches memory outside the region it is given (but for a border that
// is said to be in memory). Filters allocate nothing: their scratch is a work buffer from this
// layer's allocators, sized by a query on the thread that will make the call.
//
// Large calls that write a plane are split by rows over the OpenMP team, except inside a parallel
// region. Results depend neither on the number of threads nor on the code path.
//
// In the suffixes, C1 and C3 are one channel and three interleaved ones, P3 three planes with one
// step, R a region, and I in place.
#pragma once

#include <cstdint>

#include "platform/imaging/types.h"

namespace graylith {

// --- Code path (code_path.cpp)

// Picks the best code path for the processor. Until then everything runs on SSE2.
IppStatus ippInit();

// --- Memory (memory.cpp)
// Blocks, and the rows of planes, begin on 64-byte boundaries. The allocators answer null for want
// of memory, and for a plane that is empty, has 2^31 pixels or a step beyond int32. Releasing null
// does nothing.

void* ippMalloc(int64_t bytes);
uint8_t* ippsMalloc_8u(int64_t bytes);
uint8_t* ippiMalloc_8u_C1(int32_t width, int32_t height, int32_t* step);
uint16_t* ippiMalloc_16u_C1(int32_t width, int32_t height, int32_t* step);
float* ippiMalloc_32f_C1(int32_t width, int32_t height, int32_t* step);
float* ippiMalloc_32f_C3(int32_t width, int32_t height, int32_t* step);
void ippFree(void* block);
void ippsFree(void* block);
void ippiFree(void* block);

// --- Copies and conversions (transfer.cpp)

IppStatus ippsSet_8u(uint8_t value, uint8_t* dst, int32_t length);
IppStatus ippsFlip_32f_I(float* values, int32_t length);
IppStatus ippiCopy_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                           IppiSize size);
// The size is the source's.
IppStatus ippiTranspose_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size);

// Places the source at (left, top) of the destination and repeats its edge pixels outwards. The
// in-place form is given the source where it already lies.
IppStatus ippiCopyReplicateBorder_32f_C1R(const float* src, int32_t srcStep, IppiSize srcSize,
                                          float* dst, int32_t dstStep, IppiSize dstSize,
                                          int32_t top, int32_t left);
IppStatus ippiCopyReplicateBorder_32f_C1IR(float* src, int32_t step, IppiSize srcSize,
                                           IppiSize dstSize, int32_t top, int32_t left);

IppStatus ippiCopy_8u_C3P3R(const uint8_t* src, int32_t srcStep, uint8_t* const dst[3],
                            int32_t dstStep, IppiSize size);
IppStatus ippiCopy_16u_C3P3R(const uint16_t* src, int32_t srcStep, uint16_t* const dst[3],
                             int32_t dstStep, IppiSize size);
IppStatus ippiCopy_32f_C3P3R(const float* src, int32_t srcStep, float* const dst[3],
                             int32_t dstStep, IppiSize size);
IppStatus ippiCopy_8u_P3C3R(const uint8_t* const src[3], int32_t srcStep, uint8_t* dst,
                            int32_t dstStep, IppiSize size);
IppStatus ippiCopy_16u_P3C3R(const uint16_t* const src[3], int32_t srcStep, uint16_t* dst,
                             int32_t dstStep, IppiSize size);
IppStatus ippiCopy_32f_P3C3R(const float* const src[3], int32_t srcStep, float* dst,
                             int32_t dstStep, IppiSize size);

IppStatus ippiConvert_8u32f_C1R(const uint8_t* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size);
IppStatus ippiConvert_16u32f_C1R(const uint16_t* src, int32_t srcStep, float* dst, int32_t dstStep,
                                 IppiSize size);
// These truncate and saturate; NaN becomes 0.
IppStatus ippiConvert_32f8u_C1R(const float* src, int32_t srcStep, uint8_t* dst, int32_t dstStep,
                                IppiSize size, IppRoundMode);
IppStatus ippiConvert_32f16u_C1R(const float* src, int32_t srcStep, uint16_t* dst, int32_t dstStep,
                                 IppiSize size, IppRoundMode);

// --- Arithmetic (arithmetic.cpp)
// The destination may be a source. Division by a constant 0 is refused.

IppStatus ippiAddC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size);
IppStatus ippiSubC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size);
IppStatus ippiMulC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size);
IppStatus ippiDivC_32f_C1R(const float* src, int32_t srcStep, float value, float* dst,
                           int32_t dstStep, IppiSize size);
IppStatus ippiAddC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size);
IppStatus ippiSubC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size);
IppStatus ippiMulC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size);
IppStatus ippiDivC_32f_C1IR(float value, float* plane, int32_t step, IppiSize size);
// values := dividend / values
IppStatus ippsDivCRev_32f_I(float dividend, float* values, int32_t length);

// The right operand comes first.
IppStatus ippiAdd_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size);
IppStatus ippiSub_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size);
IppStatus ippiMul_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size);
IppStatus ippiDiv_32f_C1R(const float* right, int32_t rightStep, const float* left,
                          int32_t leftStep, float* dst, int32_t dstStep, IppiSize size);
IppStatus ippiAdd_32f_C1IR(const float* right, int32_t rightStep, float* plane, int32_t step,
                           IppiSize size);
IppStatus ippiSub_32f_C1IR(const float* right, int32_t rightStep, float* plane, int32_t step,
                           IppiSize size);
IppStatus ippiMul_32f_C1IR(const float* right, int32_t rightStep, float* plane, int32_t step,
                           IppiSize size);

// exp and ln are within 2 units in the last place. ln is NaN wherever the sign bit is set.
IppStatus ippiAbs_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                          IppiSize size);
IppStatus ippiSqrt_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                           IppiSize size);
IppStatus ippiLn_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                         IppiSize size);
IppStatus ippiAbs_32f_C1IR(float* plane, int32_t step, IppiSize size);
IppStatus ippiLn_32f_C1IR(float* plane, int32_t step, IppiSize size);
IppStatus ippiExp_32f_C1IR(float* plane, int32_t step, IppiSize size);

// NaN passes through. A lower threshold above the upper one is refused.
IppStatus ippiThreshold_GT_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, float threshold);
IppStatus ippiThreshold_LT_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, float threshold);
IppStatus ippiThreshold_LTValGTVal_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                           int32_t dstStep, IppiSize size, float thrLT, float valLT,
                                           float thrGT, float valGT);
IppStatus ippiThreshold_LTValGTVal_32f_C1IR(float* plane, int32_t step, IppiSize size, float thrLT,
                                            float valLT, float thrGT, float valGT);

// dst := alphaA a + alphaB b (1 - alphaA)
IppStatus ippiAlphaCompC_32f_C1R(const float* a, int32_t aStep, float alphaA, const float* b,
                                 int32_t bStep, float alphaB, float* dst, int32_t dstStep,
                                 IppiSize size, IppiAlphaType);

// --- Colour and tone (color.cpp, lookup.cpp)
// The destination may be the source.

IppStatus ippiColorTwist_32f_P3R(const float* const src[3], int32_t srcStep, float* const dst[3],
                                 int32_t dstStep, IppiSize size, const float matrix[3][4]);

// RGB has the sRGB primaries and transfer curve. The white point is D50, to which the primaries are
// adapted by the Bradford transform, so L* (0 to 100) is the filter's own lightness. Nothing is
// clamped.
IppStatus ippiRGBToLab_32f_C3R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                               IppiSize size);
IppStatus ippiLabToRGB_32f_C3R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                               IppiSize size);

// The cubic through the four (level, value) pairs around each pixel; with two or three pairs, the
// line through two. Levels ascend. Pixels outside [first level, last level) pass through.
IppStatus ippiLUT_Cubic_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size, const float* values, const float* levels,
                                int32_t count);

// --- Gaussian (gaussian.cpp)
// The kernel size is odd and at least 3, the border replicated or in memory, the steps multiples of
// 4. The destination may be the source.

IppStatus ippiFilterGaussianGetBufferSize(IppiSize size, int32_t kernelSize, IppDataType,
                                          int32_t channels, int64_t* specSize, int64_t* bufferSize);
IppStatus ippiFilterGaussianInit(IppiSize size, int32_t kernelSize, float sigma,
                                 IppiBorderType border, IppDataType, int32_t channels,
                                 IppFilterGaussianSpec* spec, uint8_t* buffer);
IppStatus ippiFilterGaussianBorder_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                           int32_t dstStep, IppiSize size, float borderValue,
                                           const IppFilterGaussianSpec* spec, uint8_t* buffer);

// --- Bilinear resize (resize.cpp)
// Pixel centres are aligned and the border replicated; there is no antialiasing. A source less
// than 2 pixels wide or high is refused.

IppStatus ippiResizeGetSize_32f(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType,
                                int32_t antialiasing, int64_t* specSize, int64_t* initBufferSize);
IppStatus ippiResizeLinearInit_32f(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* spec);
IppStatus ippiResizeGetBufferSize_32f(const IppiResizeSpec_32f* spec, IppiSize dstSize,
                                      int32_t channels, int64_t* bufferSize);
// Computes the part of the resized plane that has dstSize and begins at dstOffset.
IppStatus ippiResizeLinear_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiPoint dstOffset, IppiSize dstSize, IppiBorderType border,
                                   const float* borderValue, const IppiResizeSpec_32f* spec,
                                   uint8_t* buffer);

// --- Minima and maxima (extrema.cpp)
// NaN takes no part: a window of nothing else has the minimum +inf and the maximum -inf. The
// destination must not overlap the source.

IppStatus ippiMin_32f_C1R(const float* src, int32_t srcStep, IppiSize size, float* minimum);
IppStatus ippiMax_32f_C1R(const float* src, int32_t srcStep, IppiSize size, float* maximum);

IppStatus ippiFilterMinGetBufferSize_32f_C1R(int32_t width, IppiSize maskSize, int64_t* bufferSize);
IppStatus ippiFilterMaxGetBufferSize_32f_C1R(int32_t width, IppiSize maskSize, int64_t* bufferSize);
IppStatus ippiFilterMinBorderReplicate_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                               int32_t dstStep, IppiSize size, IppiSize maskSize,
                                               IppiPoint anchor, uint8_t* buffer);
IppStatus ippiFilterMaxBorderReplicate_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                               int32_t dstStep, IppiSize size, IppiSize maskSize,
                                               IppiPoint anchor, uint8_t* buffer);

// Over the non-zero cells of a mask anchored at its centre, with a replicated border. The state
// borrows the mask.
IppStatus ippiMorphologyBorderGetSize_32f_C1R(int32_t width, IppiSize maskSize, int64_t* specSize,
                                              int64_t* bufferSize);
IppStatus ippiMorphologyBorderInit_32f_C1R(int32_t width, const uint8_t* mask, IppiSize maskSize,
                                           IppiMorphState* spec, uint8_t* buffer);
IppStatus ippiErodeBorder_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                  IppiSize size, IppiBorderType border, float borderValue,
                                  const IppiMorphState* spec, uint8_t* buffer);
IppStatus ippiDilateBorder_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, IppiBorderType border, float borderValue,
                                   const IppiMorphState* spec, uint8_t* buffer);

// Likewise, with the border in memory.
IppStatus ippiErode_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                            IppiSize size, const uint8_t* mask, IppiSize maskSize,
                            IppiPoint anchor);
IppStatus ippiDilate_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                             IppiSize size, const uint8_t* mask, IppiSize maskSize,
                             IppiPoint anchor);

// --- Box filter (box.cpp)
// The mean of a centred window with odd sides. The destination may be the source.

IppStatus ippiFilterBoxBorderGetBufferSize(IppiSize size, IppiSize maskSize, IppDataType,
                                           int32_t channels, int64_t* bufferSize);
IppStatus ippiFilterBoxBorder_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                      int32_t dstStep, IppiSize size, IppiSize maskSize,
                                      IppiBorderType border, const float* borderValue,
                                      uint8_t* buffer);

// --- Convolution and recursion (convolution.cpp, recursive.cpp)

// dst(i) := the sum of taps[k] src(i + anchor - k), with the border in memory. The destination
// must not overlap the source.
IppStatus ippiFilterRow_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size, const float* taps, int32_t tapCount, int32_t anchor);
IppStatus ippiFilterColumn_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, const float* taps, int32_t tapCount,
                                   int32_t anchor);

// A filter of order 3 in transposed direct form, computed in double precision. The taps are b0 to
// b3, then a0 to a3; a null delay line is all zeros.
IppStatus ippsIIRInitAlloc64f_32f(IppsIIRState64f_32f** state, const double* taps, int32_t order,
                                  const double* delayLine);
IppStatus ippsIIRSetDlyLine64f_32f(IppsIIRState64f_32f* state, const double* delayLine);
IppStatus ippsIIR64f_32f_I(float* values, int32_t length, IppsIIRState64f_32f* state);
IppStatus ippsIIRFree64f_32f(IppsIIRState64f_32f* state);

}  // namespace graylith
