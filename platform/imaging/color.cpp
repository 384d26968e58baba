/*
 * Converts colours between RGB and Lab in interleaved pixels, and applies a 3 by 4 matrix to
 * planar ones. RGB goes through Decode to linear light, through a matrix to XYZ, and through
 * Compress to Lab; LabToRgb undoes these steps in reverse order. MapColors runs either conversion
 * over a plane in double precision and narrows to float only on output. The matrices and white
 * point are fixed at compile time, and rows are shared out by RowSplit.
 */
#include <array>
#include <cmath>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {
namespace {

using Color = std::array<double, 3>;
using Matrix = std::array<Color, 3>;

constexpr Color Multiply(const Matrix& m, const Color& c) {
  Color product{};
  for (int k = 0; k < 3; ++k) product[k] = m[k][0] * c[0] + m[k][1] * c[1] + m[k][2] * c[2];
  return product;
}

// Divides the transposed cofactors by the determinant, so m must not be singular.
constexpr Matrix Inverse(const Matrix& m) {
  const auto cofactor = [&](int i, int j) {
    // Taking the next two rows and columns cyclically puts the cofactor's sign into the order of
    // the products, so no alternating factor is needed.
    const Color &u = m[(i + 1) % 3], &v = m[(i + 2) % 3];
    return u[(j + 1) % 3] * v[(j + 2) % 3] - u[(j + 2) % 3] * v[(j + 1) % 3];
  };
  // The first row of m times its own cofactors is the determinant; the other two products are not
  // used.
  const double determinant = Multiply(m, {cofactor(0, 0), cofactor(0, 1), cofactor(0, 2)})[0];
  Matrix inverse{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) inverse[j][i] = cofactor(i, j) / determinant;
  }
  return inverse;
}

constexpr Matrix kRgbToXyz = {{{0.4360747, 0.3850649, 0.1430804},
                               {0.2225045, 0.7168786, 0.0606169},
                               {0.0139322, 0.0971045, 0.7141733}}};
constexpr Matrix kXyzToRgb = Inverse(kRgbToXyz);
// The XYZ of RGB (1, 1, 1), which is the row sums of the matrix. Dividing by it makes white come
// out as L 100 with a and b at zero, up to rounding.
constexpr Color kWhite = Multiply(kRgbToXyz, {1, 1, 1});

// The sRGB curve. Below its knee it is a line, which also carries negative values.
constexpr double kSrgbKnee = 0.04045, kSrgbSlope = 12.92, kSrgbOffset = 0.055, kSrgbExponent = 2.4;

double Decode(double v) {
  if (v <= kSrgbKnee) return v / kSrgbSlope;
  return std::pow((v + kSrgbOffset) / (1 + kSrgbOffset), kSrgbExponent);
}

// The knee is tested on the encoded side, to match Decode. Negative values stay on the line and
// never reach pow, which would give NaN for them.
double Encode(double v) {
  if (v * kSrgbSlope <= kSrgbKnee) return v * kSrgbSlope;
  return (1 + kSrgbOffset) * std::pow(v, 1 / kSrgbExponent) - kSrgbOffset;
}

// CIE's cube root with a linear toe, and its inverse.
constexpr double kToeEnd = 6.0 / 29, kToeOffset = 4.0 / 29, kToeSlope = 3 * kToeEnd * kToeEnd;

// The two branches meet at t = (6/29)^3: the cube root gives 6/29, and the line gives 2/29 + 4/29.
double Compress(double t) {
  return t > kToeEnd * kToeEnd * kToeEnd ? std::cbrt(t) : t / kToeSlope + kToeOffset;
}

double Expand(double f) { return f > kToeEnd ? f * f * f : (f - kToeOffset) * kToeSlope; }

Color RgbToLab(const Color& rgb) {
  Color f = Multiply(kRgbToXyz, {Decode(rgb[0]), Decode(rgb[1]), Decode(rgb[2])});
  for (int k = 0; k < 3; ++k) f[k] = Compress(f[k] / kWhite[k]);
  return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Color LabToRgb(const Color& lab) {
  const double fy = (lab[0] + 16) / 116;
  Color xyz = {fy + lab[1] / 500, fy, fy - lab[2] / 200};
  for (int k = 0; k < 3; ++k) xyz[k] = Expand(xyz[k]) * kWhite[k];
  const Color linear = Multiply(kXyzToRgb, xyz);
  return {Encode(linear[0]), Encode(linear[1]), Encode(linear[2])};
}

IppStatus MapColors(IppiSize size, Color (*convert)(const Color&), Plane<float> dst,
                    Plane<const float> src) {
  if (const IppStatus refusal = Check(size, src.origin, dst.origin)) return refusal;
  constexpr double kPixelCost = 200;
  RowSplit(size, kPixelCost).ForEachRow([&](int32_t y) {
    const float* in = src.Row(y);
    float* out = dst.Row(y);
    for (int32_t x = 0; x < size.width; ++x, in += 3, out += 3) {
      // All three channels are read before one is written, so src and dst may be the same plane
      // with the same step.
      const Color converted = convert({in[0], in[1], in[2]});
      for (int k = 0; k < 3; ++k) out[k] = static_cast<float>(converted[k]);
    }
  });
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiColorTwist_32f_P3R(const float* const src[3], int32_t srcStep, float* const dst[3],
                                 int32_t dstStep, IppiSize size, const float matrix[3][4]) {
  // The pointer arrays themselves must be tested first, because the arguments of the next check
  // read their elements.
  if (!src || !dst) return ippStsNullPtrErr;
  if (const IppStatus refusal =
          Check(size, src[0], src[1], src[2], dst[0], dst[1], dst[2], matrix)) {
    return refusal;
  }
  RowSplit(size).ForEachRow([&](int32_t y) {
    const auto in = RowsOf(src, srcStep, y);
    const auto out = RowsOf(dst, dstStep, y);
#pragma GCC ivdep
    for (int32_t x = 0; x < size.width; ++x) {
      const float p0 = in[0][x], p1 = in[1][x], p2 = in[2][x];
      for (int k = 0; k < 3; ++k) {
        // The fourth column is a constant added to the channel.
        out[k][x] = matrix[k][0] * p0 + matrix[k][1] * p1 + matrix[k][2] * p2 + matrix[k][3];
      }
    }
  });
  return ippStsNoErr;
}

IppStatus ippiRGBToLab_32f_C3R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                               IppiSize size) {
  return MapColors(size, RgbToLab, {dst, dstStep}, {src, srcStep});
}

IppStatus ippiLabToRGB_32f_C3R(const float* src, int32_t srcStep, float* dst, int32_t dstStep,
                               IppiSize size) {
  return MapColors(size, LabToRgb, {dst, dstStep}, {src, srcStep});
}

}  // namespace graylith
