#pragma once

#include "tools/host/document.h"

namespace graylith {

// An 8-bit colour chart: smooth sweeps, flat patches, and detail of every size.
Document DrawChart();

}  // namespace graylith
