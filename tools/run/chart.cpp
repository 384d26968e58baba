#include "tools/run/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace graylith {
namespace {

using Color = std::array<double, 3>;

constexpr int32_t kWidth = 720, kHeight = 480;
constexpr double kTurn = 2 * std::numbers::pi;

// `swing` is how far the channels stray from the grey.
Color Hue(double turns, double gray, double swing) {
  const auto channel = [=](double phase) {
    return gray + swing * std::cos(kTurn * (turns - phase));
  };
  return {channel(0), channel(1.0 / 3), channel(2.0 / 3)};
}

// Each of these fills a panel, in which u and v run from 0 to 1.

Color Sweep(double u, double v) {
  const double gray = 0.9 - 0.8 * v;
  return Hue(u, gray, std::min(gray, 1 - gray));
}

Color Patches(double u, double v) {
  const double step = std::floor(12 * u);
  return v < 0.6 ? Hue(step / 12, 0.5, 0.4) : Hue(0, step / 11, 0);
}

// Faint rings that crowd together outwards.
Color Rings(double u, double v) {
  const double squaredRadius = std::pow(2 * u - 1, 2) + std::pow(v - 0.5, 2);
  return Hue(0.08, 0.55 + 0.1 * std::cos(kTurn * 16 * squaredRadius), 0.15);
}

// Waves of many sizes and directions, like the relief of a map.
Color Relief(double u, double v) {
  double height = 0;
  for (int wave = 0; wave < 24; ++wave) {
    const double frequency = std::pow(1.17, wave), angle = 2.4 * wave;
    height += std::sin(kTurn * frequency * (2 * u * std::cos(angle) + v * std::sin(angle)) + wave) /
              std::sqrt(frequency);
  }
  return Hue(0.45 - 0.06 * height, 0.45 + 0.06 * height, 0.18);
}

Color ChartAt(double u, double v) {
  if (v < 0.35) return Sweep(u, v / 0.35);
  if (v < 0.6) return Patches(u, (v - 0.35) / 0.25);
  return u < 0.5 ? Rings(2 * u, (v - 0.6) / 0.4) : Relief(2 * u - 1, (v - 0.6) / 0.4);
}

}  // namespace

Document DrawChart() {
  Document chart{kWidth, kHeight};
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const Color color = ChartAt((x + 0.5) / kWidth, (y + 0.5) / kHeight);
      for (int k = 0; k < 3; ++k) {
        chart.Set(x, y, k, std::round(std::clamp(color[k], 0.0, 1.0) * chart.White()));
      }
    }
  }
  return chart;
}

}  // namespace graylith
