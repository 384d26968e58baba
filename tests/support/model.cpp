/*
 * Computes in double precision, with plain loops, what the image filters should give. Functions
 * take planes and return new ones, so they combine freely: Convolve serves Box and Gaussian, Blur
 * adds Resize, and LevelsPass builds on Blur, Maximum and Minimum. Pipeline runs the whole chain
 * from colour to grey, gamma, two contrast passes and the finished channels. Windows and
 * interpolation read beyond a plane's edges and leave the answer there to Plane itself.
 */
#include "tests/support/model.h"

#include <cmath>
#include <numeric>

namespace graylith::model {
namespace {

// Folds a square window: along the rows, then down the columns. fold(so far, pixel, offset)
template <class Fold>
Plane Separably(const Plane& in, int radius, double start, Fold fold) {
  // The second pass folds the results of the first, so a window costs 2 * (2 * radius + 1) steps a
  // pixel instead of their square. This holds only for folds that split by axis, such as sums with
  // product weights or a maximum, and `start` must not affect them.
  const auto pass = [&](const Plane& from, int dx, int dy) {
    return Plane(in.width, in.height, [&](int x, int y) {
      double value = start;
      for (int k = -radius; k <= radius; ++k) value = fold(value, from(x + k * dx, y + k * dy), k);
      return value;
    });
  };
  return pass(pass(in, 1, 0), 0, 1);
}

Plane Weighted(const Rgb& in, double w0, double w1, double w2) {
  return Map([=](double r, double g, double b) { return w0 * r + w1 * g + w2 * b; }, in[0], in[1],
             in[2]);
}

// Searches for the grey weights that best keep the colour differences between paired thumbnail
// pixels. `partners` needs 9216 entries, each an index below 9216.
Plane AutoWeighted(const Rgb& in, const int* partners) {
  const Rgb thumbnail{Resize(in[0], 96, 96), Resize(in[1], 96, 96), Resize(in[2], 96, 96)};
  std::vector<std::array<double, 4>> pairs;  // three differences and their mean magnitude
  double largest = 0;
  for (int i = 0; i < 96 * 96; ++i) {
    std::array<double, 4> pair{};
    for (int k = 0; k < 3; ++k) {
      pair[k] = thumbnail[k].pixels[i] - thumbnail[k].pixels[partners[i]];
      pair[3] += std::abs(pair[k]) / 3;
    }
    if (pair[3] >= 10 / 255.0) pairs.push_back(pair);
    largest = std::max(largest, pair[3]);
  }
  std::array<double, 4> best{INFINITY};  // the cost, then the weights
  for (int a = 0; a <= 20; ++a) {
    // Weights go in twentieths and add up to 1, which makes 231 candidates.
    for (int b = 0; a + b <= 20; ++b) {
      std::array<double, 4> w{0, a / 20.0, b / 20.0, (20 - a - b) / 20.0};
      for (const auto& d : pairs) {
        // The grey difference should match the pair's magnitude relative to the largest.
        // Differences of 0.2, 0.4 and 0 have the mean 0.2; if the largest is 0.5 the target is
        // 0.4, which pure green meets at no cost.
        w[0] += std::abs(std::abs(w[1] * d[0] + w[2] * d[1] + w[3] * d[2]) - d[3] / largest);
      }
      // Arrays compare element by element, so on equal cost the smaller red weight wins, then the
      // smaller green. If no pair was kept, all costs are 0 and blue alone is used.
      best = std::min(best, w);
    }
  }
  return Weighted(in, best[1], best[2], best[3]);
}

Plane Gray(const Rgb& in, const Options& options) {
  if (options.conversion == 1) return Map(Lightness, in[0], in[1], in[2]);
  if (options.conversion == 2) return Weighted(in, 0.3, 0.7, 0);
  if (options.conversion == 3) return Weighted(in, 0.5, 0.5, 0);
  if (options.conversion == 7) return AutoWeighted(in, options.partners);
  // 4, 5 and 6 pick red, green and blue. Other values throw, since at() checks the index.
  return in.at(options.conversion - 4);
}

Plane Contrast(const Plane& in, float radius, double percent) {
  // Written this way round so that a NaN radius also leaves the plane as it is.
  if (!(radius > 0)) return in;
  return Map([=](double before, double after) { return std::lerp(before, after, percent / 100); },
             in, LevelsPass(in, static_cast<int>(radius), true));
}

using Color = std::array<double, 3>;

// Adding a grey to a colour changes its luma and not its chroma.
double Luma(const Color& c) { return c[0] / 4 + c[1] / 2 + c[2] / 4; }

// Keeps 0 and 1 in place, as 173 + 82 = 255, and darkens between them: 0.5 gives 107 / 255, about
// 0.42.
double Curve(double x) { return (173 * x + 82 * x * x) / 255; }

Color Toned(double x, const Options& options) {
  const Color tint2{options.tint2[0], options.tint2[1], options.tint2[2]};
  Color tone, out;
  // A tint of 0 gives the square and 1 gives x itself, so 0.5 at half tint becomes 0.375. All
  // three channels must be done before the next loop takes their luma.
  for (int k = 0; k < 3; ++k) tone[k] = std::lerp(x * x, x, double{options.tint1[k]});
  for (int k = 0; k < 3; ++k) {
    // The second tint is shifted by a grey to the tone's luma, then mixed in by half the tone: not
    // at all in black, by half in white.
    out[k] = std::lerp(tone[k], Luma(tone) + tint2[k] - Luma(tint2), tone[k] / 2);
  }
  return out;
}

double Finished(double x, int channel, const Options& options) {
  const Color toned = Toned(x, options);
  // The curve sets the brightness and only half of the toned chroma is added, so a neutral tone
  // leaves the bare curve.
  if (options.operation == 1) return Curve(x) + (toned[channel] - Luma(toned)) / 2;
  if (options.operation == 2) return options.curveAfterGamma && options.gamma != 1 ? Curve(x) : x;
  return options.operation == 3 ? Curve(x) : toned[channel];
}

}  // namespace

Plane::Plane(int width, int height, const std::function<double(int, int)>& pixel)
    : width(width), height(height) {
  for (int y = 0; y < height; ++y) {
    // Row by row, so pixel (x, y) lies at y * width + x, the order that comparisons and partner
    // indices rely on.
    for (int x = 0; x < width; ++x) pixels.push_back(pixel(x, y));
  }
}

Plane Plane::Inset(int margin) const {
  return {width - 2 * margin, height - 2 * margin,
          [&](int x, int y) { return (*this)(x + margin, y + margin); }};
}

double Overlay(double base, double blend) {
  // A blend of 0.5 returns the base on both branches, which LevelsPass uses as its neutral value.
  return base < 0.5 ? 2 * base * blend : 1 - 2 * (1 - base) * (1 - blend);
}

double Lightness(double red, double green, double blue) {
  const auto linear = [](double v) {
    return v < 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double y = 0.2225045 * linear(red) + 0.7168786 * linear(green) + 0.0606169 * linear(blue);
  // The weights above add up to 1, so white gives 1.16 - 0.16 = 1. The two branches meet at about
  // 0.08.
  return y > 0.008856 ? 1.16 * std::cbrt(y) - 0.16 : 9.033 * y;
}

Plane Convolve(const Plane& in, const std::vector<double>& taps) {
  const int radius = static_cast<int>(taps.size() / 2);
  return Separably(in, radius, 0,
                   [&](double sum, double v, int k) { return sum + taps[radius - k] * v; });
}

Plane Box(const Plane& in, int radius) {
  return Convolve(in, std::vector(2 * radius + 1, 1.0 / (2 * radius + 1)));
}

Plane Gaussian(const Plane& in, float sigma, int truncate) {
  // The product is rounded to float before the ceiling, since a double product could fall on the
  // other side of a whole number and change the radius. Sigma 2.1 truncated at 4 gives 8.4, so
  // radius 9 and 19 taps.
  const int radius = static_cast<int>(std::ceil(static_cast<float>(truncate) * sigma));
  std::vector<double> taps;
  for (int k = -radius; k <= radius; ++k) taps.push_back(std::exp(-0.5 * k * k / sigma / sigma));
  const double sum = std::accumulate(taps.begin(), taps.end(), 0.0);
  for (double& tap : taps) tap /= sum;
  return Convolve(in, taps);
}

Plane Resize(const Plane& in, int width, int height) {
  return {width, height, [&](int x, int y) {
            // Maps pixel centres. Halving puts x = 0 at 0.5, midway between two pixels; doubling
            // puts it at -0.25, where floor gives -1 and a plain cast would wrongly give 0.
            const double u = (x + 0.5) * in.width / width - 0.5,
                         v = (y + 0.5) * in.height / height - 0.5;
            const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
            return std::lerp(std::lerp(in(i, j), in(i + 1, j), u - i),
                             std::lerp(in(i, j + 1), in(i + 1, j + 1), u - i), v - j);
          }};
}

Plane Blur(const Plane& in, float sigma) {
  int factor = 1;
  // Sigma 20 on 3000 x 2100 is halved three times, to 2.5 at factor 8, and the blur runs on 375 x
  // 262.
  while (sigma > 4 && std::min(in.width, in.height) / factor > 500) {
    sigma /= 2;
    factor *= 2;
  }
  return Resize(Gaussian(Resize(in, in.width / factor, in.height / factor), sigma, 4), in.width,
                in.height);
}

Plane Maximum(const Plane& in, int radius) {
  return Separably(in, radius, -HUGE_VAL,
                   [](double best, double v, int) { return v > best ? v : best; });
}

Plane Minimum(const Plane& in, int radius) {
  return Map(std::negate(), Maximum(Map(std::negate(), in), radius));
}

Plane LevelsPass(const Plane& in, int radius, bool withDetail) {
  const auto r = static_cast<float>(radius);
  const Plane high = Blur(Maximum(in, radius), 0.7f * r), low = Blur(Minimum(in, radius), 0.7f * r);
  const auto pixel = [=](double s, double hi, double lo, double hiBlur, double loBlur) {
    // Stretches the local range: between 0.4 and 0.6, a pixel at 0.6 becomes 0.68 and one at 0.4
    // becomes 0.32. With a range from 0 to 1 the pixel is unchanged.
    const double levelled = (1 - (hi - lo)) * s + (s - lo);
    // Where the envelopes are flat both differences are 0, the inner blend is 0.5 and the levelled
    // value passes through.
    return withDetail ? Overlay(levelled, Overlay(hi - hiBlur + 0.5, lo - loBlur + 0.5)) : levelled;
  };
  return Map(pixel, in, high, low, Blur(high, r), Blur(low, r));
}

Rgb Pipeline(const Rgb& in, const Options& options) {
  Plane gray = Map([&](double x) { return std::pow(x, options.gamma); }, Gray(in, options));
  // Operation 2 goes without contrast, so its tones come straight from the gamma step.
  if (options.operation != 2) {
    gray = Contrast(Contrast(gray, options.radius1, options.amount1), options.radius2,
                    options.amount2);
  }
  const auto channel = [&](int k) {
    return Map([&](double x) { return Finished(x, k, options); }, gray);
  };
  return {channel(0), channel(1), channel(2)};
}

}  // namespace graylith::model
