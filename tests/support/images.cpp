/*
 * Makes repeatable test images, compares them with each other or with the reference model, and
 * runs code under several pairings of code path and thread count. FilterCheck::On joins these: it
 * checks a filter's result against the model, then uses that result to check runs between views
 * and in place. The images draw on one shared generator, so the order of calls within a test
 * decides their pixels.
 */
#include "tests/support/images.h"

#include <omp.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "platform/imaging/code_path.h"

namespace graylith {
namespace {

std::mt19937& Random() {
  static std::mt19937 random;
  static const testing::TestInfo* seededFor = nullptr;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // The exchange remembers the current test and reseeds on the first call from a different one, so
  // a test's pixels do not depend on which tests ran before it. The state is shared without a
  // lock, so call this from one thread.
  if (std::exchange(seededFor, test) != test) random.seed();
  return random;
}

constexpr int32_t kGuard = 3;  // odd, so that views are not aligned

KrImage Guarded(const KrImage& image) {
  // The border holds noise of up to a million either way, so a filter that reads it by mistake
  // gives a result far off, and one that writes there is noticed.
  KrImage parent = Noise({image.Width() + 2 * kGuard, image.Height() + 2 * kGuard},
                         image.PlaneCount(), -1e6f, 1e6f);
  parent.Inset(kGuard).CopyFrom(image);
  return parent;
}

}  // namespace

KrImage Noise(IppiSize size, int32_t planes, float lo, float hi) {
  KrImage image(size, planes);
  std::mt19937& random = Random();
  for (int32_t i = 0; i < planes; ++i) {
    // Covers whole strides, so a filter that lets padding into its sums spreads NaN into the
    // result.
    std::fill_n(image.Data(i), image.Stride() * size.height, kNan);
    for (int32_t y = 0; y < size.height; ++y) {
      std::generate_n(image.Row(i, y), size.width, [&] {
        // The top 24 bits fit a float's significand exactly, so the fraction stays below 1 and is
        // not rounded up to it.
        return std::lerp(lo, hi, static_cast<float>(random() >> 8) * 0x1p-24f);
      });
    }
  }
  return image;
}

KrImage Filled(IppiSize size, int32_t planes, float value) {
  // Equal ends make std::lerp return the value exactly. A number is still drawn for each pixel, so
  // adding a call shifts the later Noise images of the test.
  return Noise(size, planes, value, value);
}

KrImage RowOf(const std::vector<float>& values) {
  KrImage image = Filled({static_cast<int32_t>(values.size()), 1}, 1, 0);
  std::ranges::copy(values, image.Data());
  return image;
}

std::vector<float> Pixels(const KrImage& image) {
  std::vector<float> pixels(static_cast<size_t>(image.PlaneCount()) * image.Width() *
                            image.Height());
  image.CopyPixelsTo(pixels.data());
  return pixels;
}

model::Plane Model(const KrImage& image, int32_t plane) {
  return {image.Width(), image.Height(), [&](int x, int y) { return image.Pixel(plane, x, y); }};
}

bool Close(double actual, double expected, double tolerance) {
  if (std::isnan(expected)) return std::isnan(actual);
  if (std::isinf(expected)) return actual == expected;
  // With a tolerance of 1e-5, an expected 200 allows 0.002 and an expected 0.01 allows 1e-5. A NaN
  // where a number is expected fails the comparison.
  return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

testing::AssertionResult Matches(const model::Plane& actual, const model::Plane& expected,
                                 double tolerance) {
  if (actual.width != expected.width || actual.height != expected.height) {
    return testing::AssertionFailure() << "the size is " << actual.width << " x " << actual.height;
  }
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    if (!Close(actual.pixels[i], expected.pixels[i], tolerance)) {
      return testing::AssertionFailure()
             << actual.pixels[i] << " is not " << expected.pixels[i] << " at (" << i % actual.width
             << ", " << i / actual.width << ")";
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult Identical(const KrImage& actual, const KrImage& expected) {
  const auto same = [](float a, float b) {
    // Comparing bits tells 0 from -0, which == would let pass.
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
  };
  if (actual.Size() == expected.Size() &&
      std::ranges::equal(Pixels(actual), Pixels(expected), same)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the images differ";
}

KrImage OnEveryPath(const std::function<KrImage()>& run) {
  const int defaultThreads = omp_get_max_threads();
  KrImage first;
  for (const auto& [path, threads] : {std::pair{CodePath::Sse2, 1},
                                      {CodePath::Sse2, 3},
                                      {CodePath::Avx2, 1},
                                      {CodePath::Avx2, 8}}) {
    LimitCodePath(path);
    omp_set_num_threads(threads);
    KrImage result = run();
    // The single-threaded SSE2 run becomes the reference. `run` must not return an empty image, or
    // the next result would replace it uncompared. It should not call Noise either, which would
    // draw new pixels each time.
    if (first.IsEmpty()) {
      first = std::move(result);
    } else {
      EXPECT_TRUE(Identical(result, first))
          << "path " << static_cast<int>(path) << ", " << threads << " threads";
    }
  }
  omp_set_num_threads(defaultThreads);
  return first;
}

void FilterCheck::On(const KrImage& image) const {
  SCOPED_TRACE(testing::PrintToString(image.Size()));
  const KrImage result = OnEveryPath([&] {
    KrImage destination;
    filter(destination, image.Inset(frame));
    return destination;
  });
  ASSERT_EQ(result.PlaneCount(), image.PlaneCount());
  for (int32_t i = 0; i < image.PlaneCount(); ++i) {
    // The model sees the whole image and is inset afterwards, so it works from the same real
    // pixels around the source as the filter.
    EXPECT_TRUE(Matches(Model(result, i), model(Model(image, i)).Inset(frame), tolerance))
        << "plane " << i;
  }

  const KrImage sourceParent = Guarded(image), source = sourceParent.Inset(kGuard + frame);
  const auto expectOnlyTheViewChanges = [&](const KrImage& parent, int32_t margin) {
    // The expectation is copied before the filter runs, so one comparison covers both the result
    // and the untouched surroundings.
    const KrImage expected = parent.Copy();
    expected.Inset(margin).CopyFrom(result);
    KrImage view = parent.Inset(margin);
    filter(view, source);
    EXPECT_TRUE(Identical(parent, expected))
        << (&parent == &sourceParent ? "in place" : "between views");
  };
  // The view starts at -7 so that pixels the filter skips stand out. The in-place run must come
  // last, because it overwrites the source.
  expectOnlyTheViewChanges(Guarded(Filled(result.Size(), result.PlaneCount(), -7)), kGuard);
  if (inPlace) expectOnlyTheViewChanges(sourceParent, kGuard + frame);
}

}  // namespace graylith
