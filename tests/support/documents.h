#pragma once

#include <random>

#include "tests/support/model.h"
#include "tools/host/document.h"

namespace graylith {

// Random samples from black to white, the same at every call.
inline Document NoisyDocument(int32_t width, int32_t height, int32_t planes = 3,
                              int32_t depth = 8) {
  Document document{width, height, planes, depth};
  std::mt19937 random;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      for (int32_t k = 0; k < planes; ++k) {
        document.Set(x, y, k, static_cast<double>(random() % 1001) / 1000 * document.White());
      }
    }
  }
  return document;
}

// Scaled so that white is 1.
inline model::Plane Model(const Document& document, int32_t plane) {
  return {document.width, document.height,
          [&](int x, int y) { return document.Get(x, y, plane) / document.White(); }};
}

}  // namespace graylith
