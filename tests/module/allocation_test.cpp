// Refuses the module memory and threads. A program of its own, for it replaces their sources.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "tests/support/documents.h"
#include "tools/host/stand_in_host.h"

namespace {

std::atomic<int64_t> liveBlocks = 0;
std::atomic<int64_t> grantsLeft = -1;  // the module is refused the request that finds this at 0
std::atomic<bool> refuseThreads = false;

// Compares whole paths, so GRAYLITH_MODULE must be spelled as the loader recorded it.
bool IsInModule(void* code) {
  Dl_info info{};
  return dladdr(code, &info) && std::strcmp(info.dli_fname, GRAYLITH_MODULE) == 0;
}

void* Allocate(size_t bytes, void* caller, std::align_val_t alignment = std::align_val_t{16}) {
  // Only the module's requests count down. With 2 grants the third request finds 0 and is refused,
  // and the counter drops to -1, which grants the rest. Should two threads meet at 0, one sees 0
  // and the other -1, so still a single request is refused.
  if (grantsLeft >= 0 && IsInModule(caller) && grantsLeft-- == 0) return nullptr;
  void* block = nullptr;
  if (posix_memalign(&block, static_cast<size_t>(alignment), bytes) == 0) ++liveBlocks;
  return block;
}

void* OrThrow(void* block) { return block ? block : throw std::bad_alloc(); }

void Release(void* block) {
  if (block) --liveBlocks;
  // Blocks from posix_memalign go back to free whatever their alignment, so one function serves
  // each delete below.
  std::free(block);
}

}  // namespace

#pragma GCC visibility push(default)
// The return address has to be taken here: inside Allocate it would point into this program and
// not at the code that called new.
void* operator new(size_t n) { return OrThrow(Allocate(n, __builtin_return_address(0))); }
void* operator new[](size_t n) { return OrThrow(Allocate(n, __builtin_return_address(0))); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n, __builtin_return_address(0));
}
void* operator new(size_t n, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(n, __builtin_return_address(0), alignment);
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*run)(void*), void* argument) noexcept {
  // The plain name would call this function again, so the next definition in the search order is
  // looked up.
  const auto create =
      reinterpret_cast<decltype(&pthread_create)>(dlsym(RTLD_NEXT, "pthread_create"));
  return refuseThreads ? EAGAIN : create(thread, attributes, run, argument);
}
#pragma GCC visibility pop

namespace graylith {
namespace {

TEST(Allocation, EveryFailureIsReportedAndLeavesNothingBehind) {
  // Large enough for bands, the pyramid and the reuse of planes.
  const Document before = NoisyDocument(520, 510);
  const Settings settings = {{"BWFI", 7}, {"ALRA", 5.0}};
  Document right = before;
  const int64_t blocksBefore = liveBlocks;  // ahead of any run, to see what one keeps for the next
  ASSERT_EQ(StandInHost().Filter(right, settings), 0);

  int outOfMemory = 0;
  // Each round grants one request more. A negative left means that a request was refused; the
  // sweep ends with the first run that stays within its grants.
  for (int64_t granted = 0, left = -1; left < 0; ++granted) {
    {
      StandInHost host;
      Document document = before;
      grantsLeft = granted;
      const ErrorCode result = host.Filter(document, settings);
      // Ends the refusals before the checks and the second run.
      left = grantsLeft.exchange(-1);

      ASSERT_EQ(host.handles.LockCount(), 0) << granted;
      // A run may lose a request and still return 0, and its document must then be right too. That
      // is why the loop goes by left and not by the result.
      ASSERT_TRUE(result == -108 || result == -1 || result == 0) << granted;
      if (result == -108) {
        ++outOfMemory;
        ASSERT_EQ(std::ranges::count(host.output.bytes, StandInHost::kUnwritten),
                  std::ssize(host.output.bytes))
            << granted;
      }
      if (result != 0) {
        // A failed run must leave both host and document fit for another try.
        ASSERT_EQ(host.Filter(document, settings), 0) << granted;
      }
      ASSERT_TRUE(document == right) << granted;
    }
    ASSERT_EQ(liveBlocks, blocksBefore) << granted;
  }
  EXPECT_GT(outOfMemory, 40);
}

TEST(Allocation, WithoutThreadsTheCallerDoesTheWork) {
  Document right = NoisyDocument(300, 300), document = right;
  ASSERT_EQ(StandInHost().Filter(right), 0);
  std::thread([&] {  // a caller that has no team yet
    // Set from inside, since starting this thread afterwards would be refused as well.
    refuseThreads = true;
    EXPECT_EQ(StandInHost().Filter(document), 0);
    refuseThreads = false;
  })
      .join();
  EXPECT_TRUE(document == right);
}

}  // namespace
}  // namespace graylith
