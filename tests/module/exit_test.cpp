// A host that filters on a thread and quits at once, while that thread's workers are still ending.
// It passes by exiting.
#include <thread>

#include "tools/host/stand_in_host.h"

int main() {
  using namespace graylith;
  Document document{20, 20};
  ErrorCode result = kUnexpectedFailure;
  std::thread([&] { result = StandInHost().Filter(document); }).join();
  return result == kNoError ? 0 : 1;
}
