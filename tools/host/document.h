/*
 * Holds a picture in memory and gives its samples as doubles, whether they are stored as 8-bit or
 * 16-bit integers or as 32-bit floats. Get and Set find the byte position with Offset, and the
 * depth then decides which type Load and Store copy.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace graylith {

// A layer as the host holds it: channels interleaved, rows without gaps.
struct Document {
  int32_t width = 0, height = 0;
  int32_t planes = 3;
  int32_t depth = 8;  // bits in a sample
  // Uses the members above, so it must stay below them. A 2 by 2 picture with 3 planes of 8 bits
  // gets 12 bytes; changing the size later does not resize it.
  std::vector<std::byte> bytes = std::vector<std::byte>(Offset(0, height, 0));

  bool operator==(const Document&) const = default;

  size_t SampleBytes() const { return depth / 8; }
  size_t Offset(size_t x, size_t y, size_t plane) const {
    // With width 4, 3 planes and 16 bits, sample (1, 2, 1) is at ((2 * 4 + 1) * 3 + 1) * 2 = 56.
    return ((y * width + x) * planes + plane) * SampleBytes();
  }
  // White at 16 bits is 32768, not 65535.
  double White() const { return depth == 8 ? 255 : depth == 16 ? 32768 : 1; }

  // Samples by value, whatever their type.
  double Get(int32_t x, int32_t y, int32_t plane) const {
    const size_t at = Offset(x, y, plane);
    if (depth == 32) return Load<float>(at);
    return depth == 16 ? Load<uint16_t>(at) : Load<uint8_t>(at);
  }
  void Set(int32_t x, int32_t y, int32_t plane, double value) {
    const size_t at = Offset(x, y, plane);
    if (depth == 32) return Store(at, static_cast<float>(value));
    // The cast drops the fraction, so callers round first and keep the value in range.
    if (depth == 16) return Store(at, static_cast<uint16_t>(value));
    Store(at, static_cast<uint8_t>(value));
  }

  template <class Sample>
  Sample Load(size_t at) const {
    Sample sample;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    return sample;
  }
  template <class Sample>
  void Store(size_t at, Sample sample) {
    std::memcpy(&bytes[at], &sample, sizeof sample);
  }
};

}  // namespace graylith
