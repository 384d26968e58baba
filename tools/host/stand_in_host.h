#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/host/descriptor_store.h"
#include "tools/host/document.h"
#include "tools/host/handle_store.h"
#include "tools/host/loaded_module.h"

namespace graylith {

// Plays the host to a built module. Its records are open, so that a test can spoil any of them.
// The host's callbacks carry no context, so one host lives at a time.
class StandInHost {
 public:
  explicit StandInHost(const std::string& modulePath = GRAYLITH_MODULE);

  // One whole run on the selection, or on everything. The document changes only if the result is 0.
  ErrorCode Filter(Document& document, const Settings& settings = {},
                   std::optional<Rect32> selection = {});

  // The steps of a run. The document must outlive the calls.
  void Open(const Document& document, std::optional<Rect32> selection = {});
  ErrorCode Call(int16_t selector);

  // The buffers of the last request.
  struct Buffer {
    Rect32 rect{};
    int32_t firstPlane = 0, planes = 0, rowBytes = 0;
    std::vector<std::byte> bytes;
  };
  static constexpr std::byte kUnwritten{0xA5};  // fills the output and every row's padding
  Buffer input, output;
  int32_t inputPadding = 0, outputPadding = 0;

  LoadedModule module;
  HandleStore handles;
  DescriptorStore scripting{handles.procs};
  BasicSuite basicSuite{};
  BigDocumentRecord bigDocument{};
  struct : FilterRecord {
    std::byte gapTo608[96];
  } record{};
  intptr_t data = 0;

  std::vector<std::string> suitesAsked;  // as "name version"
  std::string refusedSuite;              // refused when its name contains this
  int advanceCount = 0;
  std::function<ErrorCode()> advance = [this] { return DeliverBuffers(); };

  ErrorCode DeliverBuffers();

 private:
  int32_t AcquireSuite(const std::string& name, int32_t version, const void** suite);

  const Document* current = nullptr;
};

}  // namespace graylith
