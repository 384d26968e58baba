// The loops that hand an image's planes to the imaging layer. They drop the statuses: a call that
// is refused writes nothing. Where that matters, the caller uses ThrowIfRefused.
#pragma once

#include "image/kr_image.h"

namespace graylith {

inline void ThrowIfRefused(IppStatus status) {
  if (status != ippStsNoErr) throw status;
}

template <class Body>
void ForEachPlane(const KrImage& image, Body body) {
  for (int32_t i = 0; i < image.PlaneCount(); ++i) body(i);
}

// primitive(plane, step, size, extra...)
template <class Primitive, class... Extra>
void ApplyInPlace(KrImage& image, Primitive primitive, Extra... extra) {
  ForEachPlane(image,
               [&](int32_t i) { primitive(image.Data(i), image.Step(i), image.Size(), extra...); });
}

// primitive(source plane, step, destination plane, step, destination size, extra...), for each
// plane that both images have.
template <class Primitive, class... Extra>
void Apply(const KrImage& source, KrImage& destination, Primitive primitive, Extra... extra) {
  ForEachPlane(source.PlaneCount() < destination.PlaneCount() ? source : destination,
               [&](int32_t i) {
                 primitive(source.Data(i), source.Step(i), destination.Data(i), destination.Step(i),
                           destination.Size(), extra...);
               });
}

}  // namespace graylith
