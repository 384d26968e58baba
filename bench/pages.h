#pragma once

#ifndef _WIN32
#include <sys/prctl.h>
#endif

namespace graylith {

// Small pages are all that Windows has.
inline void UseSmallPages([[maybe_unused]] bool small) {
#ifndef _WIN32
  prctl(PR_SET_THP_DISABLE, small, 0, 0, 0);
#endif
}

}  // namespace graylith
