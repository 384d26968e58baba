// The module's entry point for the loader, ahead of the C runtime's.
#include <windows.h>

extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, void* reserved);

// When the process ends, Windows kills its other threads wherever they stand, and only then tells
// the modules. OpenMP's clean-up could wait for ever on a lock that a killed worker holds, so
// nothing is cleaned up: it all goes with the process.
extern "C" BOOL WINAPI ModuleEntry(HINSTANCE module, DWORD reason, void* reserved) {
  const bool processIsEnding = reason == DLL_PROCESS_DETACH && reserved != nullptr;
  return processIsEnding ? TRUE : DllMainCRTStartup(module, reason, reserved);
}
