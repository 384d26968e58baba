/*
 * Converts images between RGB and Lab, and measures how far each pixel's Lab colour lies from a
 * reference colour. The conversions pack three planes into an interleaved work block, convert it
 * there and unpack it, so source and destination may be the same image. The distance reads three
 * planes but writes one, so its in-place form builds a separate image and swaps it in.
 */
#include "image/lab.h"

#include <cmath>

#include "image/kr_image.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

template <class Conversion>
void ConvertInterleaved(const KrImage& source, KrImage& destination, Conversion convert) {
  const float* const from[] = {source.Data(0), source.Data(1), source.Data(2)};
  float* const to[] = {destination.Data(0), destination.Data(1), destination.Data(2)};
  // The destination sets the area, so the source must be at least as large, and both need three
  // planes.
  const IppiSize size = destination.Size();
  int32_t step = 0;
  const auto pixels = Own<float>(ippiMalloc_32f_C3(size.width, size.height, &step), ippiFree);
  ippiCopy_32f_P3C3R(from, source.Step(), pixels.get(), step, size);
  convert(pixels.get(), step, pixels.get(), step, size);
  ippiCopy_32f_C3P3R(pixels.get(), step, to, destination.Step(), size);
}

float Square(float x) { return x * x; }

float Chroma(LabColor color) { return std::sqrt(Square(color.a) + Square(color.b)); }

// CIE 1994 with the constants for graphic arts, weighted by the pixel's own chroma.
float Distance(LabColor pixel, LabColor reference, float referenceChroma,
               LabDistanceFactors factors) {
  constexpr float kChromaWeight = 0.045f, kHueWeight = 0.015f;
  const float chroma = Chroma(pixel), dC = chroma - referenceChroma;
  // Rounding can take this below zero when the hues are the same.
  const float dH2 = (Square(pixel.b - reference.b) + Square(pixel.a - reference.a)) - Square(dC);
  // For a pixel with a 3, b 4 and a reference with a 5, b 0, both chromas are 5, so dC is 0, dH2
  // is 16 + 4 = 20 and dH about 4.47. The hue term is then 4.47 / 1.075, about 4.16.
  const float dH = std::sqrt(dH2 < 0 ? 0 : dH2);
  return std::sqrt(Square((pixel.lightness - reference.lightness) * factors.lightnessFactor) +
                   Square(dC / (kChromaWeight * chroma + 1) * factors.chromaFactor) +
                   Square(dH / (kHueWeight * chroma + 1) * factors.hueFactor));
}

}  // namespace

void KrImage::ConvertRGBToLab() { ConvertRGBToLab(*this); }

void KrImage::ConvertRGBToLab(const KrImage& source) {
  AllocateIfEmpty(source);
  ConvertInterleaved(source, *this, ippiRGBToLab_32f_C3R);
}

void KrImage::ConvertLabToRGB() { ConvertLabToRGB(*this); }

void KrImage::ConvertLabToRGB(const KrImage& source) {
  AllocateIfEmpty(source);
  ConvertInterleaved(source, *this, ippiLabToRGB_32f_C3R);
}

void KrImage::LabColorDistance(const LabColor* reference, const LabDistanceFactors* factors) {
  KrImage distances;
  distances.LabColorDistance(*this, reference, factors);
  Swap(distances);
}

void KrImage::LabColorDistance(const KrImage& source, const LabColor* reference,
                               const LabDistanceFactors* factors) {
  AllocateIfEmpty(source.Size(), 1);
  // The reference is the same for the whole image, so its chroma is computed once, outside the
  // loops.
  const float referenceChroma = Chroma(*reference);
  for (int32_t y = 0; y < height; ++y) {
    const float *l = source.Row(0, y), *a = source.Row(1, y), *b = source.Row(2, y);
    float* out = Row(0, y);
    for (int32_t x = 0; x < width; ++x) {
      out[x] = Distance({l[x], a[x], b[x]}, *reference, referenceChroma, *factors);
    }
  }
}

}  // namespace graylith
