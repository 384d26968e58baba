// The types and constants of the imaging layer.
#pragma once

#include <cstdint>

namespace graylith {

// Negative values are refusals: the call has written nothing.
enum IppStatus : int32_t {
  ippStsNoErr = 0,
  ippStsBadArgErr = -1,
  ippStsNullPtrErr = -2,
  ippStsSizeErr = -3,
  ippStsStepErr = -4,
  ippStsMaskSizeErr = -5,
  ippStsBorderErr = -6,
  ippStsDivByZeroErr = -7,
  ippStsThresholdErr = -8,
  ippStsMemAllocErr = -9,
};

struct IppiSize {
  int32_t width, height;

  bool operator==(const IppiSize&) const = default;
};

struct IppiPoint {
  int32_t x, y;
};

struct IppiRect {
  int32_t x, y, width, height;
};

// What a filter finds beyond the edges of its source.
enum IppiBorderType : int32_t {
  ippBorderConst = 0,   // a given value
  ippBorderRepl = 1,    // the nearest edge pixel
  ippBorderMirror = 3,  // the source reflected about its edge pixel, which is not repeated
  ippBorderInMem = 6,   // real pixels, which the caller vouches for
};

enum IppDataType : int32_t { ipp32f };
enum IppRoundMode : int32_t { ippRndZero };
enum IppiAlphaType : int32_t { ippAlphaOver };
enum IppiInterpolationType : int32_t { ippLinear };

// Opaque. The first three live in blocks that the caller allocates, sized by a query.
struct IppFilterGaussianSpec;
struct IppiResizeSpec_32f;
struct IppiMorphState;
struct IppsIIRState64f_32f;

}  // namespace graylith
