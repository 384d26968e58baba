/*
 * Checks how samples travel between a job's byte buffers and the planes of a KrImage. Most tests
 * wrap a Document in a job through JobFor, carry samples in with Pre, PreSerial or ImportJobInput
 * and out with Post or ExportJobOutput, and compare the result with what the Document itself
 * reads. A job holds bare pointers into its documents, so they must outlive it.
 */
#include "plugin/transport.h"

#ifndef _WIN32
#include <sys/mman.h>
#endif

#include <cmath>

#include "tests/support/documents.h"
#include "tests/support/images.h"

namespace graylith {
namespace {

FilterJob JobFor(const Document& in, Document& out) {
  // The offset of the second row's first sample is the row stride. It serves both sides, so `out`
  // must have the shape of `in`. Dividing the depth by 16 turns 8, 16 and 32 into the codes 0, 1
  // and 2.
  const auto rowBytes = static_cast<int32_t>(in.Offset(0, 1, 0));
  return {in.bytes.data(), out.bytes.data(), in.planes, rowBytes,
          rowBytes,        in.width,         in.height, static_cast<SampleDepth>(in.depth / 16)};
}

Document BlankLike(const Document& in) { return {in.width, in.height, in.planes, in.depth}; }

TEST(Transport, EveryRoadInAndOutReturnsTheSamples) {
  for (const int32_t depth : {8, 16, 32}) {
    for (const auto& [planes, height] : {std::pair{3, 1}, {3, 199}, {3, 201}, {1, 213}}) {
      SCOPED_TRACE(testing::Message()
                   << depth << " bits, " << planes << " planes, " << height << " rows");
      const Document in = NoisyDocument(45, height, planes, depth);
      Document out = BlankLike(in);
      const FilterJob job = JobFor(in, out);

      KrImage image = OnEveryPath([&] {
        KrImage scaled(in.width, in.height, in.planes);
        Pre(&scaled, &job);
        return scaled;
      });
      for (int i = 0; i < planes; ++i) EXPECT_TRUE(Matches(Model(image, i), Model(in, i), 1e-7));

      KrImage serial(image.Size(), planes), untouched = Filled(image.Size(), planes, 5);
      PreSerial(&untouched, &serial, false, &job);
      EXPECT_TRUE(Identical(serial, image));
      // Scaled samples are at most 1, so a single one written here would pull the minimum below 5.
      EXPECT_EQ(untouched.Min(), 5);

      Post(&image, &image, 0, false, &job, false);
      EXPECT_TRUE(out == in);

      // Without this the last comparison could pass on what Post left behind.
      std::ranges::fill(out.bytes, std::byte{});
      const std::unique_ptr<KrImage> unscaled = ImportJobInput(&job);
      // This road keeps the document's own units, so the last sample equals the raw one without
      // division by white.
      EXPECT_EQ(unscaled->Pixel(planes - 1, 44, height - 1), in.Get(44, height - 1, planes - 1));
      unscaled->ExportJobOutput(&job);
      EXPECT_TRUE(out == in);
    }
  }
}

#ifndef _WIN32
TEST(Transport, RowsMayLieGigabytesIntoABuffer) {
  constexpr int32_t kRows = 201, kRowBytes = 40'000'000;
  // The product is 8,040,000,000, which needs 64 bits. Row 54 already starts beyond the reach of a
  // signed 32-bit offset, and row 108 beyond an unsigned one.
  constexpr size_t kBytes = size_t{kRows} * kRowBytes;
  // Only the pages that are touched take memory.
  void* mapping = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(mapping, MAP_FAILED);
  // Each row holds two pixels of input, then two of output.
  const auto row = [&](int64_t y) { return static_cast<uint8_t*>(mapping) + y * kRowBytes; };
  const FilterJob job{row(0), row(0) + 6, 3, kRowBytes, kRowBytes, 2, kRows, Depth8u};

  for (const bool inStrips : {true, false}) {
    // The inner fill returns the end of the input, where the outer one clears the output. Values
    // run from 1 to 201, so they fit a byte and differ from the cleared zeros.
    for (int32_t y = 0; y < kRows; ++y) std::fill_n(std::fill_n(row(y), 6, y + 1), 6, 0);
    if (inStrips) {
      KrImage image(2, kRows, 3);
      Pre(&image, &job);
      Post(&image, &image, 0, false, &job, false);
    } else {
      ImportJobInput(&job)->ExportJobOutput(&job);
    }
    for (int32_t y = 0; y < kRows; ++y) ASSERT_EQ(std::count(row(y), row(y) + 12, y + 1), 12) << y;
  }
  munmap(mapping, kBytes);
}
#endif

TEST(Transport, SamplesAreTruncatedAndSaturated) {
  const std::vector<float> values = {1,         0.99999f,   -0.3f, 1.5f, 3,
                                     kInfinity, -kInfinity, kNan,  1e30f};
  // White is 255 or 32768. So 0.99999 becomes 254.997 and is cut to 254, or 32767.67 and is cut to
  // 32767. At 16 bits 1.5 still fits as 49152, while 3 stops at 65535.
  const std::pair<int32_t, std::vector<double>> cases[] = {
      {8, {255, 254, 0, 255, 255, 255, 0, 0, 255}},
      {16, {32768, 32767, 0, 49152, 65535, 65535, 0, 0, 65535}}};
  for (const auto& [depth, expected] : cases) {
    Document out{90, 1, 1, depth};  // long enough for whole vectors and a tail
    const FilterJob job = JobFor(out, out);
    OnEveryPath([&] {
      KrImage image(90, 1, 1);
      // Nine shares no factor with 4 or 8, so the ten rounds take each value through different
      // vector lanes.
      for (int x = 0; x < 90; ++x) image.Data()[x] = values[x % 9];
      Post(&image, &image, 0, false, &job, false);
      // Reading the stored samples back lets OnEveryPath compare what each path wrote.
      return std::move(*ImportJobInput(&job));
    });
    for (int x = 0; x < 90; ++x) {
      EXPECT_EQ(out.Get(x, 0, 0), expected[x % 9]) << depth << " bits, " << values[x % 9];
    }
  }
}

TEST(Transport, YCbCrThereAndBack) {
  const Document in = NoisyDocument(9, 205, 3, 32);
  Document out = BlankLike(in);
  const FilterJob job = JobFor(in, out);
  KrImage rgb(9, 205, 3), ycbcr(9, 205, 3);
  // With the flag set both images are filled: the first with YCbCr, the second with the scaled RGB
  // it came from.
  PreSerial(&ycbcr, &rgb, true, &job);
  EXPECT_TRUE(Follows(
      ycbcr.Channel(0),
      [](double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; },
      rgb.Channel(0), rgb.Channel(1), rgb.Channel(2)));
  Post(&ycbcr, &rgb, 0, true, &job, false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Matches(Model(out, i), Model(in, i), 2e-4));
}

TEST(Transport, PostBlendsOnlyBelowFullStrength) {
  Document out{1, 1, 1, 32};
  const FilterJob job = JobFor(out, out);
  // NaN compares below nothing and counts as full strength, so the 3 goes out unblended, as it
  // does at 1.
  for (const auto& [strength, expected] : {std::pair{0.25f, 6.25}, {1.f, 3.0}, {kNan, 3.0}}) {
    KrImage image = RowOf({3}), source = RowOf({8});
    Post(&image, &source, strength, false, &job, true);
    EXPECT_EQ(out.Get(0, 0, 0), expected);
  }
}

TEST(Transport, OtherPlaneCountsAndDepthsAreNotCarried) {
  Document document{2, 2, 2, 8};
  FilterJob job = JobFor(document, document);
  Filled({2, 2}, 2, 9).ExportJobOutput(&job);
  EXPECT_TRUE(document == BlankLike(document));
  EXPECT_THROW(ImportJobInput(&job), std::invalid_argument);
  // The plane count is made valid first, so that only the depth code can cause the second throw.
  job.planeCount = 1;
  job.depthCode = SampleDepth{3};
  EXPECT_THROW(ImportJobInput(&job), std::invalid_argument);
}

}  // namespace
}  // namespace graylith
