// The plain types that the host and a filter exchange.
#pragma once

#include <cstdint>

namespace graylith {

using Boolean = uint8_t;  // any value but 0 is true
using Handle = void**;    // points to a master pointer, which the host may change while unlocked

// A four-character code, the first character in the top byte.
using FourCC = uint32_t;

constexpr FourCC Code(const char* text) {
  FourCC code = 0;
  for (int i = 0; i < 4; ++i) code = code << 8 | static_cast<uint8_t>(text[i]);
  return code;
}

enum Selector : int16_t {
  SelectorAbout = 0,
  SelectorParameters = 1,
  SelectorPrepare = 2,
  SelectorStart = 3,
  SelectorContinue = 4,
  SelectorFinish = 5,
};

using ErrorCode = int16_t;
constexpr ErrorCode kNoError = 0;
constexpr ErrorCode kUnexpectedFailure = -1;
constexpr ErrorCode kOutOfMemory = -108;
constexpr ErrorCode kMissingKey = -1715;
constexpr ErrorCode kBadParameters = -30100;
constexpr ErrorCode kUnsupportedMode = -30101;
constexpr ErrorCode kMissingService = -30900;

template <class Coordinate>
struct HostPoint {
  Coordinate v, h;
};

// The bottom and the right are exclusive.
template <class Coordinate>
struct HostRect {
  Coordinate top, left, bottom, right;

  bool operator==(const HostRect&) const = default;

  // Widens the coordinates, or cuts them to the other type's bits.
  template <class Other>
  explicit operator HostRect<Other>() const {
    return {static_cast<Other>(top), static_cast<Other>(left), static_cast<Other>(bottom),
            static_cast<Other>(right)};
  }
};

using Rect16 = HostRect<int16_t>;
using Rect32 = HostRect<int32_t>;

}  // namespace graylith
