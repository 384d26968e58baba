// Records that borrow images for the length of one statement.
#pragma once

#include <cstdint>

#include "platform/imaging/types.h"

namespace graylith {

class KrImage;

enum ExpressionKind : int32_t { ScalarOperand = 0, ImageOperand = 1 };

// One arithmetic operation, not yet carried out. Assigning it to an image, or constructing one from
// it, evaluates it straight into that image.
struct ImageExpression {
  using ScalarOperation = IppStatus(const float* src, int32_t srcStep, float value, float* dst,
                                    int32_t dstStep, IppiSize);
  using ImageOperation = IppStatus(const float* right, int32_t rightStep, const float* left,
                                   int32_t leftStep, float* dst, int32_t dstStep, IppiSize);

  ImageExpression(ExpressionKind kind, const KrImage* image, float scalar,
                  ScalarOperation* operation)
      : kind(kind), first(image), second(image), scalar(scalar), scalarOperation(operation) {}
  ImageExpression(ExpressionKind kind, const KrImage* first, const KrImage* second,
                  ImageOperation* operation)
      : kind(kind), first(first), second(second), imageOperation(operation) {}

  ExpressionKind kind;
  const KrImage* first;
  const KrImage* second;
  float scalar = 0;
  ScalarOperation* scalarOperation = nullptr;
  ImageOperation* imageOperation = nullptr;
};

struct ImageArgs {
  const KrImage *first, *second;
};

struct ImageIntArgs {
  const KrImage *first, *second;
  int32_t value;
};

struct ImageFloatArgs {
  const KrImage *first, *second;
  float value;
};

}  // namespace graylith
