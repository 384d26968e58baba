/*
 * Smooths images with separable kernels, boxes, repeated boxes and an edge-keeping guided filter.
 * The separable path puts a frame around a plane and then filters from memory, so the inner
 * routine needs no border handling. The two composite filters are built from BoxFilter, which
 * works in place, and so they need few working images.
 */
#include <cmath>
#include <stdexcept>

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "image/separable_kernel.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

IppiBorderType BorderType(BorderKind kind) {
  switch (kind) {
    case BorderConstant:
      return ippBorderConst;
    case BorderInMemory:
      return ippBorderInMem;
    case BorderReplicate:
      return ippBorderRepl;
    case BorderMirror:
      return ippBorderMirror;
  }
  // Reached by a value outside the enum. BoxFilterBorder converts the kind first, so a bad one
  // throws before anything is allocated.
  throw std::invalid_argument("unknown border kind");
}

}  // namespace

void KrImage::SeparableFilter(const KrImage& source, const SeparableKernel& kernel) {
  AllocateIfEmpty(source);
  // One framed plane serves all channels in turn. The filter gets a view of its middle and reaches
  // back out into the frame.
  KrImage framed(width + 2 * kernel.radius, height + 2 * kernel.radius, 1);
  ForEachPlane(*this, [&](int32_t i) {
    framed.CopyReplicateBorderFrom(source.Channel(i), kernel.radius);
    Channel(i).SeparableFilterInMemory(framed.Inset(kernel.radius), kernel, 0);
  });
}

void KrImage::SeparableFilterInMemory(const KrImage& source, const SeparableKernel& kernel,
                                      int32_t margin) {
  AllocateIfEmpty({source.width - 2 * margin, source.height - 2 * margin}, source.planeCount);
  const int32_t radius = kernel.radius;
  // Widens the output area by the radius on all sides. With margin 4 and radius 2, a source 100
  // wide gives an output of 92 and a framed view of 96 starting at x = 2.
  const KrImage framed = source.Inset(margin - radius);
  // The row pass also filters the radius rows above and below the output, which the column pass
  // needs as neighbours.
  const KrImage rows(width, height + 2 * radius, 1);
  ForEachPlane(*this, [&](int32_t i) {
    ippiFilterRow_32f_C1R(framed.Data(i) + radius, framed.Step(i), rows.Data(), rows.Step(),
                          rows.Size(), kernel.taps, kernel.size, radius);
    ippiFilterColumn_32f_C1R(rows.Row(0, radius), rows.Step(), Data(i), Step(i), Size(),
                             kernel.taps, kernel.size, radius);
  });
}

void KrImage::CopyReplicateBorderFrom(const KrImage& source, int32_t border) {
  ForEachPlane(*this, [&](int32_t i) {
    ippiCopyReplicateBorder_32f_C1R(source.Data(i), source.Step(i), source.Size(), Data(i), Step(i),
                                    Size(), border, border);
  });
}

void KrImage::BoxFilter(const KrImage& source, int32_t radius) {
  BoxFilterBorder(source, radius, BorderReplicate, 1, false);
}

void KrImage::BoxFilterBorder(const KrImage& source, int32_t radius, BorderKind border,
                              float borderValue, bool divideByArea) {
  const IppiBorderType borderType = BorderType(border);
  AllocateIfEmpty(source);
  const int32_t side = 2 * radius + 1;
  int64_t bufferSize = 0;
  ippiFilterBoxBorderGetBufferSize(Size(), {side, side}, ipp32f, 1, &bufferSize);
  const auto buffer = Own(ippsMalloc_8u(bufferSize), ippsFree);
  Apply(source, *this, ippiFilterBoxBorder_32f_C1R, IppiSize{side, side}, borderType, &borderValue,
        buffer.get());
  // The product is taken in 64 bits because a side of 46341 would already overflow int32.
  if (divideByArea) DivideBy(static_cast<float>(int64_t{side} * side));
}

// Boxes of two neighbouring odd widths, in the numbers whose variances add up closest to sigma².
void KrImage::BoxGaussianBlur(const KrImage& source, float sigma, int32_t passes) {
  AllocateIfEmpty(source);
  const int64_t n = passes;
  const float twelveVariances = (sigma * sigma) * 12;
  // A box of width w has variance (w² - 1) / 12, so this is the width at which n equal boxes would
  // match sigma². It is rounded down to an odd number, 1 at the least.
  auto w = static_cast<int64_t>(std::floor(std::sqrt(twelveVariances / static_cast<float>(n) + 1)));
  if (w % 2 == 0) --w;
  const float excess = twelveVariances - static_cast<float>(3 * n) - static_cast<float>(n * w * w) -
                       static_cast<float>(4 * n * w);
  // Sigma 3 in 5 passes gives w = 3 and -12 / -16 = 0.75, so one box of 3 and four of 5. Their
  // variances add up to 8.67, against the wanted 9.
  const int64_t narrowPasses = std::lround(excess / static_cast<double>(-4 * w - 4));

  const auto narrowRadius = static_cast<int32_t>(w / 2);
  for (int32_t pass = 0; pass < passes; ++pass) {
    BoxFilter(pass == 0 ? source : *this, pass < narrowPasses ? narrowRadius : narrowRadius + 1);
  }
}

// Fits a source + b to each window, and averages the fits that cover each pixel.
void KrImage::SelfGuidedFilter(const KrImage& source, int32_t radius, float epsilon) {
  KrImage mean, fit, scratch;
  mean.BoxFilter(source, radius);
  scratch = source * source;
  fit.BoxFilter(scratch, radius);
  scratch = mean * mean;
  // The mean of the squares less the square of the mean.
  fit = fit - scratch;  // the variance

  scratch = fit + epsilon;
  // A variance of 0.04 with epsilon 0.01 gives a = 0.8, which keeps most of the detail; a flat
  // window gives 0 and falls back to its mean.
  fit = fit / scratch;  // a
  scratch.BoxFilter(fit, radius);
  *this = scratch * source;

  // Here fit changes from a to b, which is possible because the averaged a has already gone into
  // the result.
  fit.AssignComplement(fit);
  fit.Multiply(mean);  // b = (1 - a) mean
  fit.BoxFilter(fit, radius);
  Add(fit);
}

}  // namespace graylith
