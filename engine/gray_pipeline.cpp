/*
 * Turns a three-plane image into a grey or toned one, in place. Run derives a separate grey plane
 * from the image, applies the gamma, and lets the chosen operation finish it. The image is read
 * only while the grey is made and written only by the last step of an operation, so whatever
 * throws before that leaves it unchanged. Keep that order when adding steps.
 */
#include "engine/gray_pipeline.h"

#include <limits>
#include <stdexcept>

#include "engine/auto_weights.h"
#include "engine/kernels/kernels.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

constexpr float kPercent = 0.01f;

KrImage MakeGray(const KrImage& document, int32_t conversion) {
  KrImage gray;
  switch (conversion) {
    case GrayLightness:
      gray.ExtractLChannel(document);
      break;
    case GrayMix3070:
      gray.ConvertColorToGray(document, 0.3f, 0.7f, 0);
      break;
    case GrayMix5050:
      gray.ConvertColorToGray(document, 0.5f, 0.5f, 0);
      break;
    case GrayChannel0:
    case GrayChannel1:
    case GrayChannel2:
      // The channel conversions are numbered in a row, so GrayChannel1 gives 5 − 4 = 1.
      gray.CopyFrom(document.Channel(conversion - GrayChannel0));
      break;
    case GrayAutoWeights:
      ConvertWithAutoWeights(gray, document);
      break;
    default:
      throw std::invalid_argument("unknown grey conversion");
  }
  return gray;
}

// A colour out of gamut can have a negative grey, whose power is a NaN that the local contrast
// would spread. It counts as black; so does -0, hence the least positive float as the threshold.
void ApplyGamma(KrImage& gray, float gamma) {
  if (gamma == 1) return;
  using Limits = std::numeric_limits<float>;
  // Nothing exceeds infinity, so the upper half of the call changes nothing: a grey of -0.02
  // becomes 0, while 1.3 stays 1.3.
  gray.ThresholdLTValGTVal(Limits::denorm_min(), 0, Limits::infinity(), Limits::infinity());
  gray.Pow(gamma);
}

void ApplyCurve(KrImage& gray) {
  ApplyCurveCompSseKr(gray.Data(), gray.Data(), gray.Height(), gray.Width(), gray.Stride());
}

void TintStyle(KrImage& color, const KrImage& gray, const float tint1[3], const float tint2[3]) {
  ApplyTintStyleSseKr(color.Data(0), color.Data(1), color.Data(2), gray.Data(), gray.Height(),
                      gray.Width(), gray.Stride(), tint1, tint2);
}

void MergeTint(KrImage& color, const KrImage& luma, const KrImage& tint) {
  MergeTintImageSseKr(color.Data(0), color.Data(1), color.Data(2), luma.Data(), tint.Data(0),
                      tint.Data(1), tint.Data(2), luma.Height(), luma.Width(), luma.Stride());
}

void CopyToEachPlane(KrImage& color, const KrImage& gray) {
  for (int32_t i = 0; i < 3; ++i) color.Channel(i).CopyFrom(gray);
}

}  // namespace

void GrayPipeline::Run() const {
  if (image->PlaneCount() != 3) throw std::invalid_argument("the pipeline needs three planes");
  ippInit();
  const float weight1 = amount1 * kPercent, weight2 = amount2 * kPercent;

  KrImage gray = MakeGray(*image, conversion);
  // Tested after MakeGray, so an unknown conversion throws even when the operation is unknown too.
  // Past this line the operation is one of the four cases below, which is why the switch has no
  // default.
  if (operation < OpTintMerge || operation > OpTintStyle) return;
  ApplyGamma(gray, gamma);

  switch (static_cast<PipelineOperation>(operation)) {
    case OpTintMerge: {
      KrImage work;
      work.LocalContrast(gray, radius1, weight1, radius2, weight2);
      KrImage tint(gray.Size(), 3);
      // The toning must read work before ApplyCurve overwrites it: the chroma comes from the tones
      // before the curve, the luma from those after it.
      TintStyle(tint, work, tint1, tint2);
      ApplyCurve(work);
      MergeTint(*image, work, tint);
      break;
    }
    case OpGrayGamma:
      // The flag counts only when it is exactly 1; a value of 2 leaves the curve out.
      if (curveAfterGamma == 1 && gamma != 1) ApplyCurve(gray);
      CopyToEachPlane(*image, gray);
      break;
    case OpGrayContrast:
      gray.LocalContrast(gray, radius1, weight1, radius2, weight2);
      ApplyCurve(gray);
      CopyToEachPlane(*image, gray);
      break;
    case OpTintStyle:
      gray.LocalContrast(gray, radius1, weight1, radius2, weight2);
      TintStyle(*image, gray, tint1, tint2);
      break;
  }
}

}  // namespace graylith
