// The project's one parallel loop.
#pragma once

#include <omp.h>

#include <atomic>
#include <cstdint>
#include <exception>

namespace graylith {

// How many threads a ParallelFor started here could use.
inline int32_t TeamSize() { return omp_in_parallel() ? 1 : omp_get_max_threads(); }

// Calls body(i) for i from 0 to count - 1, divided statically among the default team. An exception
// that left a parallel region would end the host's process, so the first one is carried out and
// rethrown on the calling thread once the loop has ended.
template <class Body>
void ParallelFor(int32_t count, const Body& body) {
  std::atomic_flag failed;
  std::exception_ptr failure;
  const auto guarded = [&](int32_t i) {
    try {
      body(i);
    } catch (...) {
      if (!failed.test_and_set()) failure = std::current_exception();
    }
  };

  if (count > 1 && TeamSize() > 1) {
#pragma omp parallel for schedule(static)
    for (int32_t i = 0; i < count; ++i) guarded(i);
  } else {
    for (int32_t i = 0; i < count; ++i) guarded(i);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace graylith
