/*
 * Loads a shared library and looks up its PluginMain, throwing if either step fails. Three small
 * functions hide the difference between Windows and dlfcn.
 */
#include "tools/host/loaded_module.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <stdexcept>

namespace graylith {
namespace {

#ifdef _WIN32
void* Open(const char* path) { return LoadLibraryA(path); }
void Close(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
void* Find(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
#else
// RTLD_NOW resolves the symbols at once, so a missing one fails here and not in a later call.
void* Open(const char* path) { return dlopen(path, RTLD_NOW); }
void Close(void* library) { dlclose(library); }
void* Find(void* library, const char* name) { return dlsym(library, name); }
#endif

}  // namespace

// `library` must be set before `entry`, which is looked up in it. If the entry is missing, the
// throw still unloads the library.
LoadedModule::LoadedModule(const std::string& path)
    : library(Open(path.c_str()), Close),
      entry(library ? reinterpret_cast<PluginEntry*>(Find(library.get(), "PluginMain")) : nullptr) {
  if (!entry) throw std::runtime_error("The filter module " + path + " cannot be loaded.");
}

}  // namespace graylith
