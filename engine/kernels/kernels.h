// The row kernels: per-pixel formulas on raw planes, four pixels at a time, rows in parallel.
//
// All planes of a call share one stride, in floats. Every row has room for `cols` rounded up to a
// multiple of 4, and rows that are written begin on 16-byte boundaries; the planes of an allocated
// KrImage qualify. A destination may be a source, but not a shifted one. Nothing is checked, and
// nothing is clamped unless a comment says so.
#pragma once

#include <cstdint>

namespace graylith {

// The weights of planes 0, 1 and 2 in a grey.
struct GrayWeights {
  float w0, w1, w2;
};

// --- Grey and luma (gray.cpp, lightness.cpp)

void ConvertColorToGrayKr(float* destination, const float* plane0, const float* plane1,
                          const float* plane2, int32_t rows, int32_t cols, int32_t stride,
                          const GrayWeights* weights);

// CIE L* / 100, and exactly 1 for white. The channels are linear unless `linearize` is kDecodeSrgb;
// the white point is D50 unless it is kWhiteD65.
constexpr int32_t kDecodeSrgb = 1;
constexpr int32_t kWhiteD65 = 1, kWhiteD50 = 2;
void ExtractLChannelKr(float* destination, const float* red, const float* green, const float* blue,
                       int32_t rows, int32_t cols, int32_t stride, int32_t linearize,
                       int32_t whitePoint);

// The luma of YCoCg; and its counterpart, which moves all three planes by amount (newLuma - luma).
void ExtractYChannelKr(float* destination, const float* plane0, const float* plane1,
                       const float* plane2, int32_t rows, int32_t cols, int32_t stride);
void SetYChannelOutputKr(float* plane0, float* plane1, float* plane2, const float* luma,
                         const float* newLuma, int32_t rows, int32_t cols, int32_t stride,
                         float amount);

// --- Local contrast and sharpening (detail.cpp)

// Here `cols` is the stride too.
void LocalAutoLevelsKr(const float* source, const float* minimum, const float* maximum,
                       float* destination, int32_t rows, int32_t cols);
void HighPassFilterPsAuxKr(float* destination, const float* source, const float* blurred,
                           int32_t rows, int32_t cols, int32_t stride);

// Clamped to [0, 1]. The second leaves alone the pixels within `threshold` of their blur.
void ApplyUnsharpMaskKr(float* destination, const float* source, const float* blurred, int32_t rows,
                        int32_t cols, int32_t stride, float amount);
void ApplyUnsharpMaskPhotoshopKr(float* destination, const float* source, const float* blurred,
                                 int32_t rows, int32_t cols, int32_t stride, float amount,
                                 float threshold);

// --- Blend modes (blend.cpp)

void BlendModeOverlayKr(float* destination, const float* blend, const float* base, int32_t rows,
                        int32_t cols, int32_t stride);

// Clamped to [0, 1].
void BlendModeLinearBurnKr(float* destination, const float* first, const float* second,
                           int32_t rows, int32_t cols, int32_t stride);
void BlendModeLinearDodgeKr(float* destination, const float* first, const float* second,
                            int32_t rows, int32_t cols, int32_t stride);

// Mixes in the adjusted plane as strongly as the weights say for unadjusted tones of 0, 0.5 and 1.
void ApplyTonalMaskKr(float* destination, const float* unadjusted, const float* adjusted,
                      int32_t rows, int32_t cols, int32_t stride, float shadows, float midtones,
                      float highlights);

// --- Tone curve and toning (toning.cpp)

// A fixed mix of x and x², which darkens the mid-tones.
void ApplyCurveCompSseKr(float* destination, const float* source, int32_t rows, int32_t cols,
                         int32_t stride);

// Split toning: tint 1 colours the mid-tones, and the chroma of tint 2 the highlights.
void ApplyTintStyleSseKr(float* red, float* green, float* blue, const float* gray, int32_t rows,
                         int32_t cols, int32_t stride, const float tint1[3], const float tint2[3]);

// The given luma with half of the tint planes' chroma.
void MergeTintImageSseKr(float* red, float* green, float* blue, const float* luma,
                         const float* tintRed, const float* tintGreen, const float* tintBlue,
                         int32_t rows, int32_t cols, int32_t stride);

}  // namespace graylith
