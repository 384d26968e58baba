// The project's one parallel loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>

namespace graylith {

// Starts this thread's team ahead of a job. OpenMP ends the process when it cannot start a worker,
// so this first makes sure that it can; if not, loops stay on this thread until the next call.
void FormTeam();

// How many threads a ParallelFor started here could use.
int32_t TeamSize();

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
