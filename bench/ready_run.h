#pragma once

#include <stdexcept>

#include "tools/host/stand_in_host.h"

namespace graylith {

// A host with its buffers ready, so that a run costs only what the module does.
class ReadyRun {
 public:
  ReadyRun(int32_t width, int32_t height, int32_t depth, const Settings& settings)
      : document{width, height, 3, depth} {
    // Slopes of colour under grain.
    uint32_t grain = 1;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        for (int32_t k = 0; k < 3; ++k) {
          grain = grain * 1664525 + 1013904223;
          const int32_t slope = std::abs((x * (k + 1) + y * (3 - k)) / 8 % 480 - 240);
          document.Set(x, y, k, (slope + (grain >> 28)) * document.White() / 255);
        }
      }
    }
    host.Open(document);
    host.scripting.Play(settings);
    Start();
    host.advance = [] { return kNoError; };
  }

  void Start() {
    if (host.Call(SelectorStart) != kNoError) throw std::runtime_error("the filter failed");
  }

 private:
  Document document;
  StandInHost host;
};

}  // namespace graylith
