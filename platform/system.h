// The little that differs between Windows and Linux.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#define GRAYLITH_EXPORT __declspec(dllexport)
#else
#define GRAYLITH_EXPORT __attribute__((visibility("default")))
#endif

namespace graylith {

// Keeps this module in memory until the process ends. OpenMP's workers outlive a parallel region,
// and would crash the host if it unloaded the code that they wait in.
void PinModule();

#ifdef _WIN32
constexpr int64_t kHugePageBytes = 4096;  // larger ones need a privilege that users do not have
#else
constexpr int64_t kHugePageBytes = int64_t{2} << 20;
#endif

// Asks for whole, aligned huge pages to be backed as such.
void AdviseHugePages(void* block, size_t bytes);

}  // namespace graylith
