/*
 * Carries one run from the host's input into an image, through the pipeline and out to the host's
 * output; the order matters, as each stage works on what the last one left in the image.
 */
#include "plugin/filter_job.h"

#include <algorithm>

#include "engine/gray_pipeline.h"
#include "platform/imaging/imaging.h"
#include "plugin/transport.h"

namespace graylith {

void FilterJob::Run(const JobOptions& options) const {
  ippInit();
  // With a planeCount of 4 the image gets 3 planes, while Pre and Post still see the 4 through
  // this.
  KrImage image(width, height, std::min(planeCount, 3));
  Pre(&image, this);
  const GrayPipeline pipeline{
      .image = &image,
      .operation = options.operation,
      .conversion = options.conversion,
      .curveAfterGamma = options.curveAfterGamma,
      .gamma = options.gamma,
      .radius1 = options.radius1,
      .amount1 = options.amount1,
      .radius2 = options.radius2,
      .amount2 = options.amount2,
      .tint1 = {options.tint1[0], options.tint1[1], options.tint1[2]},
      .tint2 = {options.tint2[0], options.tint2[1], options.tint2[2]},
  };
  pipeline.Run();
  Post(&image, &image, /*strength=*/0, /*fromYCbCr=*/false, this, /*blendWithSource=*/false);
}

}  // namespace graylith
