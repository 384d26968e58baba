/*
 * Takes a filter module through a complete run as a host would. Filter opens the document, plays
 * the settings, calls the module with four selectors in order and copies the output back. During a
 * call the module can ask for pixels through advanceState, which by default leads to
 * DeliverBuffers: this reads the requested rectangles and planes from the record, sizes both
 * buffers and fills the input. The callbacks find the object through the file's `host` pointer.
 */
#include "tools/host/stand_in_host.h"

#include <algorithm>

namespace graylith {
namespace {

using Buffer = StandInHost::Buffer;

StandInHost* host = nullptr;

// A side of 40000 becomes 32767 here; the 32-bit fields of the big document record hold the true
// size.
int16_t Saturate16(int32_t value) { return static_cast<int16_t>(std::min(value, INT16_MAX)); }

// Sizes the buffer for a request. False when the request reaches outside the document.
bool Shape(Buffer& buffer, const Document& document, Rect32 rect, int32_t loPlane, int32_t hiPlane,
           int32_t padding) {
  // The right and bottom edges are exclusive, so they may equal the width and height. Empty
  // rectangles are refused, and a refusal leaves the buffer untouched.
  if (rect.top < 0 || rect.top >= rect.bottom || rect.bottom > document.height || rect.left < 0 ||
      rect.left >= rect.right || rect.right > document.width || loPlane < 0 || loPlane > hiPlane ||
      hiPlane >= document.planes) {
    return false;
  }
  buffer.rect = rect;
  buffer.firstPlane = loPlane;
  buffer.planes = hiPlane - loPlane + 1;
  // Ten pixels of 3 planes at 16 bits with 4 bytes of padding make 10 * 3 * 2 + 4 = 64.
  buffer.rowBytes = (rect.right - rect.left) * buffer.planes * (document.depth / 8) + padding;
  buffer.bytes.assign(static_cast<size_t>(rect.bottom - rect.top) * buffer.rowBytes,
                      StandInHost::kUnwritten);
  return true;
}

// Calls copy(offset in the buffer, offset in the document, length) for each pixel of the buffer.
template <class Copy>
void ForEachPixel(const Buffer& buffer, const Document& document, Copy copy) {
  // Counts the buffer's planes, not the document's, so planes outside the request are skipped.
  const size_t pixelBytes = buffer.planes * document.SampleBytes();
  for (int32_t y = buffer.rect.top; y < buffer.rect.bottom; ++y) {
    // Starting each row from rowBytes steps over the padding.
    size_t at = static_cast<size_t>(y - buffer.rect.top) * buffer.rowBytes;
    for (int32_t x = buffer.rect.left; x < buffer.rect.right; ++x, at += pixelBytes) {
      copy(at, document.Offset(x, y, buffer.firstPlane), pixelBytes);
    }
  }
}

}  // namespace

StandInHost::StandInHost(const std::string& modulePath) : module(modulePath) {
  host = this;
  basicSuite.AcquireSuite = [](const char* name, int32_t version, const void** suite) {
    return host->AcquireSuite(name, version, suite);
  };
  record.handleProcs = &handles.procs;
  record.descriptorParameters = &scripting.parameters;
  record.sSPBasic = &basicSuite;
  record.bigDocumentData = &bigDocument;
  record.advanceState = [] {
    // Counted here, so the count stays right when a test replaces `advance`.
    ++host->advanceCount;
    return host->advance();
  };
  // Lets a selector be called before any document is open, as the command-line tool does to learn
  // the settings.
  record.planes = 3;
  record.depth = 8;
}

ErrorCode StandInHost::Filter(Document& document, const Settings& settings,
                              std::optional<Rect32> selection) {
  Open(document, selection);
  scripting.Play(settings);
  for (const int16_t selector :
       {SelectorPrepare, SelectorStart, SelectorContinue, SelectorFinish}) {
    // The first error ends the run: later selectors are not called and the document keeps its
    // pixels.
    if (const ErrorCode result = Call(selector)) return result;
  }
  // Copies the output of the last request. If the filter made none, Open has left an empty
  // rectangle and nothing is copied.
  ForEachPixel(output, document, [&](size_t inBuffer, size_t inDocument, size_t length) {
    std::copy_n(&output.bytes[inBuffer], length, &document.bytes[inDocument]);
  });
  return kNoError;
}

void StandInHost::Open(const Document& document, std::optional<Rect32> selection) {
  // Rectangles run top, left, bottom, right, so the height comes before the width.
  const Rect32 rect = selection.value_or(Rect32{0, 0, document.height, document.width});
  current = &document;
  input = output = {};
  // Also clears PluginUsing32BitCoordinates, so the filter has to set it again after each Open.
  bigDocument = {};
  bigDocument.imageSize32 = {document.height, document.width};
  bigDocument.filterRect32 = rect;
  record.imageSize = {Saturate16(document.height), Saturate16(document.width)};
  record.filterRect = {Saturate16(rect.top), Saturate16(rect.left), Saturate16(rect.bottom),
                       Saturate16(rect.right)};
  record.planes = static_cast<int16_t>(document.planes);
  record.depth = document.depth;
}

ErrorCode StandInHost::Call(int16_t selector) {
  ErrorCode result = INT16_MAX;  // no code at all, to show whether the filter sets one
  AboutRecord about{{}, record.sSPBasic};
  // SelectorAbout gets a record of its own type. `data` goes by address and is not reset between
  // calls, so what the filter keeps there lasts from one selector to the next.
  module.Entry()(selector, selector == SelectorAbout ? static_cast<void*>(&about) : &record, &data,
                 &result);
  return result;
}

ErrorCode StandInHost::DeliverBuffers() {
  // The filter chooses which set of rectangles counts; the other set is ignored.
  const bool wide = bigDocument.PluginUsing32BitCoordinates != 0;
  if (!Shape(input, *current, wide ? bigDocument.inRect32 : Rect32(record.inRect), record.inLoPlane,
             record.inHiPlane, inputPadding) ||
      !Shape(output, *current, wide ? bigDocument.outRect32 : Rect32(record.outRect),
             record.outLoPlane, record.outHiPlane, outputPadding)) {
    return kBadParameters;
  }
  ForEachPixel(input, *current, [&](size_t inBuffer, size_t inDocument, size_t length) {
    std::copy_n(&current->bytes[inDocument], length, &input.bytes[inBuffer]);
  });
  // Sizing the buffers may have moved them, so the pointers are set anew. They hold until the next
  // request.
  record.inData = input.bytes.data();
  record.inRowBytes = input.rowBytes;
  record.outData = output.bytes.data();
  record.outRowBytes = output.rowBytes;
  return kNoError;
}

int32_t StandInHost::AcquireSuite(const std::string& name, int32_t version, const void** suite) {
  // The meanest refusal: it leaves a pointer behind, and its low 16 bits are zero.
  constexpr int32_t kRefused = 0x10000;
  // Noted before the answer is decided, so refused suites are listed too.
  suitesAsked.push_back(name + " " + std::to_string(version));
  *suite = this;
  // The empty case needs its own test, because find() would locate an empty text in any name.
  return !refusedSuite.empty() && name.find(refusedSuite) != std::string::npos ? kRefused : 0;
}

}  // namespace graylith
