// The layer's loops. Threads and code paths meet its algorithms only here.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/imaging/code_path.h"
#include "platform/imaging/plane.h"
#include "platform/parallel.h"

namespace graylith {

// The rows that one worker computes. No two shares of a call have the same worker.
struct Share {
  int32_t worker;
  int32_t begin, end;
};

// How the rows of a call are divided: among the whole team, or not at all if there is little to do.
class RowSplit {
 public:
  // The cost of a pixel is relative to an addition's.
  explicit RowSplit(IppiSize size, double pixelCost = 1) : rows(size.height) {
    const bool worthThreads = pixelCost * size.width * size.height >= kLeastParallelCost;
    rowsPerShare = static_cast<int32_t>(DivideRoundingUp(rows, worthThreads ? TeamSize() : 1));
  }

  int32_t Workers() const { return static_cast<int32_t>(DivideRoundingUp(rows, rowsPerShare)); }
  int32_t RowsPerShare() const { return rowsPerShare; }

  // Calls loop<the code path's vector>(share) for every share.
  template <class Loop>
  void RunWithVectors(const Loop& loop) const {
    ParallelFor(Workers(), [&](int32_t worker) {
      const int32_t begin = worker * rowsPerShare;
      const Share share{worker, begin, begin + std::min(rowsPerShare, rows - begin)};
      RunOnCodePath([&]<class Vector>() { loop.template operator()<Vector>(share); });
    });
  }

  template <class Loop>
  void Run(const Loop& loop) const {
    RunWithVectors([&]<class>(Share share) { loop(share); });
  }

  template <class Loop>
  void ForEachRow(const Loop& loop) const {
    Run([&](Share share) {
      for (int32_t y = share.begin; y < share.end; ++y) loop(y);
    });
  }

 private:
  static constexpr double kLeastParallelCost = 1 << 19;

  int32_t rows, rowsPerShare;
};

// dst[x] := formula(src[x]...), vectorised. A source may be the destination or lie ahead of it.
template <class Formula, class Out, class... In>
void MapRow(int64_t length, Formula formula, Out* dst, const In*... src) {
#pragma GCC ivdep
  for (int64_t x = 0; x < length; ++x) StoreSample<Out>(dst + x, formula(LoadSample(src + x)...));
}

// The element-wise loop.
template <class Formula, class Out, class... In>
IppStatus Map(IppiSize size, Formula formula, Plane<Out> dst, Plane<In>... src) {
  if (const IppStatus refusal = Check(size, dst.origin, src.origin...)) return refusal;
  RowSplit(size).ForEachRow(
      [&](int32_t y) { MapRow(size.width, formula, dst.Row(y), src.Row(y)...); });
  return ippStsNoErr;
}

}  // namespace graylith
