#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "image/expression.h"
#include "image/no_memory_error.h"
#include "platform/imaging/types.h"

namespace graylith {

struct FilterJob;
struct GrayWeights;
struct LabColor;
struct LabDistanceFactors;
struct SeparableKernel;
struct TempPlanes;

// What an image releases when it is destroyed.
enum ImageOwnership : int32_t {
  OwnPlanes = 0,       // its planes and both arrays
  ChannelView = 1,     // nothing
  BandView = 2,        // its array of plane pointers
  RegionView = 3,      // likewise
  ExternalBuffer = 4,  // both arrays
};

// What the box filter finds beyond the edges of its source.
enum BorderKind : int32_t {
  BorderConstant = 1,
  BorderInMemory = 2,  // the pixels around a view
  BorderReplicate = 3,
  BorderMirror = 4,  // the edge pixel is not repeated
};

// Allocates `count` planes into the two arrays. Throws NO_MEMORY_ERROR at the first that fails.
void AllocatePlanes(float** planes, int32_t* steps, int32_t count, IppiSize size);

// A planar image of floats, nominally in [0, 1].
//
// Layout. Each plane is allocated by itself. Rows begin on 64-byte boundaries and are padded to a
// multiple of 64 bytes, so images of one width have one stride.
//
// Ownership. An image is empty, owns its planes, or is a view of a parent's pixels and must die
// before the parent dies, grows or is assigned to. It can be moved but not copied; CopyFrom copies
// pixels. As with std::span, `const` guards the image's shape and not its pixels.
//
// Operations. The image is the destination and sources are arguments. An empty destination is first
// allocated like the source, which may throw NO_MEMORY_ERROR; any other must have the source's
// size. The destination may be a source where there is an overload without one, in all arithmetic,
// and wherever a comment says "in place too".
//
// Threads. Images share no state: threads may read one image, and write disjoint views of it.
class KrImage {
 public:
  // --- Life, access and views (kr_image.cpp)

  KrImage() = default;
  KrImage(int32_t columns, int32_t rows, int32_t planes);
  KrImage(IppiSize size, int32_t planes);
  // A view of the caller's planes, which follow one another with no padding anywhere.
  KrImage(float* buffer, IppiSize size, int32_t planes);
  KrImage(KrImage&& source) noexcept;
  KrImage& operator=(KrImage&& source) noexcept;
  virtual ~KrImage();

  // For an empty image. If a plane cannot be had, it keeps those before it and null for the rest.
  void Allocate(int32_t columns, int32_t rows, int32_t planes);
  void Allocate(IppiSize size, int32_t planes);
  void AllocateLike(const KrImage& source);
  // Allocates whichever of this and `second` is empty.
  void AllocateBothLike(const KrImage& source, KrImage& second);
  // Adds planes up to the source's count. A view cannot grow: std::invalid_argument.
  void GrowPlanes(const KrImage& source);

  bool IsEmpty() const { return planeCount == 0; }
  int32_t PlaneCount() const { return planeCount; }
  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  IppiSize Size() const { return {width, height}; }
  // From one row to the next: the step in bytes, the stride in floats.
  int32_t Step(int32_t plane = 0) const { return rowSteps[Checked(plane)]; }
  int32_t Stride() const { return Step() / static_cast<int32_t>(sizeof(float)); }
  float* Data(int32_t plane = 0) const { return planeData[Checked(plane)]; }
  float* Row(int32_t plane, int32_t y) const {
    assert(y >= 0 && y < height);
    return Data(plane) + ptrdiff_t{y} * Stride();
  }
  float Pixel(int32_t plane, int32_t x, int32_t y) const { return Row(plane, y)[x]; }

  KrImage Channel(int32_t plane) const;
  // A negative margin reaches out into the parent of a view.
  KrImage Inset(int32_t dx, int32_t dy) const;
  KrImage Inset(int32_t margin) const;
  KrImage Region(int32_t x, int32_t y, int32_t columns, int32_t rows) const;
  KrImage Region(IppiRect rect) const;
  // Makes this empty image a view of band `index` of `count`. The last takes the remaining rows.
  void AttachBand(const KrImage& source, IppiSize bandSize, int32_t index, int32_t count,
                  int32_t overlap);

