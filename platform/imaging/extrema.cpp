// Minima and maxima: of a plane, over a rectangle, and over a mask.
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <numeric>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"
#include "platform/imaging/sliding_window.h"

namespace graylith {

// What the init call leaves for erosion and dilation. The mask is held by pointer, not copied, so
// it must outlive the state and keep its contents: isFull is worked out once and would not follow
// a change.
struct IppiMorphState {
  const uint8_t* mask;
  IppiSize maskSize;
  IppiPoint anchor;
  bool isFull;
};

namespace {

template <class Beats, int kLosingSign>
struct Extremum {
  // Where every search starts. A NaN beats nothing, so none ever becomes the best.
  static constexpr float kNone = kLosingSign * std::numeric_limits<float>::infinity();

  // The argument order matters: a NaN passed as best would never be replaced, since comparisons
  // with it are false. Pixels therefore go in as next.
  float operator()(float best, float next) const { return Beats()(next, best) ? next : best; }
};
using Minimum = Extremum<std::less<>, 1>;
using Maximum = Extremum<std::greater<>, -1>;

template <class Pick>
IppStatus OverPlane(Plane<const float> src, IppiSize size, float* result) {
  if (const IppStatus refusal = Check(size, src.origin, result)) return refusal;
  // The best so far is carried from row to row. A plane of nothing but NaN leaves the starting
  // infinity as the result.
  float best = Pick::kNone;
  for (int32_t y = 0; y < size.height; ++y) {
    best = std::accumulate(src.Row(y), src.Row(y) + size.width, best, Pick());
  }
  *result = best;
  return ippStsNoErr;
}

// Replicated pixels bring nothing new to an extremum, so windows simply end at the edges.
Window WindowAlong(int32_t length, int32_t maskLength, int32_t anchor) {
  // No output needs more than length - 1 neighbours on a side, so the reach is cut there. For
  // length 5, mask length 9 and anchor 2 the window is 2 before and 4 after. The cut also keeps
  // the padded line within three widths of scratch.
  return {std::min(anchor, length - 1), std::min(maskLength - 1 - anchor, length - 1)};
}

// out[x] := the extremum of line[x] to line[x + span - 1]. Each pass over the line doubles the span
// that its entries stand for; the passes are whole vectors in the first-level cache.
template <class Pick>
void OverSpans(float* out, float* line, int64_t width, int64_t span) {
  // Expects width + span - 1 entries in line and overwrites them. For span 5 the passes make
  // entries stand for 2 and then 4 pixels.
  int64_t covered = 1;
  for (; 2 * covered < span; covered *= 2) {
    // A pass shortens the valid part of the line: width 3 and span 5 start with 7 entries, then 6,
    // then 4. Working in place is possible because an entry reads only itself and one further on,
    // which still has its old value.
    MapRow(width + span - 2 * covered, Pick(), line, line, line + covered);
  }
  // Two stretches of the covered length, one from each end of the span, make up the whole. For
  // span 5 they are x to x + 3 and x + 1 to x + 4; the overlap is harmless, as an extremum may
  // count a pixel twice.
  MapRow(width, Pick(), out, line, line + span - covered);
}

// A worker's scratch: the running row, and a line of up to three times the width.
int64_t WorkerBytes(int64_t width) { return 4 * AlignedBytes<float>(width); }

// Takes the extremum down the columns first, then along the row of results, which for a rectangle
// equals the extremum over all its cells. The cost per pixel thus grows far more slowly than the
// mask's area.
template <class Pick>
IppStatus OverRectangle(Plane<const float> src, Plane<float> dst, IppiSize size, IppiSize maskSize,
                        IppiPoint anchor, uint8_t* buffer) {
  if (const IppStatus refusal = Check(size, src.origin, dst.origin, buffer)) return refusal;
  // An anchor inside the mask also implies that both mask dimensions are at least 1 and that
  // neither side of a window is negative.
  if (anchor.x < 0 || anchor.x >= maskSize.width || anchor.y < 0 || anchor.y >= maskSize.height) {
    return ippStsMaskSizeErr;
  }
  const int64_t width = size.width;
  const Window across = WindowAlong(size.width, maskSize.width, anchor.x);
  const Window down = WindowAlong(size.height, maskSize.height, anchor.y);

  constexpr double kPixelCost = 8;
  RowSplit(size, kPixelCost).Run([&](Share share) {
    // Workers run at the same time, so each takes its own slice of the buffer, picked by its
    // number.
    const Plane scratch{reinterpret_cast<float*>(buffer + share.worker * WorkerBytes(width)),
                        AlignedBytes<float>(width)};
    float *running = scratch.Row(0), *line = scratch.Row(1);
    const auto clear = [&] { std::fill_n(running, width, Pick::kNone); };
    const auto take = [&](int64_t y) {
      // Rows outside the plane are skipped. The window includes the output's own row, so whenever
      // it passes an edge it already holds the edge row that replication would repeat.
      if (y >= 0 && y < size.height) MapRow(width, Pick(), running, running, src.Row(y));
    };
    // An extremum cannot have a row taken out again as a sum can, so a window is put together from
    // two parts. The first part waits in the output row until finish joins it with the running
    // row, and nothing may write there in between.
    const auto park = [&](int64_t y) { std::copy_n(running, width, dst.Row(y)); };
    const auto finish = [&](int64_t y) {
      // The padding holds the losing infinity, so spans that pass an edge are decided by real
      // pixels alone. Across.before entries of padding also put pixel x's window at line[x], as
      // OverSpans expects.
      std::fill_n(line, across.before, Pick::kNone);
      MapRow(width, Pick(), line + across.before, dst.Row(y), running);
      std::fill_n(line + across.before + width, across.after, Pick::kNone);
      OverSpans<Pick>(dst.Row(y), line, width, across.Length());
    };
    SlideWindow(share.begin, share.end, down, clear, take, park, finish);
  });
  return ippStsNoErr;
}

// The plain way, cell by cell, for any mask.
template <class Pick>
IppStatus OverMask(Plane<const float> src, Plane<float> dst, IppiSize size, const uint8_t* mask,
                   IppiSize maskSize, IppiPoint anchor, IppiBorderType border) {
  if (const IppStatus refusal = Check(size, src.origin, dst.origin, mask)) return refusal;
  if (Check(maskSize) != ippStsNoErr) return ippStsMaskSizeErr;

  RowSplit(size, 1.0 * maskSize.width * maskSize.height).ForEachRow([&](int64_t y) {
    float* out = dst.Row(y);
    // A mask with no cell set leaves this infinity in the whole output.
    std::fill_n(out, size.width, Pick::kNone);
    const uint8_t* cell = mask;
    for (int64_t dy = -anchor.y; dy < maskSize.height - anchor.y; ++dy) {
      for (int64_t dx = -anchor.x; dx < maskSize.width - anchor.x; ++dx) {
        // The pointer must move on for empty cells too, as it walks the mask row by row without
        // padding, in step with dx and dy.
        if (*cell++ == 0) continue;
        if (border == ippBorderInMem) {
          // Here the neighbours are read from memory around the plane, so the caller must provide
          // valid pixels as far as the mask reaches from the anchor.
          MapRow(size.width, Pick(), out, out, src.Row(y + dy) + dx);
          continue;
        }
        const float* in = src.Row(std::clamp<int64_t>(y + dy, 0, size.height - 1));
        for (int64_t x = 0; x < size.width; ++x) {
          // Clamping repeats the edge pixels: in a row of width 5, x = 4 with dx = 2 reads column
          // 4.
          out[x] = Pick()(out[x], in[std::clamp<int64_t>(x + dx, 0, size.width - 1)]);
        }
      }
    }
  });
  return ippStsNoErr;
}

template <class Pick>
IppStatus Morphology(Plane<const float> src, Plane<float> dst, IppiSize size, IppiBorderType border,
                     const IppiMorphState* spec, uint8_t* buffer) {
  if (!spec) return ippStsNullPtrErr;
  if (border != ippBorderRepl) return ippStsBorderErr;
  // A full mask is a rectangle and takes the fast way, which needs the buffer. Other masks go cell
  // by cell and leave the buffer untouched.
  if (spec->isFull) {
    return OverRectangle<Pick>(src, dst, size, spec->maskSize, spec->anchor, buffer);
  }
  return OverMask<Pick>(src, dst, size, spec->mask, spec->maskSize, spec->anchor, border);
}

// The height plays no part, because scratch is needed per worker and not per row; the 1 only
// completes a size for Check.
IppStatus QueryBufferSize(int32_t width, IppiSize maskSize, int64_t* bufferSize) {
  if (const IppStatus refusal = Check({width, 1}, bufferSize)) return refusal;
  if (Check(maskSize) != ippStsNoErr) return ippStsMaskSizeErr;
  *bufferSize = TeamSize() * WorkerBytes(width);
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiMin_32f_C1R(const float* src, int32_t srcStep, IppiSize size, float* minimum) {
  return OverPlane<Minimum>({src, srcStep}, size, minimum);
}

IppStatus ippiMax_32f_C1R(const float* src, int32_t srcStep, IppiSize size, float* maximum) {
  return OverPlane<Maximum>({src, srcStep}, size, maximum);
}

IppStatus ippiFilterMinGetBufferSize_32f_C1R(int32_t width, IppiSize maskSize,
                                             int64_t* bufferSize) {
  return QueryBufferSize(width, maskSize, bufferSize);
}

IppStatus ippiFilterMaxGetBufferSize_32f_C1R(int32_t width, IppiSize maskSize,
                                             int64_t* bufferSize) {
  return QueryBufferSize(width, maskSize, bufferSize);
}

IppStatus ippiFilterMinBorderReplicate_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                               int32_t dstStep, IppiSize size, IppiSize maskSize,
                                               IppiPoint anchor, uint8_t* buffer) {
  return OverRectangle<Minimum>({src, srcStep}, {dst, dstStep}, size, maskSize, anchor, buffer);
}

IppStatus ippiFilterMaxBorderReplicate_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                               int32_t dstStep, IppiSize size, IppiSize maskSize,
                                               IppiPoint anchor, uint8_t* buffer) {
  return OverRectangle<Maximum>({src, srcStep}, {dst, dstStep}, size, maskSize, anchor, buffer);
}

IppStatus ippiMorphologyBorderGetSize_32f_C1R(int32_t width, IppiSize maskSize, int64_t* specSize,
                                              int64_t* bufferSize) {
  // QueryBufferSize tests only its own output pointer, so this one is tested here, before anything
  // is written.
  if (!specSize) return ippStsNullPtrErr;
  if (const IppStatus refusal = QueryBufferSize(width, maskSize, bufferSize)) return refusal;
  *specSize = sizeof(IppiMorphState);
  return ippStsNoErr;
}

IppStatus ippiMorphologyBorderInit_32f_C1R(int32_t width, const uint8_t* mask, IppiSize maskSize,
                                           IppiMorphState* spec, uint8_t* buffer) {
  if (const IppStatus refusal = Check({width, 1}, mask, spec, buffer)) return refusal;
  if (Check(maskSize) != ippStsNoErr) return ippStsMaskSizeErr;
  // For an even size the centre is the lower of the two middle cells: 5 gives 2, and 4 gives 1.
  const IppiPoint centre{(maskSize.width - 1) / 2, (maskSize.height - 1) / 2};
  // One zero byte anywhere makes the mask partial. The product is taken in 64 bits so that large
  // masks do not overflow it.
  const bool isFull = !std::memchr(mask, 0, int64_t{maskSize.width} * maskSize.height);
  // The state is built in memory that the caller provides and still owns, at least as large as the
  // size query reports. The width and buffer are checked but not stored.
  new (spec) IppiMorphState{mask, maskSize, centre, isFull};
  return ippStsNoErr;
}

IppStatus ippiErodeBorder_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                  IppiSize size, IppiBorderType border, float /*borderValue*/,
                                  const IppiMorphState* spec, uint8_t* buffer) {
  return Morphology<Minimum>({src, srcStep}, {dst, dstStep}, size, border, spec, buffer);
}

IppStatus ippiDilateBorder_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                                   IppiSize size, IppiBorderType border, float /*borderValue*/,
                                   const IppiMorphState* spec, uint8_t* buffer) {
  return Morphology<Maximum>({src, srcStep}, {dst, dstStep}, size, border, spec, buffer);
}

// Takes the mask and anchor directly, with no state and no scratch. Even a full mask is searched
// cell by cell, and the pixels around the plane must be readable.
IppStatus ippiErode_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                            IppiSize size, const uint8_t* mask, IppiSize maskSize,
                            IppiPoint anchor) {
  return OverMask<Minimum>({src, srcStep}, {dst, dstStep}, size, mask, maskSize, anchor,
                           ippBorderInMem);
}

IppStatus ippiDilate_32f_C1R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                             IppiSize size, const uint8_t* mask, IppiSize maskSize,
                             IppiPoint anchor) {
  return OverMask<Maximum>({src, srcStep}, {dst, dstStep}, size, mask, maskSize, anchor,
                           ippBorderInMem);
}

}  // namespace graylith
