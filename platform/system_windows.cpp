/*
 * Pins the module by means of the handle that DllMain records, so DllMain has to run first.
 */
#include <windows.h>

#include "platform/system.h"

namespace graylith {
namespace {

HMODULE moduleHandle = nullptr;

}  // namespace

void PinModule() {
  HMODULE pinned = nullptr;
  // A module's handle is its base address, which serves here as an address inside it.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCWSTR>(moduleHandle), &pinned);
}

void AdviseHugePages(void*, size_t) {}

}  // namespace graylith

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD /*reason*/, void* /*reserved*/) {
  graylith::moduleHandle = module;
  return TRUE;
}
