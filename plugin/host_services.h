// Handles, rectangles, suites and descriptors: the host's services in the form the shell uses.
#pragma once

#include <cstdint>

#include "platform/host/records.h"

namespace graylith {

// Set by the entry on every call. The host calls on one thread.
inline FilterRecord* currentFilterRecord = nullptr;
inline BasicSuite* currentBasicSuite = nullptr;

// Answers 0 on success. After a failure `suite` is null, whatever the host wrote there.
int32_t AcquireSuite(const char* name, int32_t version, const void*& suite);

// Rectangles go through the large-document record once it is switched on.
void Use32BitCoordinatesIfNeeded();
Rect32 QueryFilterRect();
void RequestInRect(Rect32 rect);
void RequestOutRect(Rect32 rect);

// Handles are the host's when its procedures are usable, and process memory otherwise.
bool HandleProcsUsable(const HandleProcs* procs);
Handle NewHandleBlock(const HandleProcs* procs, int32_t size);
void* LockHandleBlock(const HandleProcs* procs, Handle handle);
void UnlockHandleBlock(const HandleProcs* procs, Handle handle);
void DisposeHandleBlock(const HandleProcs* procs, Handle handle);

// The first two words of any instance data: where the current call came from.
struct InstanceHeader {
  ErrorCode* result;
  FilterRecord* filterRecord;
};

// Locks the handle in the data word, or makes one of `size` bytes and runs `init` on it. Either
// way the header is brought up to date and the result cleared first. Answers null on failure.
InstanceHeader* ObtainInstanceData(ErrorCode* result, FilterRecord* record,
                                   const HandleProcs* procs, int32_t size, intptr_t* data,
                                   void (*init)(InstanceHeader*));

// The functions after the first need a record that it accepts.
bool DescriptorProcsUsable(const FilterRecord& record);
bool DisplayDialogRequested(const FilterRecord& record);
// Closes the reader and disposes of the descriptor that it read.
ErrorCode FinishDescriptorRead(const FilterRecord& record, DescriptorToken token);
// Replaces the host's descriptor by the one just written.
void FinishDescriptorWrite(const FilterRecord& record, DescriptorToken token);

}  // namespace graylith
