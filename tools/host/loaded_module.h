#pragma once

#include <memory>
#include <string>

#include "platform/host/records.h"

namespace graylith {

// A filter module, loaded for as long as this object lives.
class LoadedModule {
 public:
  // Throws std::runtime_error unless the file loads and exports the entry.
  explicit LoadedModule(const std::string& path);

  PluginEntry& Entry() const { return *entry; }
  void* SystemHandle() const { return library.get(); }

 private:
  std::unique_ptr<void, void (*)(void*)> library;
  PluginEntry* entry;
};

}  // namespace graylith
