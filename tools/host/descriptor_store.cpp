/*
 * Plays settings to a filter and records the ones it writes, all through host-style procedures.
 * Play stores a list and puts its index in a handle; opening the reader copies that list into
 * `open`, and each step to the next key decides which value the get procedures return. Opening the
 * writer clears the same `open`, the puts append to it, and closing turns it into a new
 * descriptor. Reader and writer therefore must not be open at once. The procedures reach the
 * object through the file's `store` pointer, which the constructor sets.
 */
#include "tools/host/descriptor_store.h"

#include <algorithm>
#include <cstdlib>

namespace graylith {
namespace {

constexpr ErrorCode kWrongType = -1700;
// Overwrites a wanted key once it has been delivered. It must differ from 0, which ends the list.
constexpr FourCC kDelivered = Code("null");

DescriptorStore* store = nullptr;

std::string Spell(FourCC key) {
  std::string text;
  // The highest byte comes first, so 0x6C6F6E67 gives "long".
  for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(key >> shift);
  return text;
}

}  // namespace

template <class Stored, class Value>
ErrorCode DescriptorStore::Get(DescriptorToken, Value* value) {
  // NextKey has already moved the count past the current setting, hence the - 1. Before the first
  // key the index wraps round to a huge number and at() throws.
  const auto* stored = std::get_if<Stored>(&store->open.at(store->deliveredCount - 1).value);
  // The stored type must match exactly: asking for a float where an integer is stored gives an
  // error and leaves *value alone.
  if (!stored) return kWrongType;
  *value = *stored;
  return kNoError;
}

ErrorCode DescriptorStore::Put(FourCC key, decltype(Setting::value) value) {
  store->open.push_back({Spell(key), value});
  return kNoError;
}

DescriptorStore::DescriptorStore(const HandleProcs& handleProcs) : handles(handleProcs) {
  store = this;
  parameters.readDescriptorProcs = &readProcs;
  parameters.writeDescriptorProcs = &writeProcs;

  readProcs.count = ReadDescriptorProcs::kCount;
  readProcs.openReadDescriptorProc = [](Handle descriptor, FourCC* keys) -> DescriptorToken {
    if (!descriptor) return nullptr;
    store->open = store->Recorded();
    store->deliveredCount = 0;
    // This is the caller's own array. NextKey writes into it and CloseReader reads it, so it must
    // live until the reader is closed.
    store->wantedKeys = keys;
    return store;
  };
  readProcs.closeReadDescriptorProc = [](DescriptorToken) { return store->CloseReader(); };
  readProcs.getKeyProc = [](DescriptorToken, FourCC* key, FourCC* type, int32_t*) {
    return store->NextKey(key, type);
  };
  readProcs.getIntegerProc = Get<int32_t>;
  readProcs.getFloatProc = Get<double>;
  readProcs.getBooleanProc = Get<bool>;

  writeProcs.count = WriteDescriptorProcs::kCount;
  writeProcs.openWriteDescriptorProc = []() -> DescriptorToken {
    // Drops what an earlier reader or writer left, so that the new descriptor holds this writer's
    // keys alone.
    store->open.clear();
    return store;
  };
  writeProcs.closeWriteDescriptorProc = [](DescriptorToken, Handle* descriptor) {
    *descriptor = store->NewDescriptor(store->open);
    return *descriptor ? kNoError : kOutOfMemory;
  };
  writeProcs.putIntegerProc = [](DescriptorToken, FourCC key, int32_t v) { return Put(key, v); };
  writeProcs.putFloatProc = [](DescriptorToken, FourCC key, const double* v) {
    return Put(key, *v);
  };
  writeProcs.putBooleanProc = [](DescriptorToken, FourCC key, Boolean v) {
    // The comparison makes a real bool, so the variant takes its bool alternative and the key is
    // later reported as "bool".
    return Put(key, v != 0);
  };

  // A filter that calls a procedure it has no business with stops the program at once.
  const UnusedProc neverCalled = [] { std::abort(); };
  readProcs.unused5 = writeProcs.unused4 = neverCalled;
  std::ranges::fill(readProcs.unused, neverCalled);
  std::ranges::fill(writeProcs.unused, neverCalled);
}

void DescriptorStore::Play(const Settings& settings) {
  // Also frees a descriptor that the filter left here. The lists in `descriptors` stay, so older
  // indices remain valid.
  if (parameters.descriptor) handles.disposeProc(parameters.descriptor);
  parameters.descriptor = NewDescriptor(settings);
}

Settings DescriptorStore::Recorded() const {
  if (!parameters.descriptor) return {};
  return descriptors.at(*static_cast<size_t*>(*parameters.descriptor));
}

Handle DescriptorStore::NewDescriptor(const Settings& settings) {
  Handle handle = handles.newProc(sizeof(size_t));
  // Nothing has been stored yet, so a refused handle leaves the list as it was.
  if (!handle) return nullptr;
  *static_cast<size_t*>(*handle) = descriptors.size();
  descriptors.push_back(settings);
  return handle;
}

Boolean DescriptorStore::NextKey(FourCC* key, FourCC* type) {
  if (deliveredCount == open.size()) return false;
  // In the order of the variant's alternatives, because index() picks the entry: 0 for int32_t, 1
  // for bool, 2 for double.
  constexpr FourCC kTypes[] = {Code("long"), Code("bool"), Code("doub")};
  const Setting& setting = open[deliveredCount++];
  *key = Code(setting.key.c_str());
  *type = kTypes[setting.value.index()];
  // The list ends with 0. A key that is listed twice is marked in both places.
  for (FourCC* wanted = wantedKeys; *wanted != 0; ++wanted) {
    if (*wanted == *key) *wanted = kDelivered;
  }
  return true;
}

ErrorCode DescriptorStore::CloseReader() const {
  // An error set by the test wins over a missing key.
  if (closeError != kNoError) return closeError;
  for (const FourCC* wanted = wantedKeys; *wanted != 0; ++wanted) {
    if (*wanted != kDelivered) return kMissingKey;
  }
  return kNoError;
}

}  // namespace graylith
