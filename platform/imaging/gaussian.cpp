// The separable Gaussian, in one sweep down the plane: each output row is a weighted sum of saved
// source rows, which is then filtered along its length while it is still in the cache.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <span>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"

namespace graylith {

// The taps are half a kernel, from the centre outwards, and follow this record in its block.
struct IppFilterGaussianSpec {
  IppiSize size;
  int32_t radius;
  IppiBorderType border;
  std::span<float> rowTaps, columnTaps;
};

namespace {

// A plane with a wider frame than this in memory would have 2^31 pixels.
constexpr int32_t kWidestFrame = 23170;

// How far the taps need to reach along a line. From length - 1 on they all fall on a replicated
// edge pixel, wherever the kernel stands, and can be folded into one.
int32_t Reach(int32_t radius, int32_t length, IppiBorderType border) {
  return std::min(radius, border == ippBorderRepl ? length - 1 : kWidestFrame);
}

// For sizing, when the border is not known yet.
int64_t LongestReach(int32_t radius, int32_t length) {
  return std::max(Reach(radius, length, ippBorderRepl), Reach(radius, length, ippBorderInMem));
}

void ComputeTaps(std::span<float> taps, int32_t radius, double sigma) {
  const auto weight = [=](double k) { return std::exp(-k * k / (2 * sigma * sigma)); };
  const auto reach = static_cast<int32_t>(taps.size()) - 1;
  double total = 1, folded = 0;
  for (int32_t k = radius; k > 0; --k) {
    total += 2 * weight(k);
    if (k >= reach) folded += weight(k);
  }
  // The centre takes what the others leave, summed as SumTaps sums: white stays exactly white.
  float others = 0;
  for (int32_t k = reach; k > 0; --k) {
    taps[k] = static_cast<float>((k == reach ? folded : weight(k)) / total);
    others += 2 * taps[k];
  }
  taps[0] = 1 - others;
}

template <class Vector>
constexpr int64_t kLanesOf = int64_t{sizeof(Vector)} / int64_t{sizeof(float)};

// kCount vectors of SumTaps's output, from x on.
template <class Vector, int64_t kCount, class LineAt>
void SumBlock(float* out, int64_t x, std::span<const float> taps, const LineAt& lineAt) {
  constexpr int64_t kLanes = kLanesOf<Vector>;
  Vector sums[kCount] = {}, before, after, centre;
  for (int64_t k = std::ssize(taps) - 1; k > 0; --k) {
    for (int64_t i = 0; i < kCount; ++i) {
      std::memcpy(&before, lineAt(-k) + x + i * kLanes, sizeof before);
      std::memcpy(&after, lineAt(k) + x + i * kLanes, sizeof after);
      sums[i] += taps[k] * (before + after);
    }
  }
  for (int64_t i = 0; i < kCount; ++i) {
    std::memcpy(&centre, lineAt(0) + x + i * kLanes, sizeof centre);
    centre = sums[i] + taps[0] * centre;
    std::memcpy(out + x + i * kLanes, &centre, sizeof centre);
  }
}

// out[x] := the sum over k of taps[|k|] lineAt(k)[x]. `out` is none of the lines.
template <class Vector, class LineAt>
void SumTaps(float* out, int64_t length, std::span<const float> taps, const LineAt& lineAt) {
  // Enough independent sums to hide the latency of an addition, few enough to stay in registers.
  constexpr int64_t kCount = 4, kBlock = kCount * kLanesOf<Vector>;
  if (length < kBlock) {
    for (int64_t x = 0; x < length; ++x) SumBlock<float, 1>(out, x, taps, lineAt);
    return;
  }
  // The last block steps back to end with the line, and computes a few pixels twice.
  for (int64_t x = 0; x < length; x += kBlock) {
    SumBlock<Vector, kCount>(out, std::min(x, length - kBlock), taps, lineAt);
  }
}

// The work buffer. Every source row is saved before it can be overwritten, so the filter works in
// place. A worker saves the first and last `radius` rows of its share for good, since its
// neighbours read them; the rows between pass through a ring. That is never more than one plane.
class Scratch {
 public:
  Scratch(IppiSize size, int32_t kernelRadius, uint8_t* workBuffer)
      : split(size, kernelRadius + 1.0),
        buffer(workBuffer),
        radius(kernelRadius),
        rowsAbove(LongestReach(kernelRadius, size.height)),
        tableBytes(AlignedBytes<float*>(size.height + 2 * rowsAbove)),
        // An odd number of cache lines, so that a column of rows does not crowd into one cache set.
        rowBytes(AlignedBytes<float>(size.width) | kAlignment),
        marginBytes(AlignedBytes<float>(LongestReach(kernelRadius, size.width))),
        lineBytes(rowBytes + 2 * marginBytes),
        workerBytes(lineBytes +
                    rowBytes * std::min<int64_t>(split.RowsPerShare(), 4 * radius + 1)) {}

  int64_t Bytes() const { return tableBytes + split.Workers() * workerBytes; }

  // Where each source row is to be read, by row number; rows beyond the edges too.
  const float** RowTable() const { return reinterpret_cast<const float**>(buffer) + rowsAbove; }

  // A row with margins on both sides.
  float* Line(Share share) const { return At(share, marginBytes); }

  bool InRing(Share share, int64_t y) const {
    return y >= share.begin + radius && y < share.end - radius;
  }

