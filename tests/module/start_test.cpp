/*
 * Runs whole documents through the filter and compares them, sample by sample, with a model of the
 * pipeline. A typical test keeps a copy of the document, calls Filter, which changes the document
 * in place, and hands both to IsFiltered. Tests of bad settings check instead that the output
 * buffer still holds nothing but kUnwritten bytes. The later ones vary the surroundings: the
 * caller's floating-point mode, random input, other threads and repeated loading.
 */
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cmath>
#include <random>
#include <span>
#include <thread>

#include "tests/support/documents.h"
#include "tools/host/stand_in_host.h"

namespace graylith {
namespace {

// The rectangle's first three planes are the model's picture, truncated; nothing else has changed.
testing::AssertionResult IsFiltered(const Document& after, const Document& before, Rect32 rect,
                                    const model::Options& options = {}) {
  const auto area = [&](int plane) {
    return model::Plane(rect.right - rect.left, rect.bottom - rect.top, [&](int x, int y) {
      return before.Get(rect.left + x, rect.top + y, plane) / before.White();
    });
  };
  const model::Rgb picture = model::Pipeline({area(0), area(1), area(2)}, options);
  // Integer depths truncate, and saturate at the largest value the depth can hold; 32-bit samples
  // are neither clamped nor rounded.
  const auto sample = [&](double value) {
    if (after.depth == 32) return value;
    return std::floor(std::clamp(value * after.White(), 0.0, std::exp2(after.depth) - 1));
  };
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      for (int k = 0; k < after.planes; ++k) {
        // Outside the rectangle and in a fourth plane, least and most stay equal, so no change at
        // all passes.
        double least = before.Get(x, y, k), most = least;
        if (k < 3 && x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) {
          const double exact = picture[k](x - rect.left, y - rect.top);
          // The tolerance is applied before truncation. With White() at 255, an exact 0.2 is 51
          // and 0.19999 truncates to 50, so both pass; an exact 0.5 is 127.5, and only 127 passes.
          least = sample(exact - 1e-5);
          most = sample(exact + 1e-5);
        }
        const double actual = after.Get(x, y, k);
        // Phrased as a negation so that a NaN, for which both comparisons are false, fails.
        if (!(actual >= least && actual <= most)) {
          return testing::AssertionFailure()
                 << actual << " is not " << least << " at " << x << ", " << y << ", plane " << k;
        }
      }
    }
  }
  return testing::AssertionSuccess();
}

// True for an empty span as well.
bool Unwritten(std::span<const std::byte> bytes) {
  return std::ranges::count(bytes, StandInHost::kUnwritten) == std::ssize(bytes);
}

TEST(Start, FiltersExactlyTheSelectionOfAFourPlaneLayer) {
  const Settings settings = {{"BWFI", 2},   {"GAMF", 0.9},  {"ALRA", 4.0}, {"ALIN", 60.0},
                             {"BORA", 9.0}, {"BOIN", 30.0}, {"T01R", 0.9}, {"T01G", 0.6},
                             {"T01B", 0.3}, {"T02R", 0.7},  {"T02G", 0.8}, {"T02B", 1.1}};
  // OPER and GAMC are not among the settings, so the 1 and the true here stand for the module's
  // defaults.
  const model::Options options{
      1, 2, true, 0.9f, 4, 60, 9, 30, {0.9f, 0.6f, 0.3f}, {0.7f, 0.8f, 1.1f}};
  // Top, left, bottom, right: 53 columns and 211 rows of a document 70 wide and 230 high.
  const Rect32 selection{7, 5, 218, 58};
  for (const int32_t depth : {8, 16, 32}) {
    SCOPED_TRACE(depth);
    StandInHost host;
    host.inputPadding = 13;  // so rows are not even aligned to their samples
    host.outputPadding = 6;
    const Document before = NoisyDocument(70, 230, 4, depth);
    Document document = before;
    ASSERT_EQ(host.Filter(document, settings, selection), 0);
    EXPECT_TRUE(IsFiltered(document, before, selection, options));
    EXPECT_EQ(host.advanceCount, 1);
    EXPECT_EQ(host.bigDocument.PluginUsing32BitCoordinates, 0);
    for (size_t end = host.output.rowBytes; end <= host.output.bytes.size();
         end += host.output.rowBytes) {
      // The last 6 bytes of a row are the padding set above, which the filter must not touch.
      ASSERT_TRUE(Unwritten(std::span(host.output.bytes).subspan(end - 6, 6)));
    }
  }
}

TEST(Start, UsesWideCoordinatesOnlyWhenTheRectangleNeedsThem) {
  const Document before = NoisyDocument(40000, 2);
  // A right edge of 32767 is the last that fits in 16 bits; 32768 is the first that does not.
  for (const Rect32 rect : {Rect32{0, 32700, 2, 32767}, {0, 32700, 2, 32768}, {0, 0, 2, 40000}}) {
    StandInHost host;
    Document document = before;
    ASSERT_EQ(host.Filter(document, {}, rect), 0);
    EXPECT_EQ(host.bigDocument.PluginUsing32BitCoordinates != 0, rect.right > 32767);
    EXPECT_TRUE(IsFiltered(document, before, rect));
  }
}

