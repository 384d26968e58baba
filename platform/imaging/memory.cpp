#include <array>
#include <mutex>
#include <new>
#include <utility>

#include "platform/imaging/imaging.h"
#include "platform/imaging/plane.h"
#include "platform/system.h"

namespace graylith {
namespace {

// Precedes every block.
struct alignas(kAlignment) Header {
  int64_t bytes;
};

constexpr int64_t kLargeBytes = int64_t{1} << 20;

// Whole huge pages for a block that can fill one. A ragged end would be hundreds of small pages,
// all of them for one thread to touch while the others wait.
int64_t Granule(int64_t bytes) { return bytes >= kHugePageBytes ? kHugePageBytes : kAlignment; }

Header* NewBlock(int64_t bytes) {
  const int64_t granule = Granule(bytes);
  const int64_t total = DivideRoundingUp(kAlignment + bytes, granule) * granule;
  void* memory = operator new(total, static_cast<std::align_val_t>(granule), std::nothrow);
  if (!memory) return nullptr;
  if (granule == kHugePageBytes) AdviseHugePages(memory, total);
  return new (memory) Header{bytes};
}

void DeleteBlock(Header* block) {
  if (block) operator delete(block, static_cast<std::align_val_t>(Granule(block->bytes)));
}

// Touching fresh pages costs more than most of the arithmetic done on them, so a released large
// block waits for the next request of its size. It waits only while another is in use: between runs
// nothing is held.
class LargeBlocks {
 public:
  Header* Acquire(int64_t bytes) {
    const std::lock_guard lock(mutex);
    Header* block = TakeSpare(bytes);
    if (!block) block = NewBlock(bytes);
    if (!block && DeleteSpares()) block = NewBlock(bytes);
    if (block) ++inUse;
    return block;
  }

  void Release(Header* block) {
    const std::lock_guard lock(mutex);
    // The newest goes in front; the others move back, as far as the first gap or off the end.
    for (Header*& spare : spares) {
      if (block) std::swap(spare, block);
    }
    DeleteBlock(block);
    if (--inUse == 0) DeleteSpares();
  }

 private:
  Header* TakeSpare(int64_t bytes) {
    for (Header*& spare : spares) {
      if (spare && spare->bytes == bytes) return std::exchange(spare, nullptr);
    }
    return nullptr;
  }

  // Answers whether there were any.
  bool DeleteSpares() {
    bool any = false;
    for (Header*& spare : spares) {
      any = any || spare;
      DeleteBlock(std::exchange(spare, nullptr));
    }
    return any;
  }

  std::mutex mutex;
  std::array<Header*, 16> spares{};
  int64_t inUse = 0;
};

LargeBlocks largeBlocks;

template <class Sample, int kChannels = 1>
Sample* AllocatePlane(int32_t width, int32_t height, int32_t* step) {
  if (Check({width, height}, step) != ippStsNoErr) return nullptr;
  const int64_t rowBytes = AlignedBytes<Sample[kChannels]>(width);
  const int64_t rowPixels = rowBytes / static_cast<int64_t>(sizeof(Sample[kChannels]));
  if (rowBytes > INT32_MAX || rowPixels * height > INT32_MAX) return nullptr;
  *step = static_cast<int32_t>(rowBytes);
  return static_cast<Sample*>(ippMalloc(rowBytes * height));
}

}  // namespace

void* ippMalloc(int64_t bytes) {
  if (bytes < 0) return nullptr;
  Header* header = bytes >= kLargeBytes ? largeBlocks.Acquire(bytes) : NewBlock(bytes);
  return header ? header + 1 : nullptr;
}

uint8_t* ippsMalloc_8u(int64_t bytes) { return static_cast<uint8_t*>(ippMalloc(bytes)); }

uint8_t* ippiMalloc_8u_C1(int32_t width, int32_t height, int32_t* step) {
  return AllocatePlane<uint8_t>(width, height, step);
}

uint16_t* ippiMalloc_16u_C1(int32_t width, int32_t height, int32_t* step) {
  return AllocatePlane<uint16_t>(width, height, step);
}

float* ippiMalloc_32f_C1(int32_t width, int32_t height, int32_t* step) {
  return AllocatePlane<float>(width, height, step);
}

float* ippiMalloc_32f_C3(int32_t width, int32_t height, int32_t* step) {
  return AllocatePlane<float, 3>(width, height, step);
}

void ippFree(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->bytes >= kLargeBytes) {
    largeBlocks.Release(header);
  } else {
    DeleteBlock(header);
  }
}

void ippsFree(void* block) { ippFree(block); }

void ippiFree(void* block) { ippFree(block); }

}  // namespace graylith
