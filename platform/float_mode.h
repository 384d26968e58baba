#pragma once

#include <xmmintrin.h>

namespace graylith {

// For its lifetime, this thread rounds to nearest, keeps subnormals and traps on nothing, as the
// worker threads do. A host may have chosen otherwise, and our loops routinely compute NaN.
class DefaultFloatMode {
 public:
  DefaultFloatMode() { _mm_setcsr(_MM_MASK_MASK); }
  DefaultFloatMode(const DefaultFloatMode&) = delete;
  DefaultFloatMode& operator=(const DefaultFloatMode&) = delete;
  ~DefaultFloatMode() { _mm_setcsr(before); }

 private:
  unsigned before = _mm_getcsr();
};

}  // namespace graylith