  void CopyFrom(const KrImage& source);
  KrImage Copy() const;
  // Overwrites a frame of `margin` pixels with the nearest pixels inside it.
  void ReplicateBorder(int32_t margin);

  // --- Arithmetic (arithmetic.cpp)

  void AddScalar(float value);
  void SubtractScalar(float value);
  void MultiplyBy(float value);
  void DivideBy(float value);                    // 0 changes nothing
  void AssignComplement(const KrImage& source);  // 1 - source
  void Exp();
  void Ln();
  void Ln(const KrImage& source);
  void Abs();
  void Abs(const KrImage& source);
  void Sqrt();
  void Sqrt(const KrImage& source);
  // exp(exponent ln x), so NaN for negative pixels; but an exponent of 1 changes nothing.
  void Pow(float exponent);
  void Pow(const KrImage& source, float exponent);

  void ClampTo(float limit);  // to [0, limit]
  void ThresholdGT(const KrImage& source, float threshold);
  void ThresholdLT(const KrImage& source, float threshold);
  void ThresholdLTValGTVal(float thrLT, float valLT, float thrGT, float valGT);
  void ThresholdLTValGTVal(const KrImage& source, float thrLT, float valLT, float thrGT,
                           float valGT);

  // On as many planes as b has; but a b of one plane multiplies every plane.
  void Add(const KrImage& b);
  void Subtract(const KrImage& b);
  void Multiply(const KrImage& b);
  void Divide(const KrImage& b);

  // Plane k := matrix[k] · (plane 0, plane 1, plane 2, 1). A destination with too few planes grows.
  void ColorTwist(const float matrix[3][4]);
  void ColorTwist(const KrImage& source, const float matrix[3][4]);
  // Plane 0 := weight a + (1 - weight) b. An empty destination is std::invalid_argument.
  void Blend(const KrImage& a, const KrImage& b, float weight);
  void Blend(const KrImage& b, float weight);

  // Of plane 0, whose range Normalize then stretches to [0, 1] on every plane.
  float Min() const;
  float Max() const;
  void Normalize();
  void NormalizeRange(float lo, float hi);

  // --- Expressions (expression.cpp)

  explicit KrImage(const ImageExpression& expression);
  void operator=(const ImageExpression& expression);

  ImageExpression operator-() const;
  ImageExpression operator+(float value) const;
  ImageExpression operator-(float value) const;
  ImageExpression operator*(float value) const;
  ImageExpression operator/(float value) const;
  ImageExpression operator+(const KrImage& b) const;
  ImageExpression operator-(const KrImage& b) const;
  ImageExpression operator*(const KrImage& b) const;
  ImageExpression operator/(const KrImage& b) const;

  ImageArgs BindArgs(const KrImage& second) const { return {this, &second}; }
  ImageIntArgs BindArgs(const KrImage& second, int32_t value) const {
    return {this, &second, value};
  }
  ImageFloatArgs BindArgs(const KrImage& second, float value) const {
    return {this, &second, value};
  }

  // --- Blur and resize (blur.cpp)

  // Reaches ceil(truncate sigma) pixels; throws IppStatus unless that is at least 1. Without
  // replicateBorder it reads the pixels around a view. In place too.
  void GaussianBlur(const KrImage& source, float sigma, int32_t truncate, bool replicateBorder);
  // About the same, on a reduced copy when sigma and the image are both large. In place too.
  void Blur(const KrImage& source, float sigma, int32_t truncate);
  // Bilinear. A source less than 2 pixels wide or high leaves the destination unwritten.
  void ResizeFrom(const KrImage& source, IppiSize size);

  // --- Morphology (morphology.cpp). NaN pixels are passed over. In place too.

  // Over the non-zero cells of a square mask, anchored at (side - 1) / 2. Without replicateBorder
  // they read the pixels around a view, and compute plane 0 only.
  void Erode(const KrImage& source, const uint8_t* mask, int32_t side, bool replicateBorder);
  void Dilate(const KrImage& source, const uint8_t* mask, int32_t side, bool replicateBorder);
  void MinFilter(const KrImage& source, int32_t radius);
  void MaxFilter(const KrImage& source, int32_t radius);

