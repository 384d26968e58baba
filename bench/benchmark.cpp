// The whole run through the built module, and each stage by itself. A figure is a ratio within one
// run: "/default" to the default job's time for a pixel, "/copy" to a parallel copy of one plane.
//
//   graylith_benchmark [WIDTH HEIGHT] [--benchmark_...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "bench/pages.h"
#include "bench/ready_run.h"
#include "engine/kernels/kernels.h"
#include "image/kr_image.h"
#include "platform/imaging/imaging.h"
#include "plugin/transport.h"

namespace graylith {
namespace {

// The first of a family of cases sets the time that the others are measured by.
struct Yardstick {
  const char* name;
  // Zero means that no case has been timed yet. The first Measure to see it writes its own time
  // here and so reports a ratio of 1. If a filter on the command line leaves out the default case,
  // the first case that does run becomes the base.
  double secondsPerPixel = 0;
};

// Reports the best turn, since whatever else the machine does can only add time.
void Measure(benchmark::State& state, Yardstick& yardstick, IppiSize size,
             const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> best = Clock::duration::max();
  while (state.KeepRunning()) {
    const auto start = Clock::now();
    work();
    // The difference comes in the clock's own ticks while best holds seconds as a double, so
    // std::min needs the type spelled out to accept both.
    best = std::min<decltype(best)>(best, Clock::now() - start);
  }
  // Evaluated from left to right in double, so width × height is never formed as an integer. 48 ms
  // on 6000 × 4000 pixels gives 2 ns a pixel.
  const double secondsPerPixel = best.count() / size.width / size.height;
  if (yardstick.secondsPerPixel == 0) yardstick.secondsPerPixel = secondsPerPixel;
  state.counters["best ms"] = 1000 * best.count();
  state.counters[yardstick.name] = secondsPerPixel / yardstick.secondsPerPixel;
}

void Register(const std::string& name, const std::function<void(benchmark::State&)>& body) {
  benchmark::RegisterBenchmark(name.c_str(), body)
      ->Iterations(10)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

void RegisterRuns(IppiSize size) {
  // Static, because the registered bodies use it only when main runs the benchmarks, after this
  // function has returned. The shape and the settings are copied into each body for the same
  // reason.
  static Yardstick byDefault{"/default"};
  const auto add = [](const std::string& name, IppiSize shape, int32_t depth,
                      const Settings& settings, bool smallPages = false) {
    Register("run/" + name, [=](benchmark::State& state) {
      // Set before ReadyRun allocates, since the switch acts on pages as they are first touched,
      // and put back so that the next case starts from the usual state. The constructor also makes
      // one Start of its own, so that first run is not timed.
      UseSmallPages(smallPages);
      ReadyRun run(shape.width, shape.height, depth, settings);
      Measure(state, byDefault, shape, [&] { run.Start(); });
      UseSmallPages(false);
    });
  };
  add("default", size, 8, {});
  add("16 bits", size, 16, {});
  add("32 bits", size, 32, {});
  add("automatic weights", size, 8, {{"BWFI", 7}});
  add("gamma", size, 8, {{"GAMF", 1.2}});
  for (const int radius : {3, 50, 200}) {
    add("radius " + std::to_string(radius), size, 8, {{"ALRA", 1.0 * radius}});
  }
  // Halving both sides turns 6000 × 4000 into 3000 × 2000. The ratio is per pixel, so a figure
  // above 1 here shows costs that do not shrink with the picture.
  add("a quarter of the pixels", {size.width / 2, size.height / 2}, 8, {});
  add("four times the pixels", {size.width * 2, size.height * 2}, 8, {});
  add("small pages", size, 8, {}, true);
}

// Planes that have all been touched already.
struct Planes {
  explicit Planes(IppiSize size)
      : samples(size_t{3} * size.width * size.height), color(size, 3), tint(size, 3) {
    // 7 and 251 have no common factor, so the pattern takes each value from 0 to 250 once before
    // it repeats: sample 35 is 245 and sample 36 is 1.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 7 % 251);
    job = {samples.data(), samples.data(), 3,           3 * size.width,
           3 * size.width, size.width,     size.height, Depth8u};
    Pre(&color, &job);
    Pre(&tint, &job);
    a.CopyFrom(color.Channel(0));
    b.CopyFrom(color.Channel(1));
  }

  std::vector<uint8_t> samples;
  FilterJob job{};
  KrImage color, tint, a, b;
};

void RegisterStages(IppiSize size) {
  static Yardstick byCopy{"/copy"};
  const auto add = [=](const std::string& name, const std::function<void(Planes&)>& stage) {
    Register("stage/" + name, [=](benchmark::State& state) {
      // Built inside the body but outside the timed work, so each case starts from fresh planes.
      // The turns within one case share them, and a stage that works in place feeds on its own
      // last result.
      Planes planes(size);
      Measure(state, byCopy, size, [&] { stage(planes); });
    });
  };
  const int32_t rows = size.height, cols = size.width;
  static constexpr float kTint[] = {0.9f, 0.7f, 0.5f};

  add("copy", [](Planes& p) { p.a.CopyFrom(p.b); });
  add("copy to a fresh plane", [](Planes& p) {
    // The byte steps on by one each turn, and 256 is a multiple of 32, so the height differs from
    // the turn before even when the byte wraps.
    KrImage fresh(p.b.Width(), p.b.Height() - ++p.samples[0] % 32, 1);  // no spare has this size
    fresh.CopyFrom(p.b);
  });
  add("Pre", [](Planes& p) { Pre(&p.color, &p.job); });
  add("lightness", [](Planes& p) { p.a.ExtractLChannel(p.color); });
  add("gamma", [](Planes& p) { p.a.Pow(p.b, 1.2f); });
  for (const int radius : {3, 10, 200}) {
    add("maximum, radius " + std::to_string(radius),
        [=](Planes& p) { p.a.MaxFilter(p.b, radius); });
    add("blur, sigma " + std::to_string(radius),
        [=](Planes& p) { p.a.Blur(p.b, static_cast<float>(radius), 4); });
  }
  add("levels", [=](Planes& p) {
    // This kernel takes its column count as the stride too, so it gets the padded stride rather
    // than the width. Two colour planes stand in for the minimum and maximum, as only the time
    // matters.
    LocalAutoLevelsKr(p.b.Data(), p.color.Data(0), p.color.Data(1), p.a.Data(), rows, p.a.Stride());
  });
  add("overlay", [](Planes& p) { p.a.Overlay(p.b, p.a); });
  add("blend", [](Planes& p) { p.a.Blend(p.b, p.color, 0.75f); });
  add("tint style", [=](Planes& p) {
    ApplyTintStyleSseKr(p.tint.Data(0), p.tint.Data(1), p.tint.Data(2), p.a.Data(), rows, cols,
                        p.a.Stride(), kTint, kTint);
  });
  add("curve",
      [=](Planes& p) { ApplyCurveCompSseKr(p.a.Data(), p.a.Data(), rows, cols, p.a.Stride()); });
  add("tint merge", [=](Planes& p) {
    MergeTintImageSseKr(p.color.Data(0), p.color.Data(1), p.color.Data(2), p.a.Data(),
                        p.tint.Data(0), p.tint.Data(1), p.tint.Data(2), rows, cols, p.a.Stride());
  });
  add("Post", [](Planes& p) { Post(&p.color, &p.color, 0, false, &p.job, false); });
}

}  // namespace
}  // namespace graylith

int main(int count, char** words) {
  using namespace graylith;
  benchmark::Initialize(&count, words);
  // Initialize has already taken its own flags out of words, so a count of 3 means the program
  // name and two sizes. Any other count falls back to 24 megapixels.
  const IppiSize size =
      count == 3 ? IppiSize{std::stoi(words[1]), std::stoi(words[2])} : IppiSize{6000, 4000};
  ippInit();
  RegisterRuns(size);
  RegisterStages(size);
  benchmark::RunSpecifiedBenchmarks();
}
