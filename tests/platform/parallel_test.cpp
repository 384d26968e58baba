#include "platform/parallel.h"

#include <gtest/gtest.h>

#include <vector>

namespace graylith {
namespace {

TEST(ParallelFor, EndsTheLoopAndThenRethrowsOnTheCallingThread) {
  std::vector<int> visits(1000);
  const auto body = [&](int32_t i) {
    ++visits[i];
    if (i % 100 == 99) throw i;
  };
  EXPECT_THROW(ParallelFor(1000, body), int32_t);
  EXPECT_EQ(visits, std::vector(1000, 1));
}

}  // namespace
}  // namespace graylith