  // --- Convolution, box and guided filters (filters.cpp)

  void SeparableFilter(const KrImage& source, const SeparableKernel& kernel);
  // Filters the source inset by `margin`, reading the real pixels around that.
  void SeparableFilterInMemory(const KrImage& source, const SeparableKernel& kernel,
                               int32_t margin);
  // Places the source at (border, border) of this allocated image and repeats its edges outwards.
  void CopyReplicateBorderFrom(const KrImage& source, int32_t border);
  // The mean of a square. In place too. divideByArea divides the mean by the area once more.
  void BoxFilter(const KrImage& source, int32_t radius);
  void BoxFilterBorder(const KrImage& source, int32_t radius, BorderKind border, float borderValue,
                       bool divideByArea);
  // Boxes that add up to about a Gaussian of this sigma, which must be finite.
  void BoxGaussianBlur(const KrImage& source, float sigma, int32_t passes);
  // Smooths where the local variance is small beside epsilon, and keeps edges.
  void SelfGuidedFilter(const KrImage& source, int32_t radius, float epsilon);

  // --- Recursive Gaussian (recursive_gaussian.cpp)

  // Costs the same at any sigma, but is a blur only from about 0.5 up. In place too.
  // It loses precision at a very large sigma: errors reach 3e-3 at 700.
  // Below 3 × 3 pixels: std::invalid_argument.
  void RecursiveGaussianBlur(const KrImage& source, double sigma);
  // Forwards and backwards along each row of plane 0. Taps are b0 to b3, then a0 to a3.
  void RecursiveGaussianRows(const double boundary[9], const double backwardTaps[8],
                             const double forwardTaps[8]);
  void TransposeFrom(const KrImage& source);

  // --- Tones (tone.cpp)

  // A sigmoid about the midpoint, scaled to pass through 0 and 1, and clamped.
  void SigmoidalContrast(float gain, float midpoint);
  void SigmoidalContrast(const KrImage& source, float gain, float midpoint);
  // A sigmoid about 0.5, or for a negative strength its inverse. Within ±0.5, a copy.
  // Below about -25 the inverse runs out of precision near white.
  void SignedSigmoidalContrast(float strength);
  void SignedSigmoidalContrast(const KrImage& source, float strength);
  // Sharpens where every plane is brighter than its blur by more than the threshold.
  void UnsharpMask(const KrImage& source, float amountPercent, float sigma, float threshold);
  // Plane 0 only. An empty destination is std::invalid_argument.
  void ApplyCubicLut(const KrImage& source, const float* levels, const float* values,
                     int32_t count);
  // Plane 0 only. The entries divide [0, 1] evenly; other values take the nearer end, NaN entry 0.
  void ApplyLut(const float* table, int32_t count);

  // --- Blend modes and composites (blend.cpp)

  // The destination may be the base in the first form, and neither in the second: {base, blend}.
  void BlendOverlay(const KrImage& base, const KrImage& blend);
  void BlendOverlay(ImageArgs args);
  // {blend, base, opacity}. The destination may be the blend layer.
  void BlendLinearLight(ImageFloatArgs args);
  // 0.5 + (source - blur) / 2. In place too.
  void HighPassMix(const KrImage& source, float sigma);
  // Lays `adjusted`, which may be the destination, over the source, as strongly as the three
  // weights say for the source's luma. The source has one plane or three: else
  // std::invalid_argument.
  void ApplyTonalMask(const KrImage& source, const KrImage& adjusted, float shadows, float midtones,
                      float highlights);

  // --- Local levels without borders (inset_levels.cpp)

  // The result lacks a frame of radius + 4 pixels, so the source must be larger than that frame.
  // Detail needs a radius of 1 or more. One plane only: else std::invalid_argument.
  void LocalAutoLevelsPassInset(const KrImage& source, int32_t radius, bool withDetail);

  // --- CIE L*a*b* (lab.cpp)

