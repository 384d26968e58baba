/*
 * Serves the selectors that touch no pixels: it makes suites and settings ready, ends the host's
 * requests, and hands the settings to scripting.
 */
#include "plugin/plugin_instance.h"

namespace graylith {

void PluginInstance::Init() {
  // A suite that fails stays null, and HasSuites then keeps the selector from running.
  if (AcquireSuite("Photoshop ChannelPorts Suite for Plug-ins", 3, channelPortsSuite) != 0) {
    *result = kMissingService;
  }
  if (AcquireSuite("Photoshop Buffer Suite for Plug-ins", 2, bufferSuite) != 0) {
    *result = kMissingService;
  }
  EnsureParameterBlock();
}

void PluginInstance::OnParameters() {
  EnsureParameterBlock();
  if (ParameterBlock* block = Parameters()) block->showDialog = 1;
}

void PluginInstance::OnPrepare() { EnsureParameterBlock(); }

// Start has done everything, and empty requests tell the host so.
void PluginInstance::OnContinue() {
  RequestInRect({});
  RequestOutRect({});
}

void PluginInstance::OnFinish() { WriteScriptParameters(); }

}  // namespace graylith
