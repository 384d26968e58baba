#pragma once

#include <cstdint>

#include "image/kr_image.h"

namespace graylith {

// How the grey image is made from red, green and blue.
enum GrayConversion : int32_t {
  GrayLightness = 1,  // CIE L*
  GrayMix3070 = 2,    // 30 % red, 70 % green
  GrayMix5050 = 3,    // red and green alike
  GrayChannel0 = 4,
  GrayChannel1 = 5,
  GrayChannel2 = 6,
  GrayAutoWeights = 7,
};

// What is done with the grey image after its gamma.
enum PipelineOperation : int32_t {
  OpTintMerge = 1,     // local contrast and tone curve, with half the colour of the toning
  OpGrayGamma = 2,     // the tone curve, if asked for and the gamma is not 1
  OpGrayContrast = 3,  // local contrast, tone curve
  OpTintStyle = 4,     // local contrast, toning
};

// One run of the black-and-white conversion. No stage clamps, except that a gamma other than 1
// takes a negative grey as 0.
struct GrayPipeline {
  KrImage* image;  // borrowed
  int32_t operation;
  int32_t conversion;
  uint8_t curveAfterGamma;
  float gamma;
  float radius1, amount1;  // pixels, percent
  float radius2, amount2;
  float tint1[3], tint2[3];

  // Rewrites the image in place; an unknown operation leaves it as it is. Throws, with the image
  // unchanged: std::invalid_argument for an unknown conversion, an image without three planes or an
  // absurd radius; IppStatus for a radius between 0 and 1; NO_MEMORY_ERROR or std::bad_alloc.
  void Run() const;
};

}  // namespace graylith
