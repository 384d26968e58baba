// How the layer addresses, checks and lays out memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/imaging/types.h"

namespace graylith {

constexpr int64_t kAlignment = 64;

constexpr int64_t DivideRoundingUp(int64_t value, int64_t divisor) {
  return (value + divisor - 1) / divisor;
}

// The bytes of `count` elements, rounded up so that whatever follows them is aligned too.
template <class Element>
constexpr int64_t AlignedBytes(int64_t count) {
  return DivideRoundingUp(count * static_cast<int64_t>(sizeof(Element)), kAlignment) * kAlignment;
}

template <class Sample>
struct Plane {
  Sample* origin;
  int64_t step;

  Sample* Row(int64_t y) const {
    using Byte = std::conditional_t<std::is_const_v<Sample>, const std::byte, std::byte>;
    return reinterpret_cast<Sample*>(reinterpret_cast<Byte*>(origin) + y * step);
  }
};
template <class Sample>
Plane(Sample*, int64_t) -> Plane<Sample>;

// Row y of each of three planes.
template <class Sample>
std::array<Sample*, 3> RowsOf(Sample* const planes[3], int64_t step, int64_t y) {
  return {Plane{planes[0], step}.Row(y), Plane{planes[1], step}.Row(y),
          Plane{planes[2], step}.Row(y)};
}

// Repeats a row's first and last pixels into the margins around it.
inline void ReplicateEnds(float* row, int64_t width, int64_t left, int64_t right) {
  std::fill_n(row - left, left, row[0]);
  std::fill_n(row + width, right, row[width - 1]);
}

// A host's buffer need not even be aligned to its samples.
template <class Sample>
Sample LoadSample(const Sample* at) {
  Sample sample;
  std::memcpy(&sample, static_cast<const void*>(at), sizeof sample);
  return sample;
}

template <class Sample>
void StoreSample(Sample* at, Sample sample) {
  std::memcpy(static_cast<void*>(at), &sample, sizeof sample);
}

// The refusals that every function shares: a null pointer, an empty region.
template <class... Pointee>
IppStatus Check(IppiSize size, const Pointee*... pointers) {
  if ((... || !pointers)) return ippStsNullPtrErr;
  return size.width > 0 && size.height > 0 ? ippStsNoErr : ippStsSizeErr;
}

}  // namespace graylith
