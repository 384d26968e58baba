#pragma once

#include "plugin/host_services.h"
#include "plugin/parameter_block.h"

namespace graylith {

// The instance data. It lives in a host handle, which is locked for the length of each call and
// never disposed of; no constructor or destructor runs. Handlers report through `result`.
class PluginInstance : public InstanceHeader {
 public:
  // Runs once, on a new handle.
  void Init();
  bool HasSuites() const { return channelPortsSuite && bufferSuite; }

  void OnParameters();
  void OnPrepare();
  void OnStart();
  static void OnContinue();
  void OnFinish();

 private:
  // Null until it has been made. Its handle is not locked, so the pointer holds only until the
  // next call into the host.
  ParameterBlock* Parameters() const;
  void EnsureParameterBlock();
  ErrorCode ReadScriptParameters();
  ErrorCode WriteScriptParameters();

  // The host must offer both, though nothing is asked of them.
  const void* channelPortsSuite;
  const void* bufferSuite;
};

}  // namespace graylith
