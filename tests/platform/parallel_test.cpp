/*
 * Checks that a parallel loop gives each thread one contiguous block of indices, and that a
 * throwing body neither cuts the loop short nor loses its exception.
 */
#include "platform/parallel.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <vector>

namespace graylith {
namespace {

TEST(ParallelFor, SharesTheLoopAmongTheTeam) {
  const int defaultThreads = omp_get_max_threads();
  omp_set_num_threads(3);
  FormTeam();
  std::vector<int> threads(6);
  ParallelFor(6, [&](int32_t i) { threads[i] = omp_get_thread_num(); });
  omp_set_num_threads(defaultThreads);
  EXPECT_EQ(threads, (std::vector{0, 0, 1, 1, 2, 2}));
}

TEST(ParallelFor, EndsTheLoopAndThenRethrowsOnTheCallingThread) {
  std::vector<int> visits(1000);
  const auto body = [&](int32_t i) {
    ++visits[i];
    // Ten of the thousand calls throw, yet just one exception can reach the caller.
    if (i % 100 == 99) throw i;
  };
  EXPECT_THROW(ParallelFor(1000, body), int32_t);
  EXPECT_EQ(visits, std::vector(1000, 1));
}

}  // namespace
}  // namespace graylith
