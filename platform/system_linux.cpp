#include <sys/mman.h>

#include <memory>

#include "platform/system.h"

namespace graylith {

// The linker has done it: the module is built with -z nodelete.
void PinModule() {}

void AdviseHugePages(void* block, size_t bytes) {
  constexpr size_t kPageBytes = 4096;
  if (std::align(kPageBytes, kPageBytes, block, bytes)) {
    madvise(block, bytes - bytes % kPageBytes, MADV_HUGEPAGE);
  }
}

}  // namespace graylith
