/*
 * Moves and converts pixels without filtering them: fills, reversals, copies, transposition,
 * replicated borders, splitting and joining of three channels, and changes of sample type. The
 * entry points wrap pointers and byte steps as planes, then pass them to a shared template or loop
 * over rows through RowSplit. Nothing is kept between calls.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {
namespace {

constexpr auto kToFloat = [](auto sample) { return static_cast<float>(sample); };

// The bounds are data and not constants, which GCC would turn into masks in place of min and max.
template <class Sample>
struct Saturate {
  // 255 and 65535 are both exact as floats. The maximum of a 32-bit integer would round up to a
  // value that no longer fits the type.
  float least = 0, largest = std::numeric_limits<Sample>::max();

  // Clamping comes before the cast because converting a float outside the integer's range is
  // undefined. The cast drops the fraction: for 8 bits, 254.9 gives 254, 300 gives 255, and both
  // -3 and NaN give 0.
  Sample operator()(float value) const {
    const float raised = value > least ? value : least;  // NaN fails the comparison
    return static_cast<Sample>(raised < largest ? raised : largest);
  }
};

template <class Sample>
IppStatus Deinterleave(Plane<const Sample> src, Sample* const dst[3], int32_t dstStep,
                       IppiSize size) {
  // The array itself is tested first, since the next line reads its elements.
  if (!dst) return ippStsNullPtrErr;
  if (const IppStatus refusal = Check(size, src.origin, dst[0], dst[1], dst[2])) return refusal;
  RowSplit(size).ForEachRow([&](int32_t y) {
    const Sample* pixels = src.Row(y);
    const auto rows = RowsOf(dst, dstStep, y);
    const int64_t width = size.width;
#pragma GCC ivdep
    for (int64_t x = 0; x < width; ++x) {
      for (int k = 0; k < 3; ++k) StoreSample(rows[k] + x, LoadSample(pixels + 3 * x + k));
    }
  });
  return ippStsNoErr;
}

// The inverse of Deinterleave: element 2 of the three source rows becomes samples 6, 7 and 8 of
// the destination row. The same ban on overlap applies.
template <class Sample>
IppStatus Interleave(const Sample* const src[3], int32_t srcStep, Plane<Sample> dst,
                     IppiSize size) {
  if (!src) return ippStsNullPtrErr;
  if (const IppStatus refusal = Check(size, src[0], src[1], src[2], dst.origin)) return refusal;
  RowSplit(size).ForEachRow([&](int32_t y) {
    const auto rows = RowsOf(src, srcStep, y);
    Sample* pixels = dst.Row(y);
    const int64_t width = size.width;
#pragma GCC ivdep
    for (int64_t x = 0; x < width; ++x) {
      for (int k = 0; k < 3; ++k) StoreSample(pixels + 3 * x + k, LoadSample(rows[k] + x));
    }
  });
  return ippStsNoErr;
}

}  // namespace

IppStatus ippsSet_8u(uint8_t value, uint8_t* dst, int32_t length) {
  // A vector is checked as a region one row high, so a length of zero or less is refused as a size
  // error.
  if (const IppStatus refusal = Check({length, 1}, dst)) return refusal;
  std::fill_n(dst, length, value);
  return ippStsNoErr;
}

IppStatus ippsFlip_32f_I(float* values, int32_t length) {
  if (const IppStatus refusal = Check({length, 1}, values)) return refusal;
  std::reverse(values, values + length);
  return ippStsNoErr;
}

IppStatus ippiCopy_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                           IppiSize size) {
  return Map(size, std::identity(), Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiTranspose_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size) {
  if (const IppStatus refusal = Check(size, src, dst)) return refusal;
  constexpr int64_t kBlock = 16;  // a cache line of floats each way
  const Plane in{src, srcStep};
  const Plane out{dst, dstStep};
  // The size is the source's, so the destination has size.width rows of size.height pixels. Shares
  // are ranges of destination rows, which keeps two workers from writing the same row.
  RowSplit({size.height, size.width}).Run([&](Share share) {
    for (int64_t top = share.begin; top < share.end; top += kBlock) {
      // Blocks at the ends are cut short. A source 40 wide and 20 high, in one share, gives
      // destination rows 0-15, 16-31 and 32-39, each crossed in columns 0-15 and 16-19.
      const int64_t bottom = std::min<int64_t>(top + kBlock, share.end);
      for (int64_t left = 0; left < size.height; left += kBlock) {
        const int64_t right = std::min<int64_t>(left + kBlock, size.height);
        for (int64_t y = top; y < bottom; ++y) {
          for (int64_t x = left; x < right; ++x) out.Row(y)[x] = in.Row(x)[y];
        }
      }
    }
  });
  return ippStsNoErr;
}

IppStatus ippiCopyReplicateBorder_32f_C1R(const float* src, int32_t srcStep, IppiSize srcSize,
                                          float* dst, int32_t dstStep, IppiSize dstSize,
                                          int32_t top, int32_t left) {
  if (const IppStatus refusal = Check(srcSize, src, dst)) return refusal;
  // The far margins are what remains: a destination 10 wide, a source 6 wide and a left margin of
  // 3 leave 1 on the right. A source that is not empty and margins that are not negative also
  // prove the destination size valid.
  const int64_t right = int64_t{dstSize.width} - srcSize.width - left;
  const int64_t bottom = int64_t{dstSize.height} - srcSize.height - top;
  if (top < 0 || left < 0 || right < 0 || bottom < 0) return ippStsSizeErr;

  RowSplit(dstSize).ForEachRow([&](int32_t y) {
    // With 2 rows on top and 5 in the source, rows 0 to 2 read source row 0 and rows 6 and beyond
    // read row 4.
    const float* in = Plane{src, srcStep}.Row(std::clamp(y - top, 0, srcSize.height - 1));
    float* out = Plane{dst, dstStep}.Row(y) + left;
    // When working in place, the source's own rows are already where they belong and only gain
    // their ends. Border rows copy just the source's pixels, never its margins, so the order in
    // which threads reach the rows does not matter.
    if (out != in) std::copy_n(in, srcSize.width, out);
    ReplicateEnds(out, srcSize.width, left, right);
  });
  return ippStsNoErr;
}

IppStatus ippiCopyReplicateBorder_32f_C1IR(float* src, int32_t step, IppiSize srcSize,
                                           IppiSize dstSize, int32_t top, int32_t left) {
  // The offset below would turn a null pointer into one that passes the later check.
  if (!src) return ippStsNullPtrErr;
  // The source lies inside a larger buffer that the caller must own. With top 2 and left 3 the
  // corner is two steps and three floats earlier, so output row 2 plus 3 lands on src again.
  float* corner = Plane{src, step}.Row(-int64_t{top}) - left;
  return ippiCopyReplicateBorder_32f_C1R(src, step, srcSize, corner, step, dstSize, top, left);
}

IppStatus ippiCopy_8u_C3P3R(const uint8_t* src, int32_t srcStep, uint8_t* const dst[3],
                            int32_t dstStep, IppiSize size) {
  return Deinterleave(Plane{src, srcStep}, dst, dstStep, size);
}

IppStatus ippiCopy_16u_C3P3R(const uint16_t* src, int32_t srcStep, uint16_t* const dst[3],
                             int32_t dstStep, IppiSize size) {
  return Deinterleave(Plane{src, srcStep}, dst, dstStep, size);
}

IppStatus ippiCopy_32f_C3P3R(const float* src, int32_t srcStep, float* const dst[3],
                             int32_t dstStep, IppiSize size) {
  return Deinterleave(Plane{src, srcStep}, dst, dstStep, size);
}

IppStatus ippiCopy_8u_P3C3R(const uint8_t* const src[3], int32_t srcStep, uint8_t* dst,
                            int32_t dstStep, IppiSize size) {
  return Interleave(src, srcStep, Plane{dst, dstStep}, size);
}

IppStatus ippiCopy_16u_P3C3R(const uint16_t* const src[3], int32_t srcStep, uint16_t* dst,
                             int32_t dstStep, IppiSize size) {
  return Interleave(src, srcStep, Plane{dst, dstStep}, size);
}

IppStatus ippiCopy_32f_P3C3R(const float* const src[3], int32_t srcStep, float* dst,
                             int32_t dstStep, IppiSize size) {
  return Interleave(src, srcStep, Plane{dst, dstStep}, size);
}

IppStatus ippiConvert_8u32f_C1R(const uint8_t* src, int32_t srcStep, float* dst, int32_t dstStep,
                                IppiSize size) {
  return Map(size, kToFloat, Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiConvert_16u32f_C1R(const uint16_t* src, int32_t srcStep, float* dst, int32_t dstStep,
                                 IppiSize size) {
  return Map(size, kToFloat, Plane{dst, dstStep}, Plane{src, srcStep});
}

// The rounding mode is not read: its one value, ippRndZero, is what the cast in Saturate does.
IppStatus ippiConvert_32f8u_C1R(const float* src, int32_t srcStep, uint8_t* dst, int32_t dstStep,
                                IppiSize size, IppRoundMode) {
  return Map(size, Saturate<uint8_t>(), Plane{dst, dstStep}, Plane{src, srcStep});
}

IppStatus ippiConvert_32f16u_C1R(const float* src, int32_t srcStep, uint16_t* dst, int32_t dstStep,
                                 IppiSize size, IppRoundMode) {
  return Map(size, Saturate<uint16_t>(), Plane{dst, dstStep}, Plane{src, srcStep});
}

}  // namespace graylith
