// The loop that every row kernel shares.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/simd/float4.h"
#include "platform/parallel.h"

namespace graylith {

constexpr ptrdiff_t kLanes = 4;

// Calls body(offset of a row, its number of four-pixel groups), the rows in parallel.
// Rows are padded to 64 bytes, so the last group may run past the width.
template <class Body>
void ForEachRow(int32_t rows, int32_t cols, int32_t stride, const Body& body) {
  const ptrdiff_t groups = (cols + kLanes - 1) / kLanes;
  ParallelFor(rows, [&](ptrdiff_t row) { body(row * stride, groups); });
}

// Calls body(offset of a group).
template <class Body>
void ForEachGroup(int32_t rows, int32_t cols, int32_t stride, const Body& body) {
  ForEachRow(rows, cols, stride, [&](ptrdiff_t start, ptrdiff_t groups) {
    const Body local = body;  // no store can reach a copy, so what it captured stays in registers
    for (ptrdiff_t group = 0; group < groups; ++group) local(start + group * kLanes);
  });
}

}  // namespace graylith
