#pragma once

#include <xmmintrin.h>

#include <cstdint>

namespace graylith {

// For its lifetime, this thread rounds to nearest, keeps subnormals and traps on nothing, as the
// worker threads do. A host may have chosen otherwise, and our loops routinely compute NaN.
//
// The x87 has a mode of its own, and mingw's exp relies on its full precision.
class DefaultFloatMode {
 public:
  DefaultFloatMode() {
    _mm_setcsr(_MM_MASK_MASK);
    asm volatile("fnstcw %0; fninit" : "=m"(x87Before) : : "memory");
  }
  DefaultFloatMode(const DefaultFloatMode&) = delete;
  DefaultFloatMode& operator=(const DefaultFloatMode&) = delete;
  ~DefaultFloatMode() {
    // The flags go first: one that the host's mode unmasks would trap at its next x87 instruction.
    asm volatile("fnclex; fldcw %0" : : "m"(x87Before) : "memory");
    _mm_setcsr(sseBefore);
  }

 private:
  unsigned sseBefore = _mm_getcsr();
  uint16_t x87Before = 0;
};

}  // namespace graylith
