// The box filter: means along the rows into the work buffer, then means of those down the columns.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/imaging/imaging.h"
#include "platform/imaging/loops.h"
#include "platform/imaging/sliding_window.h"

namespace graylith {
namespace {

constexpr double kPixelCost = 16;

// One direction of the filter: a line of pixels, and the border that continues it.
class Axis {
 public:
  Axis(int64_t lineLength, int32_t maskLength, IppiBorderType borderType)
      : length(lineLength),
        radius(maskLength / 2),
        border(borderType == ippBorderMirror && length == 1 ? ippBorderRepl : borderType) {}

  double Scale() const { return 1.0 / static_cast<double>(2 * radius + 1); }
  bool Holds(int64_t i) const { return i >= 0 && i < length; }

  // The pixel that stands at position i. A constant border, or one in memory, stays outside.
  int64_t Resolve(int64_t i) const {
    if (Holds(i)) return i;
    if (border == ippBorderRepl) return i < 0 ? 0 : length - 1;
    if (border == ippBorderMirror) {
      return length - 1 - std::abs(std::abs(i) % Period() - (length - 1));
    }
    return i;
  }

  // The part of the window that has to slide. What lies beyond it is the same for every output.
  Window Near() const {
    const int64_t reach = border == ippBorderInMem    ? radius
                          : border == ippBorderMirror ? radius % Period()
                                                      : std::min(radius, length);
    return {reach, reach};
  }

  // Calls add(position, how many times) for what lies beyond Near().
  template <class Add>
  void ForEachFar(Add add) const {
    const int64_t far = radius - Near().before;
    if (far == 0) return;
    if (border == ippBorderMirror) {
      for (int64_t i = 0; i < Period(); ++i) add(i, 2 * far / Period());
    } else {
      add(-1, far);
      add(length, far);
    }
  }

 private:
  int64_t Period() const { return 2 * (length - 1); }

  int64_t length, radius;
  IppiBorderType border;
};

// The means of outputs [begin, end) along an axis, for sum.size() lines side by side: input(i) and
// output(i) point to that many floats. `sum` and `far` are scratch.
template <class Sums, class Input, class Output>
void Means(const Axis& axis, int64_t begin, int64_t end, Sums sum, Sums far, Input input,
           Output output) {
  const int64_t lines = std::ssize(sum);
  const double scale = axis.Scale();
  const auto add = [&](Sums to, int64_t i, int64_t times) {
    const auto plus = [=](double s, float v) { return s + static_cast<double>(times) * v; };
    MapRow(lines, plus, to.data(), to.data(), input(axis.Resolve(i)));
  };
  std::ranges::fill(far, 0);
  axis.ForEachFar([&](int64_t i, int64_t times) { add(far, i, times); });

  const auto left = [=](double s) { return static_cast<float>(s * scale); };
  const auto whole = [=](float l, double s, double f) {
    return static_cast<float>(l + (s + f) * scale);
  };
  SlideWindow(
      begin, end, axis.Near(), [&] { std::ranges::fill(sum, 0); },
      [&](int64_t i) { add(sum, i, 1); },
      [&](int64_t i) { MapRow(lines, left, output(i), sum.data()); },
      [&](int64_t i) { MapRow(lines, whole, output(i), output(i), sum.data(), far.data()); });
}

// The work buffer holds a plane of row means, then three rows of doubles for each worker.
constexpr int64_t kRowsPerWorker = 3;

int64_t PlaneBytes(IppiSize size) { return AlignedBytes<float>(size.width) * size.height; }

void Filter(Plane<const float> src, Plane<float> dst, IppiSize size, IppiSize maskSize,
            IppiBorderType border, const float* borderValue, uint8_t* buffer) {
  const Axis across(size.width, maskSize.width, border), down(size.height, maskSize.height, border);
  const Plane rowMeans{reinterpret_cast<float*>(buffer), AlignedBytes<float>(size.width)};
  const Plane scratch{reinterpret_cast<double*>(buffer + PlaneBytes(size)),
                      AlignedBytes<double>(size.width)};
  const auto averageRow = [&](int64_t y, float* out) {
    const float* in = src.Row(y);
    double sum[1], far[1];
    Means(
        across, 0, size.width, std::span(sum), std::span(far),
        [&](int64_t x) {
          return border == ippBorderConst && !across.Holds(x) ? borderValue : in + x;
        },
        [&](int64_t x) { return out + x; });
  };

  const RowSplit split(size, kPixelCost);
  split.ForEachRow([&](int64_t y) { averageRow(y, rowMeans.Row(y)); });
  split.Run([&](Share share) {
    const auto row = [&](int64_t k) { return scratch.Row(kRowsPerWorker * share.worker + k); };
    auto* outside = reinterpret_cast<float*>(row(2));
    if (border == ippBorderConst) std::fill_n(outside, size.width, *borderValue);
    const auto input = [&](int64_t y) -> const float* {
      if (down.Holds(y)) return rowMeans.Row(y);
      if (border == ippBorderInMem) averageRow(y, outside);
      return outside;
    };
    Means(down, share.begin, share.end, std::span(row(0), size.width),
          std::span(row(1), size.width), input, [&](int64_t y) { return dst.Row(y); });
  });
}

bool IsCentred(IppiSize mask) { return mask.width % 2 == 1 && mask.height % 2 == 1; }

}  // namespace

IppStatus ippiFilterBoxBorderGetBufferSize(IppiSize size, IppiSize maskSize, IppDataType,
                                           int32_t channels, int64_t* bufferSize) {
  if (const IppStatus refusal = Check(size, bufferSize)) return refusal;
  if (!IsCentred(maskSize)) return ippStsMaskSizeErr;
  if (channels != 1) return ippStsBadArgErr;
  *bufferSize = PlaneBytes(size) + RowSplit(size, kPixelCost).Workers() * kRowsPerWorker *
                                       AlignedBytes<double>(size.width);
  return ippStsNoErr;
}

IppStatus ippiFilterBoxBorder_32f_C1R(const float* src, int32_t srcStep, float* dst,
                                      int32_t dstStep, IppiSize size, IppiSize maskSize,
                                      IppiBorderType border, const float* borderValue,
                                      uint8_t* buffer) {
  if (const IppStatus refusal = Check(size, src, dst, borderValue, buffer)) return refusal;
  if (!IsCentred(maskSize)) return ippStsMaskSizeErr;
  Filter({src, srcStep}, {dst, dstStep}, size, maskSize, border, borderValue, buffer);
  return ippStsNoErr;
}

}  // namespace graylith
