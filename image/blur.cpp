/*
 * Blurs and resizes plane by plane with IPP. Blur shrinks a large source, blurs the small copy
 * with a sigma scaled to match and stretches the result back, so both of its routes pass through
 * GaussianBlur. Destinations are allocated first, because their size is what the work buffers are
 * measured for.
 */
#include <algorithm>
#include <cmath>

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

// Blur halves its working copy for as long as sigma and the shorter side exceed these.
constexpr float kLargestDirectSigma = 4;
constexpr int32_t kLargestDirectSide = 500;

// 0, which the imaging layer refuses, where the size is no positive int32.
int32_t KernelSize(float sigma, int32_t truncate) {
  const float radius = std::ceil(static_cast<float>(truncate) * sigma);
  // Sigma 1.5 with truncate 3 gives radius ceil(4.5) = 5 and size 11. NaN fails the first
  // comparison, and the upper bound keeps 2 * radius + 1 within int32.
  return radius >= 0 && radius < 0x1p30f ? 2 * static_cast<int32_t>(radius) + 1 : 0;
}

}  // namespace

void KrImage::GaussianBlur(const KrImage& source, float sigma, int32_t truncate,
                           bool replicateBorder) {
  AllocateIfEmpty(source);
  const int32_t kernelSize = KernelSize(sigma, truncate);
  int64_t specSize = 0, bufferSize = 0;
  ThrowIfRefused(
      ippiFilterGaussianGetBufferSize(Size(), kernelSize, ipp32f, 1, &specSize, &bufferSize));
  const auto spec = Own<IppFilterGaussianSpec>(ippMalloc(specSize), ippFree);
  const auto buffer = Own(ippMalloc(bufferSize), ippFree);
  ThrowIfRefused(ippiFilterGaussianInit(Size(), kernelSize, sigma,
                                        replicateBorder ? ippBorderRepl : ippBorderInMem, ipp32f, 1,
                                        spec.get(), buffer.get()));
  Apply(source, *this, [&](auto... planes) {
    ThrowIfRefused(ippiFilterGaussianBorder_32f_C1R(planes..., 0, spec.get(), buffer.get()));
  });
}

void KrImage::Blur(const KrImage& source, float sigma, int32_t truncate) {
  AllocateIfEmpty(source);
  int32_t factor = 1;
  // Sigma 10 on a shorter side of 2000 becomes 5 at 1000, then 2.5 at 500, and stops with factor
  // 4. A side is halved only while above 500, so the reduced image keeps at least 250 pixels each
  // way.
  for (int32_t side = std::min(source.width, source.height);
       sigma > kLargestDirectSigma && side > kLargestDirectSide; side /= 2) {
    sigma *= 0.5f;
    factor *= 2;
  }
  if (factor == 1) return GaussianBlur(source, sigma, truncate, true);

  KrImage reduced;
  reduced.ResizeFrom(source, {source.width / factor, source.height / factor});
  reduced.GaussianBlur(reduced, sigma, truncate, true);
  // The pixels come from the reduced copy alone, so the source may already be overwritten here.
  ResizeFrom(reduced, source.Size());
}

void KrImage::ResizeFrom(const KrImage& source, IppiSize size) {
  AllocateIfEmpty(size, source.planeCount);
  int64_t specSize = 0, initBufferSize = 0, bufferSize = 0;
  if (ippiResizeGetSize_32f(source.Size(), size, ippLinear, 0, &specSize, &initBufferSize)) return;
  const auto spec = Own<IppiResizeSpec_32f>(ippsMalloc_8u(specSize), ippsFree);
  ippiResizeLinearInit_32f(source.Size(), size, spec.get());
  // The work buffer is measured from the spec, which must be initialised by now.
  ippiResizeGetBufferSize_32f(spec.get(), size, 1, &bufferSize);
  const auto buffer = Own(ippsMalloc_8u(bufferSize), ippsFree);
  ForEachPlane(source, [&](int32_t i) {
    ippiResizeLinear_32f_C1R(source.Data(i), source.Step(i), Data(i), Step(i), {0, 0}, size,
                             ippBorderRepl, nullptr, spec.get(), buffer.get());
  });
}

}  // namespace graylith
