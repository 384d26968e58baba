#include <sys/mman.h>

#include "platform/system.h"

namespace graylith {

// The linker has done it: the module is built with -z nodelete.
void PinModule() {}

void AdviseHugePages(void* block, size_t bytes) { madvise(block, bytes, MADV_HUGEPAGE); }

}  // namespace graylith
