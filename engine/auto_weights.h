// Grey weights chosen for the picture: those under which pairs of pixels differ in grey most nearly
// as they differ in colour.
#pragma once

#include <cstdint>

#include "engine/kernels/kernels.h"
#include "image/kr_image.h"

namespace graylith {

// Searches a thumbnail of the document, then converts the whole of it.
void ConvertWithAutoWeights(KrImage& gray, const KrImage& document);

// The planes and the partner table have width × height entries, without gaps. Of equally good
// candidates the first wins, and it also wins when none is any good.
void SearchGrayWeights(GrayWeights* result, const float* plane0, const float* plane1,
                       const float* plane2, int32_t width, int32_t height, const int32_t* partners);

}  // namespace graylith
