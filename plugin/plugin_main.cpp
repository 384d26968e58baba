// The module's one exported function. No exception gets past it.
#include <type_traits>

#include "platform/system.h"
#include "plugin/plugin_instance.h"

namespace graylith {
namespace {

static_assert(std::is_trivial_v<PluginInstance>, "the host allocates and moves it as plain bytes");

void RunHandler(int16_t selector, PluginInstance& instance) {
  switch (selector) {
    case SelectorParameters:
      return instance.OnParameters();
    case SelectorPrepare:
      return instance.OnPrepare();
    case SelectorStart:
      return instance.OnStart();
    case SelectorContinue:
      return PluginInstance::OnContinue();
    case SelectorFinish:
      return instance.OnFinish();
    // A selector without a case is no error: the result stays as ObtainInstanceData left it,
    // cleared.
    default:
      return;
  }
}

void Dispatch(int16_t selector, FilterRecord& record, intptr_t& data, ErrorCode& result) {
  try {
    auto* instance = static_cast<PluginInstance*>(ObtainInstanceData(
        &result, &record, record.handleProcs, sizeof(PluginInstance), &data,
        [](InstanceHeader* created) { static_cast<PluginInstance*>(created)->Init(); }));
    if (!instance) {
      result = kOutOfMemory;
      return;
    }
    // Tested on each call because Init runs only on a new handle: an instance that missed a suite
    // then still answers kMissingService now.
    if (instance->HasSuites()) {
      RunHandler(selector, *instance);
    } else {
      result = kMissingService;
    }
  } catch (...) {
    result = kUnexpectedFailure;
  }
  // Stands after the try block so that a handler that throws still gets its handle unlocked.
  if (data != 0) UnlockHandleBlock(record.handleProcs, reinterpret_cast<Handle>(data));
}

}  // namespace
}  // namespace graylith

extern "C" GRAYLITH_EXPORT void PluginMain(int16_t selector, void* record, intptr_t* data,
                                           int16_t* result) {
  using namespace graylith;

  PinModule();
  currentFilterRecord = static_cast<FilterRecord*>(record);
  // About comes with an AboutRecord, not a FilterRecord, so only the basic suite is taken from it;
  // the data word and the result stay untouched.
  if (selector == SelectorAbout) {
    currentBasicSuite = record ? static_cast<AboutRecord*>(record)->sSPBasic : nullptr;
    return;
  }

  // With no result pointer from the host, errors go into a local, and the code below can write
  // without testing.
  ErrorCode unheard = kNoError;
  if (!result) result = &unheard;
  if (!record || !data) {
    *result = kBadParameters;
    return;
  }
  currentBasicSuite = currentFilterRecord->sSPBasic;
  Dispatch(selector, *currentFilterRecord, *data, *result);
}
