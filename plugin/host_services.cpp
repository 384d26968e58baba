/*
 * Mediates between the plug-in and the host's records: suites, rectangles in 16-bit or 32-bit
 * form, memory handles and scripting descriptors. Host procedures are called once their table has
 * passed a check, and handles otherwise come from process memory. A handle needs the same
 * procedures from creation to disposal, because they decide how it is freed. The current filter
 * record and basic suite are shared state that must be set beforehand.
 */
#include "plugin/host_services.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace graylith {
namespace {

constexpr int16_t kPlayDisplayingDialog = 1;
constexpr int16_t kRecordDialogOptional = 0;

// A handle in process memory is one allocation: the master pointer, then the block.
constexpr size_t kOwnBlockOffset = alignof(std::max_align_t);

// Null also when the host offers the record but 32-bit coordinates are not switched on, which
// sends callers to the 16-bit fields.
BigDocumentRecord* ActiveBigDocument() {
  BigDocumentRecord* big = currentFilterRecord->bigDocumentData;
  return big && big->PluginUsing32BitCoordinates ? big : nullptr;
}

template <class Procs>
bool HasExpectedShape(const Procs* procs) {
  // The version must match exactly, but a longer table passes.
  return procs && procs->version == Procs::kVersion && procs->count >= Procs::kCount;
}

template <class Procs>
bool IsComplete(const Procs* procs) {
  // The shape comes first, since only the count shows that all the slots copied below exist.
  if (!HasExpectedShape(procs)) return false;
  std::array<UnusedProc, Procs::kCount> slots;
  std::memcpy(&slots, reinterpret_cast<const std::byte*>(procs) + SlotOffset(0), sizeof slots);
  return std::ranges::count(slots, nullptr) == 0;
}

// A descriptor is never in our memory, so without the host's procedures it can only be dropped.
void DiscardDescriptor(const FilterRecord& record) {
  Handle& descriptor = record.descriptorParameters->descriptor;
  if (descriptor && HandleProcsUsable(record.handleProcs)) {
    DisposeHandleBlock(record.handleProcs, descriptor);
  }
  // The reference reaches into the host's record, so no disposed handle is left there.
  descriptor = nullptr;
}

}  // namespace

int32_t AcquireSuite(const char* name, int32_t version, const void*& suite) {
  suite = nullptr;
  if (!currentBasicSuite || !currentBasicSuite->AcquireSuite) return kMissingService;
  const int32_t error = currentBasicSuite->AcquireSuite(name, version, &suite);
  // A pointer left behind by a failed call must not reach the caller.
  if (error != 0) suite = nullptr;
  return error;
}

void Use32BitCoordinatesIfNeeded() {
  BigDocumentRecord* big = currentFilterRecord->bigDocumentData;
  // A coordinate that 16 bits cannot hold comes back changed from the round trip. This must run
  // before the rectangle functions below, which choose their fields by the flag set here.
  if (big && Rect32(Rect16(big->filterRect32)) != big->filterRect32) {
    big->PluginUsing32BitCoordinates = 1;
  }
}

Rect32 QueryFilterRect() {
  const BigDocumentRecord* big = ActiveBigDocument();
  return big ? big->filterRect32 : Rect32(currentFilterRecord->filterRect);
}

void RequestInRect(Rect32 rect) {
  if (BigDocumentRecord* big = ActiveBigDocument()) {
    big->inRect32 = rect;
  } else {
    currentFilterRecord->inRect = Rect16(rect);
  }
}

void RequestOutRect(Rect32 rect) {
  if (BigDocumentRecord* big = ActiveBigDocument()) {
    big->outRect32 = rect;
  } else {
    currentFilterRecord->outRect = Rect16(rect);
  }
}

bool HandleProcsUsable(const HandleProcs* procs) {
  return HasExpectedShape(procs) && procs->newProc && procs->disposeProc && procs->getSizeProc &&
         procs->setSizeProc;
}

