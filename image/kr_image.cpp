/*
 * Manages the memory and lifetime of images and makes views into them. The ownership tag records
 * which of the planes, pointer array and step array an image must release, and the destructor acts
 * on it. Allocation goes through Reshape, which sets up null planes, and then fills them in, so a
 * failure part way leaves an image that can be destroyed. Moves and growth are built on Swap.
 */
#include "image/kr_image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {

void AllocatePlanes(float** planes, int32_t* steps, int32_t count, IppiSize size) {
  for (int32_t i = 0; i < count; ++i) {
    planes[i] = ippiMalloc_32f_C1(size.width, size.height, &steps[i]);
    if (!planes[i]) throw NO_MEMORY_ERROR();
  }
}

// The constructors delegate, so that the destructor runs if they throw.
KrImage::KrImage(int32_t columns, int32_t rows, int32_t planes)
    : KrImage({columns, rows}, planes) {}

KrImage::KrImage(IppiSize size, int32_t planes) : KrImage() { Allocate(size, planes); }

KrImage::KrImage(float* buffer, IppiSize size, int32_t planes) : KrImage() {
  // The first test keeps the pixels of a plane countable in int32, the second keeps the row step
  // of width * 4 bytes in range.
  if (int64_t{size.width} * size.height > INT32_MAX || size.width > INT32_MAX / 4) {
    throw NO_MEMORY_ERROR();
  }
  Reshape(size, planes, ExternalBuffer);
  ForEachPlane(*this, [&](int32_t i) {
    // Plane 2 of a 100 × 50 image starts 10000 floats into the buffer.
    planeData[i] = buffer + ptrdiff_t{i} * width * height;
    rowSteps[i] = width * static_cast<int32_t>(sizeof(float));
  });
}

// The members start out as an empty image, which the swap leaves in the source.
KrImage::KrImage(KrImage&& source) noexcept { Swap(source); }

KrImage& KrImage::operator=(KrImage&& source) noexcept {
  // The old contents end up in taken and are released with it. Moving an image onto itself goes
  // out and back, and keeps its pixels.
  KrImage taken(std::move(source));
  Swap(taken);
  return *this;
}

KrImage::~KrImage() {
  // The planes go before the array that lists them. Views skip this, since the pixels and the
  // steps they use belong to the parent.
  if (ownership == OwnPlanes) std::for_each_n(planeData, planeCount, ippiFree);
  if (ownership != ChannelView) delete[] planeData;
  if (ownership == OwnPlanes || ownership == ExternalBuffer) delete[] rowSteps;
}

void KrImage::Swap(KrImage& other) noexcept {
  std::swap(planeCount, other.planeCount);
  std::swap(planeData, other.planeData);
  std::swap(rowSteps, other.rowSteps);
  std::swap(width, other.width);
  std::swap(height, other.height);
  std::swap(ownership, other.ownership);
}

// Lets go of what the image held, and gives it a size and arrays of its own, with every plane null.
void KrImage::Reshape(IppiSize size, int32_t planes, ImageOwnership kind) {
  *this = KrImage();
  ownership = kind;
  planeData = new float*[planes]();
  rowSteps = new int32_t[planes]();
  // Set after both arrays exist: if the second allocation throws, the destructor finds no planes
  // to walk.
  planeCount = planes;
  width = size.width;
  height = size.height;
}

void KrImage::AllocatePlaneMemory() { AllocatePlanes(planeData, rowSteps, planeCount, Size()); }

void KrImage::Allocate(int32_t columns, int32_t rows, int32_t planes) {
  Allocate({columns, rows}, planes);
}

void KrImage::Allocate(IppiSize size, int32_t planes) {
  assert(IsEmpty());
  Reshape(size, planes, OwnPlanes);
  AllocatePlaneMemory();
}

void KrImage::AllocateLike(const KrImage& source) { Allocate(source.Size(), source.planeCount); }

void KrImage::AllocateIfEmpty(IppiSize size, int32_t planes) {
  if (IsEmpty()) Allocate(size, planes);
}

