// The third-order recursion of Young and van Vliet, with the end conditions of Triggs and Sdika.
#include <array>
#include <cmath>
#include <stdexcept>

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

constexpr int32_t kOrder = 3;

// y[n] = x[n] + a1 y[n - 1] + a2 y[n - 2] + a3 y[n - 3]
struct Feedback {
  double a1, a2, a3;

  std::array<double, 8> Taps(double gain) const { return {gain, 0, 0, 0, 1, -a1, -a2, -a3}; }

  // Takes how far the forward pass ends from its steady state to where the backward pass begins.
  std::array<double, 9> BoundaryMatrix() const {
    std::array<double, 9> m = {
        1 - a2 - a1 * a3 - a3 * a3,
        (a1 + a3) * (a2 + a1 * a3),
        a3 * (a1 + a2 * a3),

        a1 + a2 * a3,
        (1 - a2) * (a2 + a1 * a3),
        a3 * (1 - a2 - a1 * a3 - a3 * a3),

        a1 * a3 + a1 * a1 + a2 - a2 * a2,
        a1 * a2 + a3 - a2 * a3 - a1 * a3 * a3 - a3 * a3 * a3 + a2 * a2 * a3,
        a3 * (a1 + a2 * a3),
    };
    const double divisor = (1 + a1 - a2 + a3) * (1 - a1 - a2 - a3) * (1 + a2 + (a1 - a3) * a3);
    for (double& entry : m) entry /= divisor;
    return m;
  }
};

struct Recursion {
  Feedback feedback;
  double gain;  // of one pass
};

// The two fits of q do not meet, so the blur jumps a little at sigma 2.5.
Recursion RecursionFor(double sigma) {
  const double q =
      sigma <= 2.5 ? 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma) : 0.98711 * sigma - 0.96330;
  const double q2 = q * q, q3 = q2 * q;
  const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
  const double b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
  const double b2 = -(1.4281 * q2 + 1.26661 * q3);
  const double b3 = 0.422205 * q3;
  return {{b1 / b0, b2 / b0, b3 / b0}, 1 - (b1 + b2 + b3) / b0};
}

auto NewState(const double* taps) {
  IppsIIRState64f_32f* state = nullptr;
  const IppStatus status = ippsIIRInitAlloc64f_32f(&state, taps, kOrder, nullptr);
  if (status == ippStsMemAllocErr) throw NO_MEMORY_ERROR();
  ThrowIfRefused(status);
  return std::unique_ptr<IppsIIRState64f_32f, decltype(&ippsIIRFree64f_32f)>(state,
                                                                             ippsIIRFree64f_32f);
}

void RequireLength(int32_t length) {
  if (length < kOrder) {
    throw std::invalid_argument("the recursive Gaussian needs 3 pixels each way");
  }
}

}  // namespace

void KrImage::RecursiveGaussianBlur(const KrImage& source, double sigma) {
  RequireLength(source.width);
  RequireLength(source.height);
  AllocateIfEmpty(source);
  const auto [feedback, gain] = RecursionFor(sigma);
  const auto boundary = feedback.BoundaryMatrix();
  const auto forward = feedback.Taps(1), backward = feedback.Taps(gain * gain);

  KrImage transposed(height, width, 1);
  ForEachPlane(*this, [&](int32_t i) {
    KrImage plane = Channel(i);
    plane.CopyFrom(source.Channel(i));
    plane.RecursiveGaussianRows(boundary.data(), backward.data(), forward.data());
    transposed.TransposeFrom(plane);
    transposed.RecursiveGaussianRows(boundary.data(), backward.data(), forward.data());
    plane.TransposeFrom(transposed);
  });
}

void KrImage::RecursiveGaussianRows(const double boundary[9], const double backwardTaps[8],
                                    const double forwardTaps[8]) {
  RequireLength(width);
  const auto forward = NewState(forwardTaps), backward = NewState(backwardTaps);
  const double a1 = -backwardTaps[5], a2 = -backwardTaps[6], a3 = -backwardTaps[7];
  const double leak = 1 - (a1 + a2 + a3), s = backwardTaps[0];

  for (int32_t y = 0; y < height; ++y) {
    float* row = Row(0, y);
    // Both passes start as if the row's end pixels went on for ever.
    const double h = row[0] / leak;
    const double uPlus = row[width - 1] / leak, vPlus = uPlus / leak;

    const double forwardDelay[] = {(a1 + a2 + a3) * h, (a2 + a3) * h, a3 * h};
    ippsIIRSetDlyLine64f_32f(forward.get(), forwardDelay);
    ippsIIR64f_32f_I(row, width, forward.get());
    ippsFlip_32f_I(row, width);

    // The backward pass's values at the last pixel and the two beyond it.
    const auto start = [&](const double* m) {
      return m[0] * (row[0] - uPlus) + m[1] * (row[1] - uPlus) + m[2] * (row[2] - uPlus) + vPlus;
    };
    const double t0 = start(boundary), t1 = start(boundary + 3), t2 = start(boundary + 6);
    const double backwardDelay[] = {a1 * s * t0 + a2 * s * t1 + a3 * s * t2,
                                    a2 * s * t0 + a3 * s * t1, a3 * s * t0};
    ippsIIRSetDlyLine64f_32f(backward.get(), backwardDelay);
    row[0] = static_cast<float>(s * t0);
    ippsIIR64f_32f_I(row + 1, width - 1, backward.get());
    ippsFlip_32f_I(row, width);
  }
}

void KrImage::TransposeFrom(const KrImage& source) {
  AllocateIfEmpty({source.height, source.width}, source.planeCount);
  ForEachPlane(*this, [&](int32_t i) {
    ippiTranspose_32f_C1R(source.Data(i), source.Step(i), Data(i), Step(i), source.Size());
  });
}

}  // namespace graylith
