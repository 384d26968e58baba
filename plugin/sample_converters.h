// The imaging layer's conversions, under one name for all three sample types. Nothing is scaled.
#pragma once

#include <cstdint>

#include "platform/imaging/imaging.h"

namespace graylith {

// Three planes of the host's sample type, between its interleaved rows and an image's floats.
struct TempPlanes {
  // Untyped, since the sample type varies with the depth; users cast back to the type the planes
  // were allocated for. They stay null where the rows need no temporaries.
  void* planes[3];
};

// The step comes back in bytes and can exceed width times the sample size, because the library
// pads rows. A plane has to be released with ippFree, and is null when memory runs out.
inline uint8_t* AllocatePlane8u(int32_t width, int32_t height, int32_t* step) {
  return ippiMalloc_8u_C1(width, height, step);
}
inline uint16_t* AllocatePlane16u(int32_t width, int32_t height, int32_t* step) {
  return ippiMalloc_16u_C1(width, height, step);
}
inline float* AllocatePlane32f(int32_t width, int32_t height, int32_t* step) {
  return ippiMalloc_32f_C1(width, height, step);
}

// A sample of 255 becomes 255.0f; bringing white to 1 is left to the caller.
inline IppStatus ConvertToFloat(const uint8_t* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size) {
  return ippiConvert_8u32f_C1R(src, srcStep, dst, dstStep, size);
}
// Loses nothing, for a float holds every 16-bit integer exactly.
inline IppStatus ConvertToFloat(const uint16_t* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size) {
  return ippiConvert_16u32f_C1R(src, srcStep, dst, dstStep, size);
}
// A plain copy under the common name, so that templates can treat floats like the integer types.
inline IppStatus ConvertToFloat(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size) {
  return ippiCopy_32f_C1R(src, srcStep, dst, dstStep, size);
}

// Saturates to the type: 300 becomes 255 and -4 becomes 0. The mode settles the fraction, so
// ippRndZero makes 254.9 into 254.
inline IppStatus ConvertFromFloat(const float* src, int32_t srcStep, uint8_t* dst, int32_t dstStep,
                                  IppiSize size, IppRoundMode mode) {
  return ippiConvert_32f8u_C1R(src, srcStep, dst, dstStep, size, mode);
}
// Saturates at 65535, the limit of the type, and not at the white of 32768 that the transport
// scales by.
inline IppStatus ConvertFromFloat(const float* src, int32_t srcStep, uint16_t* dst, int32_t dstStep,
                                  IppiSize size, IppRoundMode mode) {
  return ippiConvert_32f16u_C1R(src, srcStep, dst, dstStep, size, mode);
}
// The mode is accepted for the common signature and ignored: fractions and values outside 0 to 1
// pass unchanged.
inline IppStatus ConvertFromFloat(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                  IppiSize size, IppRoundMode) {
  return ippiCopy_32f_C1R(src, srcStep, dst, dstStep, size);
}

// Samples 0, 3, 6 of a row go to dst[0], samples 1, 4, 7 to dst[1], and the rest to dst[2]. The
// single dstStep means that the three planes must share one step.
inline IppStatus Deinterleave(const uint8_t* src, int32_t srcStep, uint8_t* const dst[3],
                              int32_t dstStep, IppiSize size) {
  return ippiCopy_8u_C3P3R(src, srcStep, dst, dstStep, size);
}
inline IppStatus Deinterleave(const uint16_t* src, int32_t srcStep, uint16_t* const dst[3],
                              int32_t dstStep, IppiSize size) {
  return ippiCopy_16u_C3P3R(src, srcStep, dst, dstStep, size);
}
inline IppStatus Deinterleave(const float* src, int32_t srcStep, float* const dst[3],
                              int32_t dstStep, IppiSize size) {
  return ippiCopy_32f_C3P3R(src, srcStep, dst, dstStep, size);
}

// Undoes Deinterleave, with the same demand: one step for all three source planes.
inline IppStatus Interleave(const uint8_t* const src[3], int32_t srcStep, uint8_t* dst,
                            int32_t dstStep, IppiSize size) {
  return ippiCopy_8u_P3C3R(src, srcStep, dst, dstStep, size);
}
inline IppStatus Interleave(const uint16_t* const src[3], int32_t srcStep, uint16_t* dst,
                            int32_t dstStep, IppiSize size) {
  return ippiCopy_16u_P3C3R(src, srcStep, dst, dstStep, size);
}
inline IppStatus Interleave(const float* const src[3], int32_t srcStep, float* dst, int32_t dstStep,
                            IppiSize size) {
  return ippiCopy_32f_P3C3R(src, srcStep, dst, dstStep, size);
}

}  // namespace graylith
