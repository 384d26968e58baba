/*
 * Carries pixels between a job's buffers and images, whole or strip by strip. WithFormat turns the
 * depth code into a sample type once, and the code under it is compiled for that type.
 * ForEachStrip gives each band a Carrier of its own and calls back for each strip; Pre, PreSerial
 * and Post supply the work, scaling so that white is 1 inside the image. ImportJobInput and
 * ExportJobOutput use one carrier for the whole image and leave the values unscaled.
 */
#include "plugin/transport.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "image/bands.h"
#include "platform/parallel.h"
#include "plugin/sample_converters.h"

namespace graylith {
namespace {

// All that depends on the depth.
template <class Sample>
struct Format {
  Sample* (*allocate)(int32_t, int32_t, int32_t*);
  void (KrImage::*importRows)(TempPlanes, const int32_t*, const Sample*, int32_t);
  void (KrImage::*exportRows)(TempPlanes, const int32_t*, Sample*, int32_t) const;
  // The sample value that becomes 1 in an image. At 16 bits it is 32768, so 16384 becomes 0.5 and
  // samples above 32768 land above 1.
  float white;
};
constexpr Format<uint8_t> kFormat8u{AllocatePlane8u, &KrImage::Import8u, &KrImage::Export8u, 255};
constexpr Format<uint16_t> kFormat16u{AllocatePlane16u, &KrImage::Import16u, &KrImage::Export16u,
                                      32768};
constexpr Format<float> kFormat32f{AllocatePlane32f, &KrImage::Import32f, &KrImage::Export32f, 1};

bool CanTransport(int32_t planes) { return planes == 1 || planes == 3; }

// Calls work(the job's format).
template <class Work>
void WithFormat(const FilterJob& job, int32_t planes, Work work) {
  // Checked before the work is called, so a refused job has allocated and written nothing.
  if (!CanTransport(planes)) throw std::invalid_argument("a job has one plane or three");
  switch (job.depthCode) {
    case Depth8u:
      return work(kFormat8u);
    case Depth16u:
      return work(kFormat16u);
    case Depth32f:
      return work(kFormat32f);
  }
  throw std::invalid_argument("unknown sample depth");
}

// Carries rows between a job's buffers and an image, through temporaries of its own.
template <class Sample>
class Carrier {
 public:
  Carrier(const Format<Sample>& format, const FilterJob& job) : format(format), job(job) {}

  void AllocateTemporaries(IppiSize size) {
    for (int k = 0; k < 3; ++k) {
      // `owned` frees the planes along with the carrier, while `temp` keeps bare pointers for the
      // callbacks. These stay good when the carrier is moved, since the planes themselves stay
      // where they are.
      owned.push_back(Own<Sample>(format.allocate(size.width, size.height, &steps[k]), ippFree));
      temp.planes[k] = owned.back().get();
    }
  }

  void Import(KrImage& rows, int64_t top) const {
    // The 64-bit `top` makes the offset 64-bit too: row 100000 at 30000 bytes a row is 3000000000,
    // beyond an int32_t. With negative row bytes the offset runs backwards from row 0.
    const auto* first = static_cast<const std::byte*>(job.inputData) + top * job.inputRowBytes;
    (rows.*format.importRows)(temp, steps, reinterpret_cast<const Sample*>(first),
                              job.inputRowBytes);
  }

  void Export(const KrImage& rows, int64_t top) const {
    auto* first = static_cast<std::byte*>(job.outputData) + top * job.outputRowBytes;
    (rows.*format.exportRows)(temp, steps, reinterpret_cast<Sample*>(first), job.outputRowBytes);
  }

  void ImportScaled(KrImage& rows, int64_t top) const {
    Import(rows, top);
    if (format.white != 1) rows.DivideBy(format.white);
  }

  // Scales the strip in place, so after the export it holds host values and no longer 0 to 1.
  void ExportScaled(KrImage& rows, int64_t top) const {
    if (format.white != 1) rows.MultiplyBy(format.white);
    Export(rows, top);
  }

