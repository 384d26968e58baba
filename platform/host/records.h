// The records that the host passes to a filter. The layout is the host's: members that we do not
// use are gaps, named after the offset at which they end.
#pragma once

#include <cstddef>

#include "platform/host/basic_types.h"
#include "platform/host/procedures.h"

namespace graylith {

struct DescriptorParameters {
  static constexpr int16_t kVersion = 0;

  int16_t version;
  int16_t playInfo;
  int16_t recordInfo;
  Handle descriptor;
  WriteDescriptorProcs* writeDescriptorProcs;
  ReadDescriptorProcs* readDescriptorProcs;
};
static_assert(offsetof(DescriptorParameters, playInfo) == 2);
static_assert(offsetof(DescriptorParameters, recordInfo) == 4);
static_assert(offsetof(DescriptorParameters, descriptor) == 8);
static_assert(offsetof(DescriptorParameters, writeDescriptorProcs) == 16);
static_assert(offsetof(DescriptorParameters, readDescriptorProcs) == 24);

struct BigDocumentRecord {
  int32_t PluginUsing32BitCoordinates;  // ours to set: which rectangles the host reads
  HostPoint<int32_t> imageSize32;
  Rect32 filterRect32;
  Rect32 inRect32;
  Rect32 outRect32;
  std::byte gapTo92[32];
};
static_assert(offsetof(BigDocumentRecord, imageSize32) == 4);
static_assert(offsetof(BigDocumentRecord, filterRect32) == 12);
static_assert(offsetof(BigDocumentRecord, inRect32) == 28);
static_assert(offsetof(BigDocumentRecord, outRect32) == 44);
static_assert(sizeof(BigDocumentRecord) == 92);

struct AboutRecord {
  std::byte gapTo8[8];
  BasicSuite* sSPBasic;
};
static_assert(offsetof(AboutRecord, sSPBasic) == 8);

// Packed to 4 bytes, so bind no reference or pointer to its pointer members. The host's record
// goes on beyond ours by a length that varies, so never copy it.
#pragma pack(push, 4)
struct FilterRecord {
  std::byte gapTo20[20];
  Handle parameters;
  HostPoint<int16_t> imageSize;
  int16_t planes;
  Rect16 filterRect;
  std::byte gapTo64[22];
  Rect16 inRect;
  int16_t inLoPlane, inHiPlane;
  Rect16 outRect;
  int16_t outLoPlane, outHiPlane;
  void* inData;
  int32_t inRowBytes;
  void* outData;
  int32_t outRowBytes;
  std::byte gapTo256[144];
  HandleProcs* handleProcs;
  std::byte gapTo280[16];
  ErrorCode (*advanceState)();
  std::byte gapTo432[144];
  DescriptorParameters* descriptorParameters;
  std::byte gapTo464[24];
  BasicSuite* sSPBasic;
  std::byte gapTo480[8];
  int32_t depth;
  std::byte gapTo504[20];
  BigDocumentRecord* bigDocumentData;
};
#pragma pack(pop)
static_assert(offsetof(FilterRecord, parameters) == 20);
static_assert(offsetof(FilterRecord, imageSize) == 28);
static_assert(offsetof(FilterRecord, planes) == 32);
static_assert(offsetof(FilterRecord, filterRect) == 34);
static_assert(offsetof(FilterRecord, inRect) == 64);
static_assert(offsetof(FilterRecord, inLoPlane) == 72 && offsetof(FilterRecord, inHiPlane) == 74);
static_assert(offsetof(FilterRecord, outRect) == 76);
static_assert(offsetof(FilterRecord, outLoPlane) == 84 && offsetof(FilterRecord, outHiPlane) == 86);
static_assert(offsetof(FilterRecord, inData) == 88 && offsetof(FilterRecord, inRowBytes) == 96);
static_assert(offsetof(FilterRecord, outData) == 100 && offsetof(FilterRecord, outRowBytes) == 108);
static_assert(offsetof(FilterRecord, handleProcs) == 256);
static_assert(offsetof(FilterRecord, advanceState) == 280);
static_assert(offsetof(FilterRecord, descriptorParameters) == 432);
static_assert(offsetof(FilterRecord, sSPBasic) == 464);
static_assert(offsetof(FilterRecord, depth) == 480);
static_assert(offsetof(FilterRecord, bigDocumentData) == 504);

// The record is an AboutRecord for SelectorAbout and a FilterRecord otherwise.
using PluginEntry = void(int16_t selector, void* record, intptr_t* data, ErrorCode* result);

}  // namespace graylith
