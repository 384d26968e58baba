#include <gtest/gtest.h>

#include "tools/host/stand_in_host.h"

namespace graylith {
namespace {

TEST(Entry, AboutTouchesNothing) {
  StandInHost host;
  EXPECT_EQ(host.Call(SelectorAbout), INT16_MAX);
  EXPECT_EQ(host.data, 0);
  EXPECT_EQ(host.handles.LiveCount(), 0);
}

TEST(Entry, InstanceIsMadeOnceAndUnlockedAfterEverySelector) {
  StandInHost host;
  // 6 and -1 lie outside the selectors from 1 to 5, yet must return 0 as well.
  for (const int16_t selector : std::vector<int16_t>{6, -1, 1, 2, 3, 4, 5}) {
    EXPECT_EQ(host.Call(selector), 0) << selector;
    EXPECT_EQ(host.handles.LockCount(), 0) << selector;
  }
  EXPECT_EQ(host.handles.LiveCount(), 3);  // instance, parameters, recorded descriptor
  // Over the seven calls each suite is asked for once, in this order.
  EXPECT_EQ(host.suitesAsked,
            (std::vector<std::string>{"Photoshop ChannelPorts Suite for Plug-ins 3",
                                      "Photoshop Buffer Suite for Plug-ins 2"}));
}

TEST(Entry, AMissingSuiteFailsEveryCall) {
  for (const std::string missing : {"ChannelPorts", "Buffer", "the basic suite"}) {
    SCOPED_TRACE(missing);
    StandInHost host;
    host.refusedSuite = missing;
    // The other two are refused by name, this one by a null pointer.
    if (missing == "the basic suite") host.record.sSPBasic = nullptr;
    for (int16_t selector = 1; selector <= 5; ++selector) EXPECT_EQ(host.Call(selector), -30900);
    EXPECT_EQ(host.handles.LiveCount(), 2);  // the parameters are made, but Finish did not run
    EXPECT_EQ(host.handles.LockCount(), 0);
  }
}

TEST(Entry, RefusedHandlesAreOutOfMemoryUntilGranted) {
  StandInHost host;
  host.handles.refuseLocks = true;
  EXPECT_EQ(host.Call(SelectorPrepare), -108);
  EXPECT_EQ(host.handles.LiveCount(), 0);
  host.handles.refuseLocks = false;

  for (const int granted : {0, 1}) {  // no instance; then an instance but no parameters
    host.handles.newHandlesLeft = granted;
    // With one handle granted, the first call spends it on the instance, which stays. The next two
    // calls reuse it and fail on the parameters.
    for (int16_t selector = 1; selector <= 3; ++selector) EXPECT_EQ(host.Call(selector), -108);
    EXPECT_EQ(host.handles.LiveCount(), granted);
    EXPECT_EQ(host.handles.LockCount(), 0);
  }
  // Finish succeeds even so, but has no parameters to record.
  EXPECT_EQ(host.Call(SelectorFinish), 0);
  EXPECT_TRUE(host.scripting.Recorded().empty());

  host.handles.newHandlesLeft = -1;
  EXPECT_EQ(host.Call(SelectorPrepare), 0);
}

TEST(Entry, WithoutHandleProceduresItUsesProcessMemory) {
  StandInHost host;
  // data and parameters then hold plain blocks from operator new, so the test can delete them at
  // the end.
  host.record.handleProcs = nullptr;
  host.scripting.Play({{"BWFI", 5}});
  for (int16_t selector = 1; selector <= 5; ++selector) EXPECT_EQ(host.Call(selector), 0);
  EXPECT_EQ(host.scripting.Recorded().at(1), (Setting{"BWFI", 5}));

  // The filter never disposes of these two.
  operator delete(reinterpret_cast<void*>(host.data));
  operator delete(host.record.parameters);
}

TEST(Entry, ContinueEmptiesTheRectanglesInUse) {
  const Rect16 narrow{1, 2, 3, 4};
  const Rect32 wide(narrow);
  for (const bool useWide : {false, true}) {
    StandInHost host;
    host.record.inRect = host.record.outRect = narrow;
    host.bigDocument.inRect32 = host.bigDocument.outRect32 = wide;
    host.bigDocument.PluginUsing32BitCoordinates = useWide;
    EXPECT_EQ(host.Call(SelectorContinue), 0);
    // Only the set chosen by the flag is emptied: with wide coordinates in use, the narrow {1, 2,
    // 3, 4} stays.
    EXPECT_EQ(host.record.inRect, useWide ? narrow : Rect16{});
    EXPECT_EQ(host.record.outRect, useWide ? narrow : Rect16{});
    EXPECT_EQ(host.bigDocument.inRect32, useWide ? Rect32{} : wide);
    EXPECT_EQ(host.bigDocument.outRect32, useWide ? Rect32{} : wide);
  }
}

}  // namespace
}  // namespace graylith
