/*
 * Moves rows between a host's interleaved samples and the float planes of an image. With three
 * planes of 8 or 16 bits the way leads through temporaries of the host's type: import splits and
 * then converts, export converts and then interleaves. One plane is converted directly, and 32-bit
 * floats are split straight into the image. The image's own size decides how much is moved, so the
 * temporaries and the rows must be at least that large.
 */
#include <array>

#include "image/kr_image.h"
#include "plugin/sample_converters.h"

namespace graylith {
namespace {

// The casts only restore the type: the temporaries must have been allocated for this same Sample.
template <class Sample>
std::array<Sample*, 3> Typed(TempPlanes temp) {
  return {static_cast<Sample*>(temp.planes[0]), static_cast<Sample*>(temp.planes[1]),
          static_cast<Sample*>(temp.planes[2])};
}

}  // namespace

template <class Sample>
void KrImage::ImportInterleaved(TempPlanes temp, const int32_t* tempSteps, const Sample* rows,
                                int32_t rowBytes) {
  // Returns before the temporaries are looked at, so they may be null for one plane.
  if (planeCount == 1) {
    ConvertToFloat(rows, rowBytes, Data(), Step(), Size());
    return;
  }
  const auto channels = Typed<Sample>(temp);
  // The step of the first temporary serves for all three here, so they must have equal steps, as
  // planes allocated with one size do.
  Deinterleave(rows, rowBytes, channels.data(), tempSteps[0], Size());
  for (int32_t k = 0; k < 3; ++k) {
    ConvertToFloat(channels[k], tempSteps[k], Data(k), Step(k), Size());
  }
}

template <class Sample>
void KrImage::ExportInterleaved(TempPlanes temp, const int32_t* tempSteps, Sample* rows,
                                int32_t rowBytes) const {
  if (planeCount == 1) {
    // ippRndZero drops the fraction, so 127.9 is written as 127.
    ConvertFromFloat(Data(), Step(), rows, rowBytes, Size(), ippRndZero);
    return;
  }
  const auto channels = Typed<Sample>(temp);
  for (int32_t k = 0; k < 3; ++k) {
    ConvertFromFloat(Data(k), Step(k), channels[k], tempSteps[k], Size(), ippRndZero);
  }
  Interleave(channels.data(), tempSteps[0], rows, rowBytes, Size());
}

void KrImage::Import8u(TempPlanes temp, const int32_t* tempSteps, const uint8_t* rows,
                       int32_t rowBytes) {
  ImportInterleaved(temp, tempSteps, rows, rowBytes);
}

void KrImage::Import16u(TempPlanes temp, const int32_t* tempSteps, const uint16_t* rows,
                        int32_t rowBytes) {
  ImportInterleaved(temp, tempSteps, rows, rowBytes);
}

// Floats need no change of type, so the temporaries are ignored and may be null. Splitting into
// planeData with a single Step() relies on the image's planes sharing one step.
void KrImage::Import32f(TempPlanes, const int32_t*, const float* rows, int32_t rowBytes) {
  if (planeCount == 1) {
    ConvertToFloat(rows, rowBytes, Data(), Step(), Size());
  } else {
    Deinterleave(rows, rowBytes, planeData, Step(), Size());
  }
}

void KrImage::Export8u(TempPlanes temp, const int32_t* tempSteps, uint8_t* rows,
                       int32_t rowBytes) const {
  ExportInterleaved(temp, tempSteps, rows, rowBytes);
}

void KrImage::Export16u(TempPlanes temp, const int32_t* tempSteps, uint16_t* rows,
                        int32_t rowBytes) const {
  ExportInterleaved(temp, tempSteps, rows, rowBytes);
}

// Nothing is rounded or saturated on this way out: a value of 1.5 reaches the host as 1.5.
void KrImage::Export32f(TempPlanes, const int32_t*, float* rows, int32_t rowBytes) const {
  if (planeCount == 1) {
    ConvertFromFloat(Data(), Step(), rows, rowBytes, Size(), ippRndZero);
  } else {
    Interleave(planeData, Step(), rows, rowBytes, Size());
  }
}

}  // namespace graylith