TEST(Start, RequestsNothingForAnEmptyRectangleOrAnUnsupportedMode) {
  StandInHost host;
  Document gray{4, 4, 2, 16}, bitmap{4, 4, 3, 1}, rgb{4, 4};
  EXPECT_EQ(host.Filter(gray), -30101);
  EXPECT_EQ(host.Filter(bitmap), -30101);
  // This rectangle has no rows, and the next has its left edge beyond its right one. Both count as
  // success.
  EXPECT_EQ(host.Filter(rgb, {}, Rect32{2, 1, 2, 3}), 0);
  EXPECT_EQ(host.Filter(rgb, {}, Rect32{0, 3, 2, 1}), 0);
  EXPECT_EQ(host.advanceCount, 0);
}

TEST(Start, BadSettingsGiveAResultCodeAndWriteNothing) {
  const std::pair<Setting, ErrorCode> cases[] = {{{"BWFI", 8}, -30100},
                                                 {{"ALRA", 23170.0}, -30100},
                                                 {{"BORA", 1e300}, -30100},
                                                 {{"ALRA", 0.5}, -1}};
  for (const auto& [setting, code] : cases) {
    StandInHost host;
    Document document = NoisyDocument(20, 20);
    EXPECT_EQ(host.Filter(document, {setting}), code) << setting.key;
    EXPECT_TRUE(Unwritten(host.output.bytes));
    EXPECT_EQ(host.handles.LockCount(), 0);
  }
}

TEST(Start, AHostThatDoesNotDeliverIsReported) {
  // One host serves all four cases, so each failure must leave it fit for the next call.
  StandInHost host;
  Document document = NoisyDocument(20, 20);
  host.advance = [] { return ErrorCode{-128}; };
  EXPECT_EQ(host.Filter(document), -128);
  host.advance = [] { return kNoError; };
  EXPECT_EQ(host.Filter(document), -30100);
  host.advance = [&] {
    host.DeliverBuffers();
    --host.record.outRowBytes;
    return kNoError;
  };
  EXPECT_EQ(host.Filter(document), -30100);
  host.record.advanceState = nullptr;
  EXPECT_EQ(host.Filter(document), -30900);
}

TEST(Start, AnUnknownOperationReturnsEverySampleUnchanged) {
  for (const int32_t depth : {8, 16}) {
    Document before{256, 256, 3, depth};
    // Plane 1 gets each value the depth can hold, so a single level lost on the way in or out
    // would show.
    for (int i = 0; i < (depth == 8 ? 256 : 65536); ++i) before.Set(i % 256, i / 256, 1, i);
    Document document = before;
    ASSERT_EQ(StandInHost().Filter(document, {{"OPER", 0}}), 0);
    EXPECT_TRUE(document == before);
  }
}

TEST(Start, WhiteStaysWhiteInEveryOperation) {
  for (const int32_t depth : {8, 16, 32}) {
    Document white{9, 5, 3, depth};
    for (int i = 0; i < 9 * 5 * 3; ++i) white.Set(i % 9, i / 9 % 5, i / 45, white.White());
    for (const int32_t operation : {1, 2, 3, 4}) {
      Document document = white;
      ASSERT_EQ(StandInHost().Filter(document, {{"OPER", operation}}), 0);
      // Integer output is truncated, so a result just below white would already be one level off.
      EXPECT_TRUE(document == white) << depth << " bits, operation " << operation;
    }
  }
}

TEST(Start, TheCurveFollowsAGammaOnlyWhenAskedTo) {
  const Document before = NoisyDocument(20, 20);
  for (const bool curve : {false, true}) {
    Document document = before;
    ASSERT_EQ(StandInHost().Filter(document, {{"OPER", 2}, {"GAMF", 0.8}, {"GAMC", curve}}), 0);
    // Options not named here keep the model's defaults, which have to agree with the module's.
    EXPECT_TRUE(IsFiltered(document, before, {0, 0, 20, 20},
                           {.operation = 2, .curveAfterGamma = curve, .gamma = 0.8f}));
  }
}

