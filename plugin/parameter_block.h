#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/basic_types.h"

namespace graylith {

// The settings, as the host keeps them between runs. The block has no version field, so its
// layout can never change.
struct ParameterBlock {
  Boolean showDialog;  // kept up to date, but there is no dialog
  uint8_t reserved1[3];
  int32_t operation;   // a PipelineOperation
  int32_t conversion;  // a GrayConversion
  Boolean curveAfterGamma;
  uint8_t reserved2[3];
  double gamma;
  double radius1, amount1;  // pixels, percent
  double radius2, amount2;
  double tint1[3];  // red, green, blue
  double tint2[3];
};
static_assert(offsetof(ParameterBlock, gamma) == 16 && sizeof(ParameterBlock) == 104);

constexpr int kSettingCount = 14;

// The table of settings, in the order they are recorded: visit(scripting key, field, default).
template <class Visit>
void ForEachSetting(ParameterBlock& block, Visit visit) {
  visit(Code("OPER"), block.operation, 1);
  visit(Code("BWFI"), block.conversion, 1);
  visit(Code("GAMC"), block.curveAfterGamma, Boolean{1});
  visit(Code("GAMF"), block.gamma, 1.0);
  visit(Code("ALRA"), block.radius1, 10.0);
  visit(Code("ALIN"), block.amount1, 75.0);
  visit(Code("BORA"), block.radius2, 0.0);
  visit(Code("BOIN"), block.amount2, 75.0);
  visit(Code("T01R"), block.tint1[0], 2.0 / 3.0);
  visit(Code("T01G"), block.tint1[1], 2.0 / 3.0);
  visit(Code("T01B"), block.tint1[2], 2.0 / 3.0);
  visit(Code("T02R"), block.tint2[0], 1.0);
  visit(Code("T02G"), block.tint2[1], 1.0);
  visit(Code("T02B"), block.tint2[2], 1.0);
}

}  // namespace graylith
