// The host's tables of procedures. Slots that we never call are named `unused`.
#pragma once

#include <cstddef>

#include "platform/host/basic_types.h"

namespace graylith {

using UnusedProc = void (*)();
using DescriptorToken = void*;

// Two int16 fields and 4 bytes of padding precede the 8-byte pointers, so slot 4 lies at 40. Given
// the count of slots, this is the size of the whole table.
constexpr size_t SlotOffset(size_t slot) { return 8 + 8 * slot; }

struct HandleProcs {
  static constexpr int16_t kVersion = 1, kCount = 8;

  int16_t version, count;
  Handle (*newProc)(int32_t size);
  void (*disposeProc)(Handle);
  int32_t (*getSizeProc)(Handle);
  ErrorCode (*setSizeProc)(Handle, int32_t size);
  // Use the address only until unlockProc, since the host may move an unlocked block.
  void* (*lockProc)(Handle, Boolean moveHigh);
  void (*unlockProc)(Handle);
  UnusedProc unused[2];
};
static_assert(offsetof(HandleProcs, newProc) == SlotOffset(0));
static_assert(offsetof(HandleProcs, lockProc) == SlotOffset(4));
static_assert(sizeof(HandleProcs) == SlotOffset(HandleProcs::kCount));

// Order and number of the slots are the layout: seven up to getBooleanProc and 11 unused make 18,
// or 152 bytes. The asserts stop a build in which a slot was added or dropped.
struct ReadDescriptorProcs {
  static constexpr int16_t kVersion = 0, kCount = 18;

  int16_t version, count;
  DescriptorToken (*openReadDescriptorProc)(Handle descriptor, FourCC* keys);
  ErrorCode (*closeReadDescriptorProc)(DescriptorToken);
  Boolean (*getKeyProc)(DescriptorToken, FourCC* key, FourCC* type, int32_t* flags);
  // The value getters take no key, so what they read depends on where getKeyProc has left the
  // token.
  ErrorCode (*getIntegerProc)(DescriptorToken, int32_t*);
  ErrorCode (*getFloatProc)(DescriptorToken, double*);
  UnusedProc unused5;
  ErrorCode (*getBooleanProc)(DescriptorToken, Boolean*);
  UnusedProc unused[11];
};
static_assert(offsetof(ReadDescriptorProcs, openReadDescriptorProc) == SlotOffset(0));
static_assert(offsetof(ReadDescriptorProcs, getBooleanProc) == SlotOffset(6));
static_assert(sizeof(ReadDescriptorProcs) == SlotOffset(ReadDescriptorProcs::kCount));

// Here each put names its key, and the finished descriptor comes out through the second argument
// of closeWriteDescriptorProc.
struct WriteDescriptorProcs {
  static constexpr int16_t kVersion = 0, kCount = 16;

  int16_t version, count;
  DescriptorToken (*openWriteDescriptorProc)();
  ErrorCode (*closeWriteDescriptorProc)(DescriptorToken, Handle* descriptor);
  ErrorCode (*putIntegerProc)(DescriptorToken, FourCC key, int32_t);
  ErrorCode (*putFloatProc)(DescriptorToken, FourCC key, const double*);
  UnusedProc unused4;
  ErrorCode (*putBooleanProc)(DescriptorToken, FourCC key, Boolean);
  UnusedProc unused[10];
};
static_assert(offsetof(WriteDescriptorProcs, openWriteDescriptorProc) == SlotOffset(0));
static_assert(offsetof(WriteDescriptorProcs, putBooleanProc) == SlotOffset(5));
static_assert(sizeof(WriteDescriptorProcs) == SlotOffset(WriteDescriptorProcs::kCount));

// This table has no version and count in front, so SlotOffset does not apply: seven pointers make
// the 56 bytes.
struct BasicSuite {
  int32_t (*AcquireSuite)(const char* name, int32_t version, const void** suite);
  UnusedProc unused[6];
};
static_assert(sizeof(BasicSuite) == 56);

}  // namespace graylith
