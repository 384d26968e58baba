// Start: the one selector that touches pixels.
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "image/no_memory_error.h"
#include "platform/float_mode.h"
#include "platform/parallel.h"
#include "plugin/filter_job.h"
#include "plugin/plugin_instance.h"

namespace graylith {
namespace {

constexpr int16_t kColorPlanes = 3;

// Other depths, such as 1 bit, give no code, and Filter answers kUnsupportedMode for them.
std::optional<SampleDepth> DepthCode(int32_t bits) {
  if (bits == 8) return Depth8u;
  if (bits == 16) return Depth16u;
  if (bits == 32) return Depth32f;
  return std::nullopt;
}

JobOptions OptionsFrom(const ParameterBlock& block) {
  const auto single = [](double value) { return static_cast<float>(value); };
  return {
      .operation = block.operation,
      .conversion = block.conversion,
      .curveAfterGamma = block.curveAfterGamma != 0,
      .gamma = single(block.gamma),
      .radius1 = single(block.radius1),
      .amount1 = single(block.amount1),
      .radius2 = single(block.radius2),
      .amount2 = single(block.amount2),
      .tint1 = {single(block.tint1[0]), single(block.tint1[1]), single(block.tint1[2])},
      .tint2 = {single(block.tint2[0]), single(block.tint2[1]), single(block.tint2[2])},
  };
}

// Asks for the whole rectangle at once. Rectangles and planes must be set before advanceState,
// which acts on them when it fills the buffers. Plane numbers are inclusive, so 0 to 2 makes
// three; further planes are not requested.
ErrorCode RequestBuffers(FilterRecord& record, Rect32 rect) {
  if (!record.advanceState) return kMissingService;
  RequestInRect(rect);
  RequestOutRect(rect);
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = record.outHiPlane = kColorPlanes - 1;
  return record.advanceState();
}

// Row bytes may be negative for rows that run upwards, so only their size is compared. A width of
// 100 at 16 bits needs 100 * 3 * 2 = 600 bytes. The 64-bit width keeps the product from
// overflowing.
bool BuffersHoldRowsOf(const FilterRecord& record, int64_t width) {
  const int64_t rowBytes = width * kColorPlanes * (record.depth / 8);
  return record.inData && std::abs(int64_t{record.inRowBytes}) >= rowBytes && record.outData &&
         std::abs(int64_t{record.outRowBytes}) >= rowBytes;
}

// Turns the two expected exceptions into error codes; others travel on to Dispatch, which reports
// kUnexpectedFailure.
ErrorCode RunJob(const FilterJob& job, const ParameterBlock& settings) {
  const DefaultFloatMode floatMode;
  FormTeam();
  try {
    job.Run(OptionsFrom(settings));
    return kNoError;
  } catch (const NO_MEMORY_ERROR&) {
    return kOutOfMemory;
  } catch (const std::invalid_argument&) {
    return kBadParameters;
  }
}

// The settings are a copy, for the host may move its block while it makes the buffers.
ErrorCode Filter(FilterRecord& record, ParameterBlock settings) {
  const std::optional<SampleDepth> depth = DepthCode(record.depth);
  if (!depth || record.planes < kColorPlanes) return kUnsupportedMode;

  Use32BitCoordinatesIfNeeded();
  const Rect32 rect = QueryFilterRect();
  // Widened before subtracting: from -2000000000 to 2000000000 is 4000000000, too much for 32
  // bits.
  const int64_t width = int64_t{rect.right} - rect.left, height = int64_t{rect.bottom} - rect.top;
  // An empty rectangle is a success with nothing to do, and the host is not asked for buffers.
  if (width <= 0 || height <= 0) return kNoError;
  if (width > INT32_MAX || height > INT32_MAX) return kOutOfMemory;

  // The buffer pointers and row bytes are read from the record only after this call, since it is
  // what sets them.
  if (const ErrorCode error = RequestBuffers(record, rect)) return error;
  if (!BuffersHoldRowsOf(record, width)) return kBadParameters;
  const FilterJob job{
      .inputData = record.inData,
      .outputData = record.outData,
      .planeCount = kColorPlanes,
      .inputRowBytes = record.inRowBytes,
      .outputRowBytes = record.outRowBytes,
      .width = static_cast<int32_t>(width),
      .height = static_cast<int32_t>(height),
      .depthCode = *depth,
  };
  return RunJob(job, settings);
}

}  // namespace

void PluginInstance::OnStart() {
  EnsureParameterBlock();
  ReadScriptParameters();
  // Tests the result and not the value returned by ReadScriptParameters, which can be a harmless
  // kMissingKey. A block that could not be made stops here as well.
  if (*result != kNoError) return;
  // Fetched only now, because reading the descriptor calls the host and an earlier pointer might
  // no longer hold.
  const ParameterBlock* block = Parameters();
  *result = block ? Filter(*filterRecord, *block) : kOutOfMemory;
}

}  // namespace graylith
