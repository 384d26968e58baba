/*
 * Erosion, dilation and square minimum and maximum filters on float planes. Each public method
 * allocates an empty destination, then hands a primitive to a helper that prepares its anchor or
 * work memory. The helpers end in ApplyApart, which gives the primitive a separate output when
 * source and destination share memory, because writing in place would spoil neighbours still to be
 * read.
 */
#include "image/morphology.h"

#include <algorithm>
#include <stdexcept>

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

int32_t CheckedSide(int32_t radius) {
  // Tested before the doubling, which could overflow. The largest radius gives side 46339 and
  // 2147302921 cells; the next gives 46341 and 2147488281, beyond int32.
  if (radius < 0 || radius > kLargestMaskRadius) {
    throw std::invalid_argument("no mask has this radius");
  }
  return 2 * radius + 1;
}

// Apply, for primitives that cannot work in place.
template <class Primitive, class... Extra>
void ApplyApart(const KrImage& source, KrImage& destination, Primitive primitive, Extra... extra) {
  if (source.Data() != destination.Data()) return Apply(source, destination, primitive, extra...);
  KrImage result = destination.Copy();  // so that a refused call changes nothing
  Apply(source, result, primitive, extra...);
  destination.CopyFrom(result);
}

template <class Primitive>
void MaskFilterWithBorder(const KrImage& source, KrImage& destination, const uint8_t* mask,
                          int32_t side, Primitive primitive) {
  const int32_t width = destination.Width();
  int64_t specSize = 0, bufferSize = 0;
  // Checked, as is the Init call below, because the later steps use the sizes and the state that
  // these two fill in.
  ThrowIfRefused(ippiMorphologyBorderGetSize_32f_C1R(width, {side, side}, &specSize, &bufferSize));
  const auto spec = Own<IppiMorphState>(ippsMalloc_8u(specSize), ippsFree);
  const auto buffer = Own(ippsMalloc_8u(bufferSize), ippsFree);
  ThrowIfRefused(
      ippiMorphologyBorderInit_32f_C1R(width, mask, {side, side}, spec.get(), buffer.get()));
  ApplyApart(source, destination, primitive, ippBorderRepl, 0.0f, spec.get(), buffer.get());
}

template <class Primitive>
void MaskFilterInMemory(const KrImage& source, KrImage& destination, const uint8_t* mask,
                        int32_t side, Primitive primitive) {
  // No border is made up here: the primitive reads this many pixels beyond each edge of the
  // source, so they must exist in memory. The one-plane view below makes Apply stop after plane 0.
  const int32_t anchor = (side - 1) / 2;
  KrImage firstPlane = destination.Channel(0);
  ApplyApart(source, firstPlane, primitive, mask, IppiSize{side, side}, IppiPoint{anchor, anchor});
}

template <class Query, class Primitive>
void SquareFilter(const KrImage& source, KrImage& destination, int32_t radius, Query query,
                  Primitive primitive) {
  // A mask that reaches across the longer side from any pixel already covers the image, so a
  // larger one changes nothing: for 100 by 80, radius 1000 becomes 100 and the mask 201 wide.
  radius = std::min(radius, std::max(destination.Width(), destination.Height()));  // no overflow
  const IppiSize maskSize{2 * radius + 1, 2 * radius + 1};
  int64_t bufferSize = 0;
  query(destination.Width(), maskSize, &bufferSize);
  const auto buffer = Own(ippsMalloc_8u(bufferSize), ippsFree);
  ApplyApart(source, destination, primitive, maskSize, IppiPoint{radius, radius}, buffer.get());
}

}  // namespace

// The members are set in the order of their declaration, so side is ready when cells is sized from
// it.
SquareMask::SquareMask(int32_t radius)
    : side(CheckedSide(radius)), cells(static_cast<size_t>(side) * side) {
  ippsSet_8u(1, cells.data(), side * side);
}

void KrImage::Erode(const KrImage& source, const uint8_t* mask, int32_t side,
                    bool replicateBorder) {
  AllocateIfEmpty(source);
  if (replicateBorder) {
    return MaskFilterWithBorder(source, *this, mask, side, ippiErodeBorder_32f_C1R);
  }
  MaskFilterInMemory(source, *this, mask, side, ippiErode_32f_C1R);
}

void KrImage::Dilate(const KrImage& source, const uint8_t* mask, int32_t side,
                     bool replicateBorder) {
  AllocateIfEmpty(source);
  if (replicateBorder) {
    return MaskFilterWithBorder(source, *this, mask, side, ippiDilateBorder_32f_C1R);
  }
  MaskFilterInMemory(source, *this, mask, side, ippiDilate_32f_C1R);
}

void KrImage::MinFilter(const KrImage& source, int32_t radius) {
  AllocateIfEmpty(source);
  SquareFilter(source, *this, radius, ippiFilterMinGetBufferSize_32f_C1R,
               ippiFilterMinBorderReplicate_32f_C1R);
}

void KrImage::MaxFilter(const KrImage& source, int32_t radius) {
  AllocateIfEmpty(source);
  SquareFilter(source, *this, radius, ippiFilterMaxGetBufferSize_32f_C1R,
               ippiFilterMaxBorderReplicate_32f_C1R);
}

}  // namespace graylith
