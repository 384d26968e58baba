#include "platform/imaging/code_path.h"

#include <algorithm>
#include <atomic>

#include "platform/imaging/imaging.h"

namespace graylith {
namespace {

std::atomic<CodePath> current = CodePath::Sse2;
std::atomic<CodePath> limit = CodePath::Avx2;

}  // namespace

CodePath CurrentCodePath() { return current; }

void LimitCodePath(CodePath best) {
  limit = best;
  ippInit();
}

IppStatus ippInit() {
  // The built-in also makes sure that the system saves the wide registers.
  __builtin_cpu_init();
  const CodePath offered = __builtin_cpu_supports("avx2") ? CodePath::Avx2 : CodePath::Sse2;
  current = std::min(offered, limit.load());
  return ippStsNoErr;
}

}  // namespace graylith
