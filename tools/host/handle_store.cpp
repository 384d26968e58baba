/*
 * Gives out memory blocks through host-style handle procedures and keeps count of their locks. A
 * handle is the address of a block's master pointer, so the bytes can move while the handle stays
 * the same.
 */
#include "tools/host/handle_store.h"

#include <algorithm>
#include <cstdlib>

namespace graylith {
namespace {

constexpr std::byte kRubbish{0xCD};

HandleStore* store = nullptr;

}  // namespace

HandleStore::HandleStore() {
  store = this;
  procs.version = HandleProcs::kVersion;
  procs.count = HandleProcs::kCount;
  procs.newProc = [](int32_t size) { return store->New(size); };
  procs.disposeProc = [](Handle handle) {
    // Disposing of an unknown handle, or of the same one twice, ends the program.
    if (store->blocks.erase(handle) == 0) std::abort();
  };
  procs.getSizeProc = [](Handle handle) {
    return static_cast<int32_t>(store->blocks.at(handle)->bytes.size());
  };
  procs.setSizeProc = [](Handle, int32_t) { return kOutOfMemory; };
  procs.lockProc = [](Handle handle, Boolean) -> void* {
    if (store->refuseLocks) return nullptr;
    ++store->blocks.at(handle)->locks;
    return *handle;
  };
  procs.unlockProc = [](Handle handle) { --store->blocks.at(handle)->locks; };
}

int HandleStore::LockCount() const {
  int count = 0;
  // Absolute values keep a missing unlock and a surplus one from cancelling out: +1 and -1 count
  // as 2.
  for (const auto& [handle, block] : blocks) count += std::abs(block->locks);
  return count;
}

Handle HandleStore::New(int32_t size) {
  if (newHandlesLeft == 0) return nullptr;
  // A negative number sets no limit and is never counted down.
  if (newHandlesLeft > 0) --newHandlesLeft;

  for (const auto& [handle, block] : blocks) {
    if (block->locks != 0) continue;
    // The copy exists before the old bytes are freed, so the block really gets another address and
    // a pointer kept without a lock goes stale.
    block->bytes = std::vector(block->bytes);
    block->master = block->bytes.data();
  }

  auto block = std::make_unique<Block>();
  block->bytes.assign(size, kRubbish);
  block->master = block->bytes.data();
  // The block sits on the heap behind a unique_ptr, so this address holds until the block is
  // disposed of.
  Handle handle = &block->master;
  blocks[handle] = std::move(block);
  return handle;
}

}  // namespace graylith