TEST(Start, TheHostsFloatingPointModeNeitherMattersNorChanges) {
  StandInHost host;
  Document usual = NoisyDocument(45, 230, 3, 32), unusual = usual;
  // 1e300 is far beyond float, so narrowing it would raise the overflow that the second run leaves
  // unmasked.
  const Settings settings = {{"GAMF", 0.7}, {"BOIN", 1e300}};
  ASSERT_EQ(host.Filter(usual, settings), 0);

  // Only the inexact exception is masked, so an invalid operation, an overflow or a division by
  // zero would trap. Rounding is toward zero, and results too small for a normal number become 0.
  constexpr unsigned kTrapsAndTruncates =
      _MM_MASK_INEXACT | _MM_ROUND_TOWARD_ZERO | _MM_FLUSH_ZERO_ON;
  const unsigned before = _mm_getcsr();
  _mm_setcsr(kTrapsAndTruncates);
  const ErrorCode result = host.Filter(unusual, settings);
  const unsigned after = _mm_getcsr();
  // The usual mode returns before the checks, which would otherwise run with the traps on.
  _mm_setcsr(before);
  EXPECT_EQ(result, 0);
  // The register also holds sticky exception flags, so the filter may not leave one of them set.
  EXPECT_EQ(after, kTrapsAndTruncates);
  EXPECT_TRUE(unusual == usual);
}

TEST(Start, TheHostsX87ModeNeitherMattersNorChanges) {
  StandInHost host;
  const Document before = NoisyDocument(45, 230, 3, 32);
  Document usual = before;
  ASSERT_EQ(host.Filter(usual), 0);

  // 0x007F masks the exceptions and cuts the precision to 24 bits; 0x0340 has full precision but
  // masks no exception.
  constexpr uint16_t kSinglePrecision = 0x007F, kTrapsOnEverything = 0x0340, kExceptionFlags = 0xFF;
  for (const uint16_t control : {kSinglePrecision, kTrapsOnEverything}) {
    Document document = before;
    uint16_t original = 0, after = 0, status = 0;
    // Old flags are cleared before the new control word is loaded, for a pending one would trap
    // once unmasked. They are cleared again below before the original word returns.
    asm volatile("fnstcw %0; fnclex; fldcw %1" : "=m"(original) : "m"(control));
    const ErrorCode result = host.Filter(document);
    asm volatile("fnstcw %0; fnstsw %1; fnclex" : "=m"(after), "=m"(status));
    asm volatile("fldcw %0" : : "m"(original));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(after, control);
    EXPECT_EQ(status & kExceptionFlags, 0) << control;
    EXPECT_TRUE(document == usual) << control;
  }
}

TEST(Start, SurvivesRandomDocumentsAndSettings) {
  std::mt19937 random(2);
  const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
  const auto number = [&](double usual) {
    // One number in eight is taken from this list; the others run from 0 to just under usual.
    const double wild[] = {NAN,   HUGE_VAL, -HUGE_VAL, 1e300, -1e30, 1e30,
                           1e-42, -0.0,     0,         -3,    0.5,   3000};
    return below(8) == 0 ? wild[below(std::size(wild))] : usual * below(1000) / 1000;
  };
  int successes = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // The limit is itself a random power of two, which favours small sizes: widths reach 128 and
    // heights 512.
    Document document = NoisyDocument(1 + below(1 << below(8)), 1 + below(1 << below(10)),
                                      3 + below(2), 8 << below(3));
    for (int i = 0; document.depth == 32 && i < 20; ++i) {
      document.Set(below(document.width), below(document.height), below(3), number(2));
    }
    Settings settings = {{"OPER", below(6)},
                         {"BWFI", below(9)},
                         {"GAMC", below(2) == 0},
                         {"ALRA", number(40)},
                         {"BORA", number(40)}};
    for (const char* key :
         {"GAMF", "ALIN", "BOIN", "T01R", "T01G", "T01B", "T02R", "T02G", "T02B"}) {
      settings.push_back({key, number(3)});
    }

    StandInHost host;
    Document again = document;
    const ErrorCode result = host.Filter(document, settings);
    ASSERT_TRUE(result == 0 || ((result == -1 || result == -30100) && Unwritten(host.output.bytes)))
        << result;
    // A second run on the same host must give the same code and the same samples.
    ASSERT_EQ(host.Filter(again, settings), result);
    ASSERT_TRUE(again == document);
    successes += result == 0;
  }
  // Keeps the test from passing on refusals alone.
  EXPECT_GT(successes, 150);
}

TEST(Start, LoadRunAndUnloadCanBeRepeatedOnAnyThread) {
  const Document before = NoisyDocument(300, 240);
  PluginEntry* entry = nullptr;
  const auto loadRunAndUnload = [&] {
    Document document = before;
    {
      StandInHost host;
      // Kept beyond the host's lifetime for the call at the end of each round.
      entry = &host.module.Entry();
      EXPECT_EQ(host.Filter(document), 0);
    }
    EXPECT_TRUE(IsFiltered(document, before, {0, 0, 240, 300}));
  };
  for (int round = 0; round < 15; ++round) {
    loadRunAndUnload();
    std::thread(loadRunAndUnload).join();
    // The workers still wait in the module's code, so it must still be there to call.
    AboutRecord about{};
    entry(SelectorAbout, &about, nullptr, nullptr);
  }
}

}  // namespace
}  // namespace graylith
