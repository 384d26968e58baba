#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/host/procedures.h"

namespace graylith {

// The host's handles, as awkward as a real host's may be: new blocks hold rubbish, and unlocked
// ones move whenever another is made. The procedures have no context: one store lives at a time.
class HandleStore {
 public:
  HandleStore();
  HandleStore(const HandleStore&) = delete;

  int LiveCount() const { return static_cast<int>(blocks.size()); }
  int LockCount() const;

  HandleProcs procs{};
  int newHandlesLeft = -1;  // when it reaches 0, no more are granted
  bool refuseLocks = false;

 private:
  struct Block {
    void* master;
    std::vector<std::byte> bytes;
    int locks = 0;
  };

  Handle New(int32_t size);

  std::map<Handle, std::unique_ptr<Block>> blocks;
};

}  // namespace graylith