// An image that already has planes is left as it is, and its size is not compared.
void KrImage::AllocateIfEmpty(const KrImage& like) {
  if (IsEmpty()) AllocateLike(like);
}

void KrImage::AllocateBothLike(const KrImage& source, KrImage& second) {
  AllocateIfEmpty(source);
  second.AllocateIfEmpty(source);
}

void KrImage::GrowPlanes(const KrImage& source) {
  if (source.planeCount <= planeCount) return;
  if (ownership != OwnPlanes) throw std::invalid_argument("a view cannot grow");
  KrImage grown;
  grown.Reshape(Size(), source.planeCount, OwnPlanes);
  // Going from one plane to three allocates only planes 1 and 2. If that throws, this image is
  // still unchanged, because its own planes move over afterwards.
  AllocatePlanes(grown.planeData + planeCount, grown.rowSteps + planeCount,
                 grown.planeCount - planeCount, Size());
  // The nulls come back in exchange, so that the old arrays, released with grown, no longer refer
  // to the kept planes.
  std::swap_ranges(planeData, planeData + planeCount, grown.planeData);
  std::copy_n(rowSteps, planeCount, grown.rowSteps);
  Swap(grown);
}

KrImage KrImage::Channel(int32_t plane) const {
  KrImage view;
  view.ownership = ChannelView;
  view.width = width;
  view.height = height;
  if (!IsEmpty()) {
    view.planeCount = 1;
    // Points into the parent's own arrays, so nothing is allocated, but the view breaks if the
    // parent replaces them.
    view.planeData = planeData + Checked(plane);
    view.rowSteps = rowSteps + plane;
  }
  return view;
}

KrImage KrImage::View(ImageOwnership kind, int32_t x, int32_t y, IppiSize size) const {
  KrImage view;
  view.ownership = kind;
  view.planeData = new float*[planeCount];
  view.rowSteps = rowSteps;
  view.planeCount = planeCount;
  view.width = size.width;
  view.height = size.height;
  // The offset is signed and 64 bits wide, so a negative x or y reaches back before the start of a
  // view. The stride of plane 0 serves all planes.
  ForEachPlane(*this,
               [&](int32_t i) { view.planeData[i] = Data(i) + ptrdiff_t{y} * Stride() + x; });
  return view;
}

// A margin of 4 turns 100 × 80 into 92 × 72, and -4 on that view restores the full area.
KrImage KrImage::Inset(int32_t dx, int32_t dy) const {
  return View(BandView, dx, dy, {width - 2 * dx, height - 2 * dy});
}

KrImage KrImage::Inset(int32_t margin) const { return Inset(margin, margin); }

KrImage KrImage::Region(int32_t x, int32_t y, int32_t columns, int32_t rows) const {
  return View(RegionView, x, y, {columns, rows});
}

KrImage KrImage::Region(IppiRect rect) const {
  return Region(rect.x, rect.y, rect.width, rect.height);
}

void KrImage::AttachBand(const KrImage& source, IppiSize bandSize, int32_t index, int32_t count,
                         int32_t overlap) {
  // Bands of 40 rows overlapping by 10 start at 0, 30 and 60. In a source 90 high the third one is
  // cut to 30 rows.
  const int32_t top = index * (bandSize.height - overlap);
  if (index == count - 1) bandSize.height = source.height - top;
  *this = source.View(BandView, 0, top, bandSize);
}

void KrImage::CopyFrom(const KrImage& source) {
  AllocateIfEmpty(source);
  Apply(source, *this, ippiCopy_32f_C1R);
}

// The copy owns its planes even when this image is a view, so it may outlive the parent.
KrImage KrImage::Copy() const {
  KrImage copy;
  copy.CopyFrom(*this);
  return copy;
}

void KrImage::ReplicateBorder(int32_t margin) {
  KrImage inner = Inset(margin);
  // The in-place call takes the start of the inner area and writes outwards from there, so it
  // needs the full size and the margin as well.
  ApplyInPlace(inner, ippiCopyReplicateBorder_32f_C1IR, Size(), margin, margin);
}

}  // namespace graylith