  float* SavedRow(Share share, int64_t y) const {
    const int64_t fromTop = y - share.begin, fromBottom = share.end - 1 - y;
    const int64_t slot = InRing(share, y)   ? 2 * radius + (fromTop - radius) % (2 * radius + 1)
                         : fromTop < radius ? fromTop
                                            : radius + fromBottom;
    return At(share, lineBytes + slot * rowBytes);
  }

  const RowSplit split;

 private:
  float* At(Share share, int64_t offset) const {
    return reinterpret_cast<float*>(buffer + tableBytes + share.worker * workerBytes + offset);
  }

  uint8_t* buffer;
  int64_t radius, rowsAbove, tableBytes, rowBytes, marginBytes, lineBytes, workerBytes;
};

void Blur(Plane<const float> src, Plane<float> dst, const IppFilterGaussianSpec& spec,
          const Scratch& scratch) {
  const int64_t width = spec.size.width, height = spec.size.height;
  const int64_t reachX = std::ssize(spec.rowTaps) - 1, reachY = std::ssize(spec.columnTaps) - 1;
  const bool replicate = spec.border == ippBorderRepl;
  const float** rows = scratch.RowTable();
  const auto save = [&](Share share, int64_t y) {
    std::copy_n(src.Row(y), width, scratch.SavedRow(share, y));
  };

  scratch.split.Run([&](Share share) {
    for (int64_t y = share.begin; y < share.end; ++y) {
      rows[y] = scratch.SavedRow(share, y);
      if (!scratch.InRing(share, y)) save(share, y);
    }
  });
  for (int64_t k = 1; k <= reachY; ++k) {
    rows[-k] = replicate ? rows[0] : src.Row(-k);
    rows[height - 1 + k] = replicate ? rows[height - 1] : src.Row(height - 1 + k);
  }

  scratch.split.RunWithVectors([&]<class Vector>(Share share) {
    float* line = scratch.Line(share);
    for (int64_t y = share.begin; y < share.end; ++y) {
      if (scratch.InRing(share, y + spec.radius)) save(share, y + spec.radius);
      SumTaps<Vector>(line, width, spec.columnTaps, [&](int64_t k) { return rows[y + k]; });
      if (replicate) {
        ReplicateEnds(line, width, reachX, reachX);
      } else {
        for (const int64_t x : {-reachX, width}) {
          SumTaps<Vector>(line + x, reachX, spec.columnTaps,
                          [&](int64_t k) { return src.Row(y + k) + x; });
        }
      }
      SumTaps<Vector>(dst.Row(y), width, spec.rowTaps, [&](int64_t k) { return line + k; });
    }
  });
}

IppStatus CheckKernel(int32_t kernelSize, int32_t channels) {
  if (kernelSize < 3 || kernelSize % 2 == 0) return ippStsMaskSizeErr;
  return channels == 1 ? ippStsNoErr : ippStsBadArgErr;
}

}  // namespace

IppStatus ippiFilterGaussianGetBufferSize(IppiSize size, int32_t kernelSize, IppDataType,
                                          int32_t channels, int64_t* specSize,
                                          int64_t* bufferSize) {
  if (const IppStatus refusal = Check(size, specSize, bufferSize)) return refusal;
  if (const IppStatus refusal = CheckKernel(kernelSize, channels)) return refusal;
  const int32_t radius = kernelSize / 2;
  const int64_t tapCount = LongestReach(radius, size.width) + LongestReach(radius, size.height) + 2;
  *specSize = AlignedBytes<IppFilterGaussianSpec>(1) + AlignedBytes<float>(tapCount);
  *bufferSize = Scratch(size, radius, nullptr).Bytes();
  return ippStsNoErr;
}

IppStatus ippiFilterGaussianInit(IppiSize size, int32_t kernelSize, float sigma,
                                 IppiBorderType border, IppDataType, int32_t channels,
                                 IppFilterGaussianSpec* spec, uint8_t* buffer) {
  if (const IppStatus refusal = Check(size, spec, buffer)) return refusal;
  if (const IppStatus refusal = CheckKernel(kernelSize, channels)) return refusal;
  if (!(sigma > 0)) return ippStsBadArgErr;
  const int32_t radius = kernelSize / 2;
  if (border != ippBorderRepl && (border != ippBorderInMem || radius > kWidestFrame)) {
    return ippStsBorderErr;
  }

  const std::span rowTaps(reinterpret_cast<float*>(spec + 1),
                          Reach(radius, size.width, border) + 1);
  const std::span columnTaps(rowTaps.data() + rowTaps.size(),
                             Reach(radius, size.height, border) + 1);
  ComputeTaps(rowTaps, radius, sigma);
  ComputeTaps(columnTaps, radius, sigma);
  new (spec) IppFilterGaussianSpec{size, radius, border, rowTaps, columnTaps};
  return ippStsNoErr;
}

IppStatus ippiFilterGaussianBorder_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                           int32_t dstStep, IppiSize size, float /*borderValue*/,
                                           const IppFilterGaussianSpec* spec, uint8_t* buffer) {
  if (const IppStatus refusal = Check(size, src, dst, spec, buffer)) return refusal;
  if (size != spec->size) return ippStsSizeErr;
  if (srcStep % sizeof(float) != 0 || dstStep % sizeof(float) != 0) return ippStsStepErr;
  Blur({src, srcStep}, {dst, dstStep}, *spec, Scratch(size, spec->radius, buffer));
  return ippStsNoErr;
}

}  // namespace graylith
