/*
 * Runs the grey kernels over whole images: each method calls AllocateIfEmpty for one plane of the
 * source's size, then hands over the raw planes. Source and target must have equal strides, since
 * a kernel steps through all its planes with one.
 */
#include "engine/kernels/kernels.h"
#include "image/kr_image.h"

namespace graylith {

void KrImage::ConvertColorToGray(const KrImage& source, const GrayWeights* weights) {
  AllocateIfEmpty(source.Size(), 1);
  assert(source.Stride() == Stride());
  ConvertColorToGrayKr(Data(), source.Data(0), source.Data(1), source.Data(2), height, width,
                       Stride(), weights);
}

void KrImage::ConvertColorToGray(const KrImage& source, float w0, float w1, float w2) {
  const GrayWeights weights{w0, w1, w2};
  ConvertColorToGray(source, &weights);
}

void KrImage::ExtractLChannel(const KrImage& source) {
  AllocateIfEmpty(source.Size(), 1);
  assert(source.Stride() == Stride());
  ExtractLChannelKr(Data(), source.Data(0), source.Data(1), source.Data(2), height, width, Stride(),
                    kDecodeSrgb, kWhiteD50);
}

}  // namespace graylith
