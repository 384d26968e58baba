/*
 * Runs a third-order recursive filter over floats in place, with coefficients and memory in double
 * precision. The caller owns the allocated state until it passes it to the free function.
 * Filtering leaves the delay line up to date, so a long signal can be given in consecutive pieces;
 * setting the delay line begins a new signal.
 */
#include <algorithm>
#include <array>
#include <new>
#include <span>

#include "platform/imaging/imaging.h"
#include "platform/imaging/plane.h"

namespace graylith {

struct IppsIIRState64f_32f {
  static constexpr int32_t kOrder = 3;

  std::array<double, kOrder + 1> b, a;  // divided by a0
  std::array<double, kOrder> delayLine;
};

IppStatus ippsIIRInitAlloc64f_32f(IppsIIRState64f_32f** state, const double* taps, int32_t order,
                                  const double* delayLine) {
  if (!state || !taps) return ippStsNullPtrErr;
  if (order != IppsIIRState64f_32f::kOrder) return ippStsBadArgErr;
  // Eight values: b0 to b3, then a0 to a3.
  const double *b = taps, *a = taps + order + 1;
  if (a[0] == 0) return ippStsDivByZeroErr;

  *state = new (std::nothrow) IppsIIRState64f_32f;
  if (!*state) return ippStsMemAllocErr;
  for (int32_t k = 0; k <= order; ++k) {
    (*state)->b[k] = b[k] / a[0];
    (*state)->a[k] = a[k] / a[0];
  }
  return ippsIIRSetDlyLine64f_32f(*state, delayLine);
}

IppStatus ippsIIRSetDlyLine64f_32f(IppsIIRState64f_32f* state, const double* delayLine) {
  if (!state) return ippStsNullPtrErr;
  state->delayLine = {};
  if (delayLine) std::copy_n(delayLine, state->delayLine.size(), state->delayLine.begin());
  return ippStsNoErr;
}

IppStatus ippsIIR64f_32f_I(float* values, int32_t length, IppsIIRState64f_32f* state) {
  if (const IppStatus refusal = Check({length, 1}, values, state)) return refusal;
  auto& [b, a, z] = *state;
  for (float& value : std::span(values, length)) {
    const double x = value, y = b[0] * x + z[0];
    // z[0] already holds all that earlier samples add to this output. The whole right-hand side is
    // evaluated before z changes, so each element reads its neighbour's old value.
    z = {b[1] * x - a[1] * y + z[1], b[2] * x - a[2] * y + z[2], b[3] * x - a[3] * y};
    value = static_cast<float>(y);
  }
  return ippStsNoErr;
}

IppStatus ippsIIRFree64f_32f(IppsIIRState64f_32f* state) {
  delete state;
  return ippStsNoErr;
}

}  // namespace graylith
