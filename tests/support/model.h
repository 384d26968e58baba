// Slow, obvious, double-precision versions of the filters and of the whole pipeline.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace graylith::model {

// One plane. Reading beyond an edge gives the edge pixel.
struct Plane {
  // Pixels are numbered from 0, with x across and y down.
  Plane(int width, int height, const std::function<double(int x, int y)>& pixel);

  // Clamping x and y separately keeps a reading in its own row: with a width of 4, x = -2 gives
  // column 0 and x = 9 gives column 3. The plane needs at least one pixel, since clamp has no
  // meaning when its upper bound is below the lower.
  double operator()(int x, int y) const {
    return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
  }
  Plane Inset(int margin) const;

  int width, height;
  // Row by row: pixel (x, y) is at y * width + x.
  std::vector<double> pixels;
};

// The first plane sets the size of the result. A smaller one among the others raises no error, as
// its edge pixels are repeated.
template <class Formula, class... Planes>
Plane Map(Formula formula, const Plane& first, const Planes&... others) {
  return {first.width, first.height,
          [&](int x, int y) { return formula(first(x, y), others(x, y)...); }};
}

double Overlay(double base, double blend);
double Lightness(double red, double green, double blue);

Plane Convolve(const Plane& in, const std::vector<double>& taps);
Plane Box(const Plane& in, int radius);
Plane Gaussian(const Plane& in, float sigma, int truncate);
Plane Resize(const Plane& in, int width, int height);
Plane Blur(const Plane& in, float sigma);
Plane Maximum(const Plane& in, int radius);
Plane Minimum(const Plane& in, int radius);
Plane LevelsPass(const Plane& in, int radius, bool withDetail);

using Rgb = std::array<Plane, 3>;

struct Options {
  int operation = 1, conversion = 1;
  bool curveAfterGamma = true;
  float gamma = 1;
  float radius1 = 10, amount1 = 75, radius2 = 0, amount2 = 75;
  std::array<float, 3> tint1{2.f / 3, 2.f / 3, 2.f / 3}, tint2{1, 1, 1};
  // Borrowed, so the array must outlive the use of these options.
  const int* partners = nullptr;  // for conversion 7
};

Rgb Pipeline(const Rgb& in, const Options& options);

}  // namespace graylith::model
