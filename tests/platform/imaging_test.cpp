// What KrImage's tests cannot reach of the imaging layer.
#include "platform/imaging/imaging.h"

#include <omp.h>

#include <bit>
#include <cmath>

#include "platform/imaging/code_path.h"
#include "tests/support/images.h"

namespace graylith {
namespace {

TEST(Imaging, InitPicksTheBestPathAllowed) {
  // The limit set at the end takes effect without a second ippInit. It also leaves later tests
  // free to use AVX2.
  LimitCodePath(CodePath::Sse2);
  ippInit();
  EXPECT_EQ(CurrentCodePath(), CodePath::Sse2);
  LimitCodePath(CodePath::Avx2);
  EXPECT_EQ(CurrentCodePath(), __builtin_cpu_supports("avx2") ? CodePath::Avx2 : CodePath::Sse2);
}

TEST(Imaging, AReleasedPlaneServesTheNextOfItsSizeOnly) {
  const KrImage inUse(1000, 1000, 1);
  // The temporary dies with this statement, so the pointer may only be compared, not read. The
  // order of the next three images matters: the smaller one must pass the plane by, `same` takes
  // it, and `another` finds it taken.
  const float* released = KrImage(1000, 1000, 1).Data();
  const KrImage smaller(1000, 999, 1), same(1000, 1000, 1), another(1000, 1000, 1);
  EXPECT_EQ(same.Data(), released);
  EXPECT_NE(another.Data(), released);
}

TEST(Imaging, ExpAndLnAreWithinTwoUnitsInTheLastPlace) {
  // These sit on the edges of Exp: 88.72 still gives a finite float and 88.73 overflows, while
  // -103.9 rounds to the smallest denormal and -104 to zero.
  std::vector<float> sweep = {-0.0f,  1,       kInfinity, -kInfinity, 88.72f,
                              88.73f, -103.9f, -104,      1e-45f};
  // A 32-bit counter would wrap before reaching the limit. The odd stride varies the low bits too
  // and gives about 524,000 values.
  for (uint64_t bits = 0; bits < 1ULL << 32; bits += 8191) {
    sweep.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits)));
  }

  const auto check = [&](void (KrImage::*apply)(), double (*exact)(double)) {
    const KrImage result = OnEveryPath([&] {
      KrImage image = RowOf(sweep);
      (image.*apply)();
      return image;
    });
    for (size_t i = 0; i < sweep.size(); ++i) {
      const double expected = exact(sweep[i]);
      const float rounded = static_cast<float>(expected), actual = result.Data()[i];
      // The gap to the next float above. At zero it is the smallest denormal, so the bound does
      // not vanish there.
      const double unit = std::nextafter(std::abs(rounded), kInfinity) - std::abs(rounded);
      ASSERT_TRUE(std::isfinite(rounded) ? std::abs(actual - expected) <= 2 * unit
                                         : Close(actual, rounded, 0))
          << sweep[i] << " gives " << actual;
    }
  };
  check(&KrImage::Exp, [](double x) { return std::exp(x); });
  // std::log gives minus infinity for -0, but Ln must answer NaN whenever the sign bit is set.
  check(&KrImage::Ln, [](double x) -> double { return std::signbit(x) ? kNan : std::log(x); });
}

TEST(Imaging, WorkBuffersStayModestAtAnyRadius) {
  const int threads = omp_get_max_threads();
  omp_set_num_threads(8);
  constexpr int32_t kSide = 2'000'001;
  int64_t spec = 0, buffer = 0;
  const auto expectModest = [&](IppStatus status) {
    EXPECT_EQ(status, ippStsNoErr);
    // One float per kernel position would already take 8,000,004 bytes, well over these 4 MiB.
    EXPECT_LT(spec + buffer, 4 << 20);
  };
  expectModest(ippiFilterGaussianGetBufferSize({640, 480}, kSide, ipp32f, 1, &spec, &buffer));
  expectModest(ippiMorphologyBorderGetSize_32f_C1R(640, {kSide, kSide}, &spec, &buffer));
  expectModest(ippiFilterBoxBorderGetBufferSize({640, 480}, {kSide, kSide}, ipp32f, 1, &buffer));
  omp_set_num_threads(threads);
}

TEST(Imaging, RefusalsWriteNothing) {
  const KrImage image = Filled({4, 4}, 1, 2);
  float* plane = image.Data();
  EXPECT_EQ(ippiCopy_32f_C1R(nullptr, 64, plane, 64, {4, 4}), ippStsNullPtrErr);
  EXPECT_EQ(ippiAddC_32f_C1IR(1, plane, 64, {4, 0}), ippStsSizeErr);
  // With the null in the middle, a copy that checked each plane only on reaching it would already
  // have put a zero over the first 2.
  float* const planes[] = {plane, nullptr, plane};
  const float pixel[3] = {};
  EXPECT_EQ(ippiCopy_32f_C3P3R(pixel, 12, planes, 64, {1, 1}), ippStsNullPtrErr);

  int64_t specSize = 0, bufferSize = 0;
  ASSERT_EQ(ippiFilterGaussianGetBufferSize({4, 4}, 3, ipp32f, 1, &specSize, &bufferSize), 0);
  const auto spec = Own<IppFilterGaussianSpec>(ippMalloc(specSize), ippFree);
  const auto buffer = Own(ippMalloc(bufferSize), ippFree);
  ASSERT_EQ(
      ippiFilterGaussianInit({4, 4}, 3, 1, ippBorderRepl, ipp32f, 1, spec.get(), buffer.get()), 0);
  // 62 bytes have room for four floats but are no whole number of them.
  EXPECT_EQ(
      ippiFilterGaussianBorder_32f_C1R(plane, 62, plane, 64, {4, 4}, 0, spec.get(), buffer.get()),
      ippStsStepErr);
  EXPECT_EQ(Pixels(image), std::vector(16, 2.f));
}

}  // namespace
}  // namespace graylith
