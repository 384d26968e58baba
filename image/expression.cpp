/*
 * Turns image arithmetic into single IPP calls per plane, with no temporary image. The operators
 * only record their operands and a function; assignment allocates an empty destination like the
 * left operand and runs that function. The operands must therefore still be alive when the record
 * is assigned.
 */
#include "image/expression.h"

#include "image/kr_image.h"
#include "image/plane_loops.h"
#include "platform/imaging/imaging.h"

namespace graylith {

KrImage::KrImage(const ImageExpression& expression) : KrImage() { *this = expression; }

void KrImage::operator=(const ImageExpression& expression) {
  const KrImage &left = *expression.first, &right = *expression.second;
  AllocateIfEmpty(left);
  // The destination's plane count drives the loop, so each operand needs at least that many
  // planes.
  ForEachPlane(*this, [&](int32_t i) {
    if (expression.kind == ScalarOperand) {
      expression.scalarOperation(left.Data(i), left.Step(i), expression.scalar, Data(i), Step(i),
                                 Size());
    } else {
      // IPP subtracts its first source from its second, and divides the second by the first.
      // Passing the right operand first makes 0.75 - 0.25 come out as 0.5.
      expression.imageOperation(right.Data(i), right.Step(i), left.Data(i), left.Step(i), Data(i),
                                Step(i), Size());
    }
  });
}

ImageExpression KrImage::operator-() const { return *this * -1.0f; }

ImageExpression KrImage::operator+(float value) const {
  return {ScalarOperand, this, value, ippiAddC_32f_C1R};
}

ImageExpression KrImage::operator-(float value) const {
  return {ScalarOperand, this, value, ippiSubC_32f_C1R};
}

ImageExpression KrImage::operator*(float value) const {
  return {ScalarOperand, this, value, ippiMulC_32f_C1R};
}

ImageExpression KrImage::operator/(float value) const {
  return {ScalarOperand, this, value, ippiDivC_32f_C1R};
}

ImageExpression KrImage::operator+(const KrImage& b) const {
  return {ImageOperand, this, &b, ippiAdd_32f_C1R};
}

ImageExpression KrImage::operator-(const KrImage& b) const {
  return {ImageOperand, this, &b, ippiSub_32f_C1R};
}

ImageExpression KrImage::operator*(const KrImage& b) const {
  return {ImageOperand, this, &b, ippiMul_32f_C1R};
}

ImageExpression KrImage::operator/(const KrImage& b) const {
  return {ImageOperand, this, &b, ippiDiv_32f_C1R};
}

}  // namespace graylith
