/*
 * Resizes single-channel float images by linear interpolation, along the rows first and then
 * between them. The caller queries the spec's size, allocates and initialises it, queries the work
 * buffer and then resizes. Initialisation stores one tap for each destination column and row, and
 * the resize only looks them up. Each worker fills its own slice of the buffer and its own
 * destination rows.
 */
#include <algorithm>
#include <new>
#include <span>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {

// Where a destination column or row lies between two of the source's.
struct ResizeTap {
  int32_t first, second;
  float fraction;
};

// The taps follow this record in its block.
struct IppiResizeSpec_32f {
  std::span<ResizeTap> columns, rows;
};

namespace {

constexpr double kPixelCost = 4;

// The position (i + 1/2) srcLength / dstLength - 1/2 is kept as an exact fraction.
void ComputeTaps(std::span<ResizeTap> taps, int64_t srcLength) {
  const int64_t dstLength = std::ssize(taps), denominator = 2 * dstLength;
  for (int64_t i = 0; i < dstLength; ++i) {
    // Positions beyond the outer pixel centres are clamped, which repeats the edge. For 4 pixels
    // enlarged to 8 the denominator is 16: i = 0 gives -4, clamped to 0; i = 1 gives 4, a fraction
    // of 0.25; i = 7 gives 52, clamped to 48, exactly pixel 3.
    const int64_t numerator =
        std::clamp<int64_t>((2 * i + 1) * srcLength - dstLength, 0, (srcLength - 1) * denominator);
    const auto first = static_cast<int32_t>(numerator / denominator);
    const auto remainder = static_cast<double>(numerator % denominator);
    // On an exact hit both indices are the same, so the last pixel never leads to a read past the
    // end of the source.
    taps[i] = {first, remainder > 0 ? first + 1 : first,
               static_cast<float>(remainder / static_cast<double>(denominator))};
  }
}

// In this form a flat area stays exactly flat.
float Mix(float first, float second, float fraction) { return first + (second - first) * fraction; }

// Source rows resized along their length. Keeps the latest even one and the latest odd one, so an
// enlargement computes each only once.
class ResizedRows {
 public:
  static int64_t Bytes(int32_t width) { return 2 * AlignedBytes<float>(width); }

  ResizedRows(Plane<const float> source, std::span<const ResizeTap> columnTaps, uint8_t* buffer)
      : src(source),
        columns(columnTaps),
        kept{reinterpret_cast<float*>(buffer), AlignedBytes<float>(std::ssize(columnTaps))} {}

  const float* Row(int32_t y) {
    // Neighbouring rows differ in parity, so fetching one never overwrites the other. A returned
    // pointer holds its row until another row of the same parity is asked for.
    float* row = kept.Row(y % 2);
    if (keptRow[y % 2] != y) {
      keptRow[y % 2] = y;
      const float* in = src.Row(y);
      std::ranges::transform(columns, row, [=](const ResizeTap& tap) {
        return Mix(in[tap.first], in[tap.second], tap.fraction);
      });
    }
    return row;
  }

 private:
  Plane<const float> src;
  std::span<const ResizeTap> columns;
  Plane<float> kept;
  // No source row is -1, so both slots start out empty.
  int32_t keptRow[2] = {-1, -1};
};

IppStatus CheckSource(IppiSize size) {
  return size.width >= 2 && size.height >= 2 ? ippStsNoErr : ippStsSizeErr;
}

}  // namespace

IppStatus ippiResizeGetSize_32f(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType,
                                int32_t antialiasing, int64_t* specSize, int64_t* initBufferSize) {
  if (const IppStatus refusal = Check(dstSize, specSize, initBufferSize)) return refusal;
  if (const IppStatus refusal = CheckSource(srcSize)) return refusal;
  if (antialiasing != 0) return ippStsBadArgErr;
  *specSize = AlignedBytes<IppiResizeSpec_32f>(1) +
              AlignedBytes<ResizeTap>(int64_t{dstSize.width} + dstSize.height);
  *initBufferSize = 0;
  return ippStsNoErr;
}

IppStatus ippiResizeLinearInit_32f(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* spec) {
  if (const IppStatus refusal = Check(dstSize, spec)) return refusal;
  if (const IppStatus refusal = CheckSource(srcSize)) return refusal;
  // Column taps follow the spec and row taps follow the columns. The spans point into this same
  // block, so it must stay where it was initialised: a bytewise copy would still refer to the old
  // one.
  const std::span columns(reinterpret_cast<ResizeTap*>(spec + 1), dstSize.width);
  const std::span rows(columns.data() + columns.size(), dstSize.height);
  ComputeTaps(columns, srcSize.width);
  ComputeTaps(rows, srcSize.height);
  new (spec) IppiResizeSpec_32f{columns, rows};
  return ippStsNoErr;
}

IppStatus ippiResizeGetBufferSize_32f(const IppiResizeSpec_32f* spec, IppiSize dstSize,
                                      int32_t channels, int64_t* bufferSize) {
  if (const IppStatus refusal = Check(dstSize, spec, bufferSize)) return refusal;
  if (channels != 1) return ippStsBadArgErr;
  *bufferSize = RowSplit(dstSize, kPixelCost).Workers() * ResizedRows::Bytes(dstSize.width);
  return ippStsNoErr;
}

IppStatus ippiResizeLinear_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiPoint dstOffset, IppiSize dstSize, IppiBorderType border,
                                   const float* /*borderValue*/, const IppiResizeSpec_32f* spec,
                                   uint8_t* buffer) {
  if (const IppStatus refusal = Check(dstSize, src, dst, spec, buffer)) return refusal;
  if (border != ippBorderRepl) return ippStsBorderErr;
  // The offset places this tile within the full destination that the spec describes. Taps are
  // looked up by full coordinates, so dst points at the tile's first pixel while src stays at the
  // source's.
  if (dstOffset.x < 0 || dstSize.width > std::ssize(spec->columns) - dstOffset.x ||
      dstOffset.y < 0 || dstSize.height > std::ssize(spec->rows) - dstOffset.y) {
    return ippStsSizeErr;
  }

  // The size and cost repeat those of the buffer query, because share.worker picks a slice of a
  // buffer sized for that split.
  RowSplit(dstSize, kPixelCost).Run([&](Share share) {
    ResizedRows resized({src, srcStep}, spec->columns.subspan(dstOffset.x, dstSize.width),
                        buffer + share.worker * ResizedRows::Bytes(dstSize.width));
    for (int32_t y = share.begin; y < share.end; ++y) {
      const ResizeTap tap = spec->rows[dstOffset.y + y];
      const auto mix = [=](float first, float second) { return Mix(first, second, tap.fraction); };
      MapRow(dstSize.width, mix, Plane{dst, dstStep}.Row(y), resized.Row(tap.first),
             resized.Row(tap.second));
    }
  });
  return ippStsNoErr;
}

}  // namespace graylith
