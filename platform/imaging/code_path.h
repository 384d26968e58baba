// One source for each loop, compiled once for SSE2 and once for AVX2.
//
// No file is compiled with -mavx2. A loop becomes AVX2 code only by being inlined, with all that it
// calls, into RunOnAvx2; any out-of-line copy of a shared inline function is plain SSE2. Neither
// path fuses or reorders arithmetic, so they agree bit for bit.
#pragma once

namespace graylith {

enum class CodePath { Sse2, Avx2 };

CodePath CurrentCodePath();

// For tests: from now on ippInit picks no better path than this one. Takes effect at once.
void LimitCodePath(CodePath best);

// A register of floats on each path, for a loop that the compiler does not vectorise well.
using Sse2Vector = float __attribute__((vector_size(16)));
using Avx2Vector = float __attribute__((vector_size(32)));

template <class Loop>
[[gnu::flatten]] void RunOnSse2(const Loop& loop) {
  loop.template operator()<Sse2Vector>();
}

template <class Loop>
[[gnu::flatten, gnu::target("avx2")]] void RunOnAvx2(const Loop& loop) {
  loop.template operator()<Avx2Vector>();
}

// Calls loop<the path's vector>().
template <class Loop>
void RunOnCodePath(const Loop& loop) {
  if (CurrentCodePath() == CodePath::Avx2) {
    RunOnAvx2(loop);
  } else {
    RunOnSse2(loop);
  }
}

}  // namespace graylith
