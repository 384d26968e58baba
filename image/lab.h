#pragma once

namespace graylith {

struct LabColor {
  float lightness, a, b;
};

// Each multiplies its term of a colour distance before that is squared. CIE 1994 has 1 for all.
struct LabDistanceFactors {
  float hueFactor, chromaFactor, lightnessFactor;
};

}  // namespace graylith