  // RGB has the sRGB primaries and transfer curve; the white point is D50 (Bradford adaptation).
  // L* runs from 0 to 100. Nothing is clamped, and a round trip returns the colour.
  void ConvertRGBToLab();
  void ConvertRGBToLab(const KrImage& source);
  void ConvertLabToRGB();
  void ConvertLabToRGB(const KrImage& source);
  // One plane: each pixel's CIE 1994 difference from the reference.
  void LabColorDistance(const LabColor* reference, const LabDistanceFactors* factors);
  void LabColorDistance(const KrImage& source, const LabColor* reference,
                        const LabDistanceFactors* factors);

  // --- Diagnostics (diagnostics.cpp)

  // Two diagonals and an upright bar of 0.5. The line is at most half the width, rounded up.
  void DrawTestPattern(int32_t lineWidth);
  // Plane after plane, without padding.
  void CopyPixelsTo(float* buffer) const;
  // Height, width, 1, then plane 0, a value to a line. Throws if the file cannot be written.
  void DumpText(const char* path) const;

  // --- Grey conversions (engine/gray_conversions.cpp)
  // Here and in the next group every image must have the padded rows of an allocated one.

  void ConvertColorToGray(const KrImage& source, const GrayWeights* weights);
  void ConvertColorToGray(const KrImage& source, float w0, float w1, float w2);
  // CIE L* / 100 of sRGB planes.
  void ExtractLChannel(const KrImage& source);

  // --- Local contrast, on plane 0 (engine/local_contrast.cpp)

  // A pass for each positive radius, blended with its input by its weight. In place too. A radius
  // below 1 throws IppStatus, and one of 23170 or more std::invalid_argument.
  void LocalContrast(const KrImage& source, float radius1, float weight1, float radius2,
                     float weight2);
  // Stretches each pixel between the smoothed minimum and maximum around it.
  void LocalAutoLevelsPass(const KrImage& source, int32_t radius, bool withDetail);
  // source - blur + 0.5. Not in place.
  void HighPass(const KrImage& source, float sigma, int32_t truncate);
  // The destination may be either.
  void Overlay(const KrImage& base, const KrImage& blend);

  // --- The host's interleaved rows, unscaled (plugin/strip_callbacks.cpp, plugin/transport.cpp)
  // For one plane or three. Three planes of integers pass through temporaries of their size.

  void Import8u(TempPlanes temp, const int32_t* tempSteps, const uint8_t* rows, int32_t rowBytes);
  void Import16u(TempPlanes temp, const int32_t* tempSteps, const uint16_t* rows, int32_t rowBytes);
  void Import32f(TempPlanes temp, const int32_t* tempSteps, const float* rows, int32_t rowBytes);
  void Export8u(TempPlanes temp, const int32_t* tempSteps, uint8_t* rows, int32_t rowBytes) const;
  void Export16u(TempPlanes temp, const int32_t* tempSteps, uint16_t* rows, int32_t rowBytes) const;
  void Export32f(TempPlanes temp, const int32_t* tempSteps, float* rows, int32_t rowBytes) const;
  // The whole image into the job's output. Writes nothing for any other number of planes.
  void ExportJobOutput(const FilterJob* job) const;

 private:
  int32_t Checked(int32_t plane) const {
    assert(plane >= 0 && plane < planeCount);
    return plane;
  }

  // The lazy destination.
  void AllocateIfEmpty(IppiSize size, int32_t planes);
  void AllocateIfEmpty(const KrImage& like);

  void Reshape(IppiSize size, int32_t planes, ImageOwnership kind);
  void AllocatePlaneMemory();
  KrImage View(ImageOwnership kind, int32_t x, int32_t y, IppiSize size) const;
  void Swap(KrImage& other) noexcept;

  template <class Sample>
  void ImportInterleaved(TempPlanes temp, const int32_t* tempSteps, const Sample* rows,
                         int32_t rowBytes);
  template <class Sample>
  void ExportInterleaved(TempPlanes temp, const int32_t* tempSteps, Sample* rows,
                         int32_t rowBytes) const;

  int32_t planeCount = 0;
  float** planeData = nullptr;
  int32_t* rowSteps = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  ImageOwnership ownership = OwnPlanes;
};

}  // namespace graylith
