#pragma once

#include <cstdint>
#include <memory>

namespace graylith {

// Thrown when a plane or a work block cannot be allocated.
class NO_MEMORY_ERROR {};

template <class T = uint8_t>
using Owned = std::unique_ptr<T, void (*)(void*)>;

// Takes charge of what an allocator answered. Throws NO_MEMORY_ERROR if that was null.
template <class T = uint8_t>
Owned<T> Own(void* block, void (*release)(void*)) {
  if (!block) throw NO_MEMORY_ERROR();
  return {static_cast<T*>(block), release};
}

}  // namespace graylith
