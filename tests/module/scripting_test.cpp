/*
 * Plays settings to the module as a host's descriptor, then checks what it records and what it
 * stores in its parameter block. Start takes the played keys into the block and Finish records the
 * whole block, so values live on from one run to the next. The tests read single fields of the
 * block by their byte offset.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tools/host/stand_in_host.h"

namespace graylith {
namespace {

// In the order in which the module records its keys. Tests index into it: [1] is BWFI and [4] is
// ALRA.
Settings Defaults() {
  return {{"OPER", 1},       {"BWFI", 1},   {"GAMC", true}, {"GAMF", 1.0},     {"ALRA", 10.0},
          {"ALIN", 75.0},    {"BORA", 0.0}, {"BOIN", 75.0}, {"T01R", 2.0 / 3}, {"T01G", 2.0 / 3},
          {"T01B", 2.0 / 3}, {"T02R", 1.0}, {"T02G", 1.0},  {"T02B", 1.0}};
}

Settings PlayAndRecord(StandInHost& host, const Settings& settings) {
  host.scripting.Play(settings);
  EXPECT_EQ(host.Call(SelectorStart), 0);
  EXPECT_EQ(host.Call(SelectorFinish), 0);
  return host.scripting.Recorded();
}

template <class Field>
Field Stored(const StandInHost& host, size_t offset) {
  Field field;
  // parameters is a handle, a pointer to the block's pointer, hence the extra dereference. A
  // selector that makes the block must have run first.
  std::memcpy(&field, static_cast<char*>(*host.record.parameters) + offset, sizeof field);
  return field;
}

TEST(Scripting, AbsentKeysKeepTheDefaultOrTheLastValue) {
  StandInHost host;
  host.scripting.parameters.recordInfo = 2;
  Settings expected = Defaults();
  EXPECT_EQ(PlayAndRecord(host, {}), expected);
  EXPECT_EQ(host.scripting.parameters.recordInfo, 0);

  expected[1].value = 7;
  expected[4].value = 3.0;
  // The unknown key is skipped, and the later of the two ALRA values wins.
  EXPECT_EQ(PlayAndRecord(host, {{"ALRA", 2.0}, {"what", 1}, {"BWFI", 7}, {"ALRA", 3.0}}),
            expected);

  host.data = 0;  // a new instance finds the host's block
  EXPECT_EQ(PlayAndRecord(host, {}), expected);
  // The old and the new instance, the parameters and one descriptor.
  EXPECT_EQ(host.handles.LiveCount(), 4);  // no old descriptor is left
}

TEST(Scripting, EveryKeyLandsAtItsOffsetInTheBlock) {
  Settings settings = Defaults();
  settings[0].value = 3;
  settings[1].value = -9;
  settings[2].value = false;
  for (int i = 3; i < 14; ++i) settings[i].value = i + 0.5;

  StandInHost host;
  EXPECT_EQ(PlayAndRecord(host, settings), settings);
  // The doubles start at 16 and take 8 bytes each: the eleventh, i = 13, is at 96 and ends at 104,
  // the size of the block.
  EXPECT_EQ(host.handles.procs.getSizeProc(host.record.parameters), 104);
  EXPECT_EQ(Stored<int32_t>(host, 4), 3);
  EXPECT_EQ(Stored<int32_t>(host, 8), -9);
  EXPECT_EQ(Stored<uint8_t>(host, 12), 0);
  for (int i = 3; i < 14; ++i) EXPECT_EQ(Stored<double>(host, 16 + 8 * (i - 3)), i + 0.5);
}

TEST(Scripting, ShowDialogFollowsParametersAndThenPlayInfo) {
  StandInHost host;
  host.Call(SelectorParameters);
  EXPECT_EQ(Stored<uint8_t>(host, 0), 1);
  for (int16_t playInfo = 0; playInfo <= 2; ++playInfo) {
    host.scripting.parameters.playInfo = playInfo;
    EXPECT_EQ(host.Call(SelectorStart), 0);  // with no descriptor to open
    // A playInfo of 0 or 2 clears the byte that the Parameters selector had set.
    EXPECT_EQ(Stored<uint8_t>(host, 0), playInfo == 1);
  }
}

TEST(Scripting, ACloseErrorEndsStartBeforeAnyRequest) {
  StandInHost host;
  Document document{4, 4};
  host.scripting.closeError = -50;
  // The host's code comes back as the result, with no rectangle asked for.
  EXPECT_EQ(host.Filter(document), -50);
  EXPECT_EQ(host.advanceCount, 0);
  EXPECT_EQ(host.record.inRect, Rect16{});
  EXPECT_EQ(host.scripting.parameters.descriptor, nullptr);
}

TEST(Scripting, AnUnusableInterfaceIsLeftAlone) {
  // Each of these breaks a single condition, and one null entry in unused is enough.
  void (*const spoilers[])(StandInHost&) = {
      [](StandInHost& host) { host.record.descriptorParameters = nullptr; },
      [](StandInHost& host) { host.scripting.parameters.version = 1; },
      [](StandInHost& host) { host.scripting.parameters.writeDescriptorProcs = nullptr; },
      [](StandInHost& host) { host.scripting.readProcs.count = 17; },
      [](StandInHost& host) { host.scripting.readProcs.getFloatProc = nullptr; },
      [](StandInHost& host) { host.scripting.writeProcs.version = 1; },
      [](StandInHost& host) { host.scripting.writeProcs.unused[9] = nullptr; },
  };
  for (const auto spoil : spoilers) {
    StandInHost host;
    spoil(host);
    const Settings played{{"OPER", 3}};
    // Had Finish recorded anything, the full set of keys would stand here. The stored 1 is the
    // default OPER, not the played 3.
    EXPECT_EQ(PlayAndRecord(host, played), played);
    EXPECT_EQ(Stored<int32_t>(host, 4), 1);
  }
}

}  // namespace
}  // namespace graylith
