#pragma once

#include <algorithm>
#include <cstdint>

namespace graylith {

// The window of output i holds inputs i - before to i + after.
struct Window {
  int64_t before, after;

  int64_t Length() const { return before + 1 + after; }
};

// Combines the inputs of every window of outputs [begin, end), in two steps for each output however
// long the window is (van Herk; Gil and Werman). The windows of Length() consecutive outputs all
// touch one pivot, so each is a run that grows leftwards from there and a run that grows
// rightwards. Nothing is ever taken out of a run, so sums do not drift.
//
//   clear()     begins a run
//   take(j)     adds input j to the run
//   park(i)     keeps the run so far, as the left part of output i
//   finish(i)   completes output i with the run so far
//
// The pivots do not depend on `begin`, so neither does the order in which inputs are combined.
template <class Clear, class Take, class Park, class Finish>
void SlideWindow(int64_t begin, int64_t end, Window window, Clear clear, Take take, Park park,
                 Finish finish) {
  for (int64_t first = begin; first < end;) {
    const int64_t blockEnd = (first / window.Length() + 1) * window.Length();
    const int64_t last = std::min(blockEnd, end) - 1;
    const int64_t pivot = blockEnd - window.before;

    clear();
    for (int64_t i = last, next = pivot - 1; i >= first; --i) {
      while (next >= i - window.before) take(next--);
      park(i);
    }
    clear();
    for (int64_t i = first, next = pivot; i <= last; ++i) {
      while (next <= i + window.after) take(next++);
      finish(i);
    }
    first = last + 1;
  }
}

}  // namespace graylith
