// The parameter block's making, and its exchange with the host's scripting descriptor.
#include <array>

#include "plugin/plugin_instance.h"

namespace graylith {
namespace {

// The overloads choose the host's procedure by the type of the field, so the table of settings
// alone decides how a value is read. No key is passed, because the value belongs to the key that
// getKeyProc delivered last.
struct Reader {
  const ReadDescriptorProcs& procs;
  DescriptorToken token;

  void Get(int32_t& value) const { procs.getIntegerProc(token, &value); }
  void Get(Boolean& value) const { procs.getBooleanProc(token, &value); }
  void Get(double& value) const { procs.getFloatProc(token, &value); }
};

// Chooses by type as Reader does. Here the key goes along with each value, and the host takes a
// double by address.
struct Writer {
  const WriteDescriptorProcs& procs;
  DescriptorToken token;

  void Put(FourCC key, int32_t value) const { procs.putIntegerProc(token, key, value); }
  void Put(FourCC key, Boolean value) const { procs.putBooleanProc(token, key, value); }
  void Put(FourCC key, double value) const { procs.putFloatProc(token, key, &value); }
};

// The array has one element more than there are settings, 15 for 14, and the last stays 0 to end
// the list. A row added to the table needs kSettingCount raised too, or the writes run over the
// terminator. The block only gives the table fields to visit.
std::array<FourCC, kSettingCount + 1> ZeroTerminatedKeys() {
  std::array<FourCC, kSettingCount + 1> keys{};
  size_t count = 0;
  ParameterBlock any{};
  ForEachSetting(any, [&](FourCC key, auto&, auto) { keys[count++] = key; });
  return keys;
}

// The host decides the order, so each delivered key is looked up in the whole table. Unknown keys
// are passed over, and settings that are not delivered keep the value already in `block`.
void ReadSettings(const Reader& reader, ParameterBlock& block) {
  FourCC delivered = 0, type = 0;
  int32_t flags = 0;
  while (reader.procs.getKeyProc(reader.token, &delivered, &type, &flags)) {
    ForEachSetting(block, [&](FourCC key, auto& field, auto) {
      if (key == delivered) reader.Get(field);
    });
    flags = 0;
  }
}

}  // namespace

ParameterBlock* PluginInstance::Parameters() const {
  Handle handle = filterRecord->parameters;
  return handle ? static_cast<ParameterBlock*>(*handle) : nullptr;
}

void PluginInstance::EnsureParameterBlock() {
  // An existing block is left alone, so settings from an earlier run survive; defaults go only
  // into a new one.
  if (filterRecord->parameters) return;
  filterRecord->parameters = NewHandleBlock(filterRecord->handleProcs, sizeof(ParameterBlock));
  if (ParameterBlock* block = Parameters()) {
    ForEachSetting(*block, [](FourCC, auto& field, auto byDefault) { field = byDefault; });
  } else {
    *result = kOutOfMemory;
  }
}

ErrorCode PluginInstance::ReadScriptParameters() {
  // A missing descriptor is no error: the settings in the block then stand as they are.
  if (!Parameters() || !DescriptorProcsUsable(*filterRecord)) return kNoError;
  const DescriptorParameters& scripting = *filterRecord->descriptorParameters;
  const ReadDescriptorProcs& procs = *scripting.readDescriptorProcs;

  ParameterBlock block = *Parameters();  // a copy, for the host may move the block meanwhile
  ErrorCode error = kNoError;
  // Hosts overwrite the keys they deliver, so every read gets a fresh list.
  auto keys = ZeroTerminatedKeys();
  if (DescriptorToken token = procs.openReadDescriptorProc(scripting.descriptor, keys.data())) {
    ReadSettings({procs, token}, block);
    error = FinishDescriptorRead(*filterRecord, token);
    // A missing key is expected from a descriptor that holds only some settings, so it is returned
    // but not put in the result, which would stop OnStart.
    if (error != kNoError && error != kMissingKey) *result = error;
  }
  // Taken from the record rather than from a key, so it is brought up to date even when no
  // descriptor was opened.
  block.showDialog = DisplayDialogRequested(*filterRecord);
  *Parameters() = block;
  return error;
}

ErrorCode PluginInstance::WriteScriptParameters() {
  if (!Parameters() || !DescriptorProcsUsable(*filterRecord)) return kNoError;
  const WriteDescriptorProcs& procs = *filterRecord->descriptorParameters->writeDescriptorProcs;

  if (DescriptorToken token = procs.openWriteDescriptorProc()) {
    const Writer writer{procs, token};
    // Copied because each put calls the host, which may move the block.
    ParameterBlock block = *Parameters();
    ForEachSetting(block, [&](FourCC key, auto field, auto) { writer.Put(key, field); });
    FinishDescriptorWrite(*filterRecord, token);
  }
  return kNoError;
}

}  // namespace graylith
