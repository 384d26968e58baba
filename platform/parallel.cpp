#include "platform/parallel.h"

#include <omp.h>

#include <mutex>
#include <thread>
#include <vector>

namespace graylith {
namespace {

enum class Team { Untried, Formed, Refused };

// OpenMP keeps a team for each thread that calls it.
thread_local Team team = Team::Untried;

bool CanStartThreads(int32_t count) {
  std::mutex gate;  // holds them all alive at once, and opens before they are joined
  std::vector<std::jthread> threads;
  const std::lock_guard closed(gate);
  try {
    while (std::ssize(threads) < count) {
      threads.emplace_back([&] { const std::lock_guard passing(gate); });
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void FormTeam() {
  if (team == Team::Formed || omp_in_parallel()) return;
  team = CanStartThreads(omp_get_max_threads() - 1) ? Team::Formed : Team::Refused;
  std::atomic<int32_t> present = 0;  // an empty region might be optimised away
  ParallelFor(TeamSize(), [&](int32_t) { ++present; });
}

int32_t TeamSize() {
  return omp_in_parallel() || team == Team::Refused ? 1 : omp_get_max_threads();
}

}  // namespace graylith
