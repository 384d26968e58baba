#pragma once

#include <cstdint>

namespace graylith {

enum SampleDepth : int32_t { Depth8u = 0, Depth16u = 1, Depth32f = 2 };

// The settings, in the form the pipeline takes.
struct JobOptions {
  int32_t operation;
  int32_t conversion;
  uint8_t curveAfterGamma;  // 0 or 1
  float gamma;
  float radius1, amount1;
  float radius2, amount2;
  float tint1[3], tint2[3];
};

// The host's two buffers of interleaved samples, for one run.
struct FilterJob {
  const void* inputData;
  void* outputData;
  int32_t planeCount;
  int32_t inputRowBytes;
  int32_t outputRowBytes;
  int32_t width;
  int32_t height;
  SampleDepth depthCode;

  // Input to image, through the pipeline, image to output. Throws what GrayPipeline::Run throws.
  void Run(const JobOptions& options) const;
};

}  // namespace graylith
