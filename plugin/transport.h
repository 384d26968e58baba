// Pixels between a job's interleaved buffers and an image of its size. Channel k is plane k.
//
// Everything here throws std::invalid_argument for an unknown depth or for other than one or three
// planes, and NO_MEMORY_ERROR for want of a temporary; both before anything is written.
#pragma once

#include <memory>

#include "image/kr_image.h"
#include "plugin/filter_job.h"

namespace graylith {

// For ColorTwist. Chroma is centred on 0.
inline constexpr float RgbToYCbCrMatrix[3][4] = {
    {0.299f, 0.587f, 0.114f, 0}, {-0.169f, -0.331f, 0.5f, 0}, {0.5f, -0.419f, -0.081f, 0}};
inline constexpr float YCbCrToRgbMatrix[3][4] = {
    {1, -0.0009f, 1.4017f, 0}, {1, -0.3437f, -0.7142f, 0}, {1, 1.7722f, 0.001f, 0}};

// Fills the image from the input, scaled so that white is 1.
void Pre(KrImage* image, const FilterJob* job);

// Pre, band after band. With toYCbCr it also fills `dest` with the image's YCbCr form.
// toYCbCr needs three planes in both images.
void PreSerial(KrImage* dest, KrImage* image, bool toYCbCr, const FilterJob* job);

// Writes the image to the output, scaled back, truncated and saturated. With blendWithSource and a
// strength below 1, writes strength clamp(image) + (1 - strength) source. Uses up both images.
// fromYCbCr needs an image of three planes.
void Post(KrImage* image, KrImage* source, float strength, bool fromYCbCr, const FilterJob* job,
          bool blendWithSource);

// The whole input in one piece, unscaled: the counterpart of KrImage::ExportJobOutput.
std::unique_ptr<KrImage> ImportJobInput(const FilterJob* job);

}  // namespace graylith