 private:
  // Both are references and must outlive the carrier: the formats are constants of this file, and
  // the job belongs to the caller.
  const Format<Sample>& format;
  const FilterJob& job;
  std::vector<Owned<Sample>> owned;
  TempPlanes temp{};
  int32_t steps[3] = {};
};

enum class Bands { InParallel, InTurn };

// Calls work(carrier, strip of image, strip of other, top row) for every strip.
template <class Work>
void ForEachStrip(KrImage& image, KrImage& other, const FilterJob& job, Bands order, Work work) {
  WithFormat(job, image.PlaneCount(), [&]<class Sample>(const Format<Sample>& format) {
    const BandPlan plan(image, other);
    // Every band's temporaries first: memory must not run out with the picture half written.
    std::vector<Carrier<Sample>> carriers;
    for (int32_t band = 0; band < plan.BandCount(); ++band) {
      carriers.emplace_back(format, job).AllocateTemporaries({image.Width(), BandPlan::kStripRows});
    }
    // A band uses only its own carrier, so bands running at once never share temporaries.
    const auto walk = [&](int32_t band) {
      plan.WalkBand(band, [&](KrImage& strip, KrImage& otherStrip, int32_t top) {
        work(carriers[band], strip, otherStrip, top);
      });
    };
    if (order == Bands::InParallel) return ParallelFor(plan.BandCount(), walk);
    for (int32_t band = 0; band < plan.BandCount(); ++band) walk(band);
  });
}

// Calls work(a carrier that takes the whole image at once).
template <class Work>
void InOnePiece(IppiSize size, int32_t planes, const FilterJob& job, Work work) {
  WithFormat(job, planes, [&](const auto& format) {
    Carrier carrier(format, job);
    // Only three planes of 8 or 16 bits pass through temporaries. Otherwise the planes stay null,
    // which the import and export functions allow for, and a full-size allocation is saved.
    if (planes == 3 && job.depthCode != Depth32f) carrier.AllocateTemporaries(size);
    work(carrier);
  });
}

}  // namespace

void Pre(KrImage* image, const FilterJob* job) {
  // The plan wants two images, so the same one is given twice and the second strip is ignored.
  ForEachStrip(*image, *image, *job, Bands::InParallel,
               [](const auto& carrier, KrImage& strip, KrImage&, int32_t top) {
                 carrier.ImportScaled(strip, top);
               });
}

void PreSerial(KrImage* dest, KrImage* image, bool toYCbCr, const FilterJob* job) {
  const auto read = [=](const auto& carrier, KrImage& strip, KrImage& destStrip, int32_t top) {
    carrier.ImportScaled(strip, top);
    // Has to follow the import, which fills the strip it reads. White, (1, 1, 1), gives Y = 0.299
    // + 0.587 + 0.114 = 1 and both chroma sums 0.
    if (toYCbCr) destStrip.ColorTwist(strip, RgbToYCbCrMatrix);
  };
  ForEachStrip(*image, *dest, *job, Bands::InTurn, read);
}

void Post(KrImage* image, KrImage* source, float strength, bool fromYCbCr, const FilterJob* job,
          bool blendWithSource) {
  const auto write = [=](const auto& carrier, KrImage& strip, KrImage& sourceStrip, int32_t top) {
    // Comes before the blend, because the source is mixed in as RGB.
    if (fromYCbCr) strip.ColorTwist(YCbCrToRgbMatrix);
    // At a strength of 1 or more the source is left alone, and values above white are met only by
    // the export.
    if (blendWithSource && strength < 1) {
      // Clamped before weighting, or overshoot would leak into the mix: at strength 0.5, an image
      // value of 1.4 over a source of 0.2 gives 0.5 + 0.1 = 0.6, not 0.8.
      strip.ClampTo(1);
      strip.MultiplyBy(strength);
      sourceStrip.MultiplyBy(1 - strength);
      strip.Add(sourceStrip);
    }
    carrier.ExportScaled(strip, top);
  };
  ForEachStrip(*image, *source, *job, Bands::InParallel, write);
}

std::unique_ptr<KrImage> ImportJobInput(const FilterJob* job) {
  const IppiSize size{job->width, job->height};
  std::unique_ptr<KrImage> image;
  InOnePiece(size, job->planeCount, *job, [&](const auto& carrier) {
    // Made inside the callback, so planes and depth have been accepted and the temporaries
    // obtained before the image takes its memory.
    image = std::make_unique<KrImage>(size, job->planeCount);
    carrier.Import(*image, 0);
  });
  return image;
}

void KrImage::ExportJobOutput(const FilterJob* job) const {
  // Leaves quietly where WithFormat would throw. The count is the image's and not the job's, so an
  // image of one plane writes one sample per pixel.
  if (!CanTransport(planeCount)) return;
  InOnePiece(Size(), planeCount, *job, [&](const auto& carrier) { carrier.Export(*this, 0); });
}

}  // namespace graylith
