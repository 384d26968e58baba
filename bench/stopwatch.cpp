// Prints the best time of the default job on 24 megapixels, in milliseconds. It builds for Windows
// too, so that scripts/bench can set the two modules side by side.
#include <algorithm>
#include <chrono>
#include <iostream>

#include "bench/pages.h"
#include "bench/ready_run.h"

int main() try {
  using Clock = std::chrono::steady_clock;
  graylith::UseSmallPages(true);
  graylith::ReadyRun run(6000, 4000, 8, {});
  auto best = Clock::duration::max();
  for (int turn = 0; turn < 10; ++turn) {
    const auto start = Clock::now();
    run.Start();
    best = std::min(best, Clock::now() - start);
  }
  std::cout << best / std::chrono::milliseconds(1);
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