Handle NewHandleBlock(const HandleProcs* procs, int32_t size) {
  if (HandleProcsUsable(procs)) return procs->newProc(size);
  // The offset keeps the block aligned for any ordinary type. Where it is 16, a request for 100
  // bytes allocates 116 and the block starts at byte 16; deleting the handle frees both.
  auto* memory = static_cast<std::byte*>(operator new(kOwnBlockOffset + size, std::nothrow));
  return memory ? new (memory) void*(memory + kOwnBlockOffset) : nullptr;
}

void* LockHandleBlock(const HandleProcs* procs, Handle handle) {
  constexpr Boolean kMoveHigh = 1;
  // Locking is optional in a usable table. Without it the block's address is read from the master
  // pointer.
  return HandleProcsUsable(procs) && procs->lockProc ? procs->lockProc(handle, kMoveHigh) : *handle;
}

void UnlockHandleBlock(const HandleProcs* procs, Handle handle) {
  if (HandleProcsUsable(procs) && procs->unlockProc) procs->unlockProc(handle);
}

void DisposeHandleBlock(const HandleProcs* procs, Handle handle) {
  if (HandleProcsUsable(procs)) {
    procs->disposeProc(handle);
  } else {
    operator delete(handle);
  }
}

// On success the handle stays locked and the caller must unlock it. The header is refilled on
// every call, as its pointers belong to the current one. When null is returned, *result has not
// been set.
InstanceHeader* ObtainInstanceData(ErrorCode* result, FilterRecord* record,
                                   const HandleProcs* procs, int32_t size, intptr_t* data,
                                   void (*init)(InstanceHeader*)) {
  const bool isNew = *data == 0;
  Handle handle = isNew ? NewHandleBlock(procs, size) : reinterpret_cast<Handle>(*data);
  if (!handle) return nullptr;

  auto* instance = static_cast<InstanceHeader*>(LockHandleBlock(procs, handle));
  if (!instance) {
    // Nothing else knows of a new handle yet, so it would leak. An older one still belongs to
    // *data.
    if (isNew) DisposeHandleBlock(procs, handle);
    return nullptr;
  }
  *instance = {result, record};
  *result = kNoError;
  // The handle is published only after init, so a first call that fails leaves *data at zero and
  // the next one starts afresh.
  if (isNew) {
    init(instance);
    *data = reinterpret_cast<intptr_t>(handle);
  }
  return instance;
}

bool DescriptorProcsUsable(const FilterRecord& record) {
  const DescriptorParameters* scripting = record.descriptorParameters;
  return scripting && scripting->version == DescriptorParameters::kVersion &&
         IsComplete(scripting->readDescriptorProcs) && IsComplete(scripting->writeDescriptorProcs);
}

bool DisplayDialogRequested(const FilterRecord& record) {
  // Nothing here tests descriptorParameters for null, so DescriptorProcsUsable has to have
  // succeeded first.
  return record.descriptorParameters->playInfo == kPlayDisplayingDialog;
}

ErrorCode FinishDescriptorRead(const FilterRecord& record, DescriptorToken token) {
  // The token is closed before the descriptor it reads is disposed of, and the descriptor goes
  // even if closing reports an error.
  const ErrorCode error =
      record.descriptorParameters->readDescriptorProcs->closeReadDescriptorProc(token);
  DiscardDescriptor(record);
  return error;
}

void FinishDescriptorWrite(const FilterRecord& record, DescriptorToken token) {
  DescriptorParameters& scripting = *record.descriptorParameters;
  // The old descriptor is released before its field is overwritten, or it would leak. If the host
  // supplies no new one, the field stays null.
  DiscardDescriptor(record);
  Handle written = nullptr;
  scripting.writeDescriptorProcs->closeWriteDescriptorProc(token, &written);
  scripting.descriptor = written;
  scripting.recordInfo = kRecordDialogOptional;
}

}  // namespace graylith
