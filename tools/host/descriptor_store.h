#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/host/records.h"

namespace graylith {

struct Setting {
  std::string key;  // four characters
  std::variant<int32_t, bool, double> value;

  bool operator==(const Setting&) const = default;
};
using Settings = std::vector<Setting>;

// The host's scripting: descriptors in handles, and the procedures that read and write them.
// The procedures carry no context, so one store lives at a time.
class DescriptorStore {
 public:
  explicit DescriptorStore(const HandleProcs& handleProcs);
  DescriptorStore(const DescriptorStore&) = delete;

  // Replaces the descriptor that the filter will read.
  void Play(const Settings& settings);
  // What the descriptor holds now; after Finish, what the filter recorded.
  Settings Recorded() const;

  DescriptorParameters parameters{};
  ReadDescriptorProcs readProcs{};
  WriteDescriptorProcs writeProcs{};
  ErrorCode closeError = kNoError;  // when set, the reader's answer on closing

 private:
  Handle NewDescriptor(const Settings& settings);
  Boolean NextKey(FourCC* key, FourCC* type);
  ErrorCode CloseReader() const;
  template <class Stored, class Value>
  static ErrorCode Get(DescriptorToken, Value* value);
  static ErrorCode Put(FourCC key, decltype(Setting::value) value);

  HandleProcs handles;
  std::vector<Settings> descriptors;  // a descriptor's handle holds an index into this
  Settings open;                      // being read or written
  size_t deliveredCount = 0;
  FourCC* wantedKeys = nullptr;
};

}  // namespace graylith
