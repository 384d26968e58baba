/*
 * Reads a picture file into a Document and writes the filtered result back to a file. Loading
 * decodes the file, checks its format and copies the samples, bringing 16-bit colour from the
 * file's white of 65535 to the Document's 32768. Write undoes that scaling, lays the pixels over
 * the original image so that its metadata carry over, encodes the result in memory and then
 * replaces the target file. Failures reach the caller as std::runtime_error with a sentence for
 * the user.
 */
#include "tools/run/picture_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace graylith {
namespace {

namespace fs = std::filesystem;

constexpr double kFileWhite16 = 65535;
constexpr int kJpegQuality = 95;

// libvips would take a name with square brackets for options, so it only ever sees memory.
vips::VImage Decode(const std::string& path) {
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr)) {
    throw std::runtime_error("The file " + path + " cannot be opened.");
  }
  // Frees the file's bytes on each way out, so they must not be needed after this function.
  const std::unique_ptr<gchar, decltype(&g_free)> owned(contents, g_free);
  try {
    // Makes libvips throw on a damaged file where it might otherwise return a partly decoded
    // picture.
    auto* options = vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_ERROR);
    // libvips decodes lazily. copy_memory forces the work now, while `contents` is still alive and
    // errors still land in this try block.
    return vips::VImage::new_from_buffer(contents, length, "", options).copy_memory();
  } catch (const vips::VError&) {
    throw std::runtime_error("The file " + path + " is not a whole PNG, JPEG or TIFF picture.");
  }
}

int32_t DepthOf(const vips::VImage& image) {
  // Grey goes on to the filter, which has its own answer to it.
  constexpr std::array kAccepted = {VIPS_INTERPRETATION_sRGB,      VIPS_INTERPRETATION_RGB,
                                    VIPS_INTERPRETATION_RGB16,     VIPS_INTERPRETATION_scRGB,
                                    VIPS_INTERPRETATION_MULTIBAND, VIPS_INTERPRETATION_B_W,
                                    VIPS_INTERPRETATION_GREY16};
  // A coding other than NONE means packed pixels, which cannot be copied sample by sample.
  if (std::ranges::count(kAccepted, image.interpretation()) && image.coding() == VIPS_CODING_NONE) {
    if (image.format() == VIPS_FORMAT_UCHAR) return 8;
    if (image.format() == VIPS_FORMAT_USHORT) return 16;
    if (image.format() == VIPS_FORMAT_FLOAT) return 32;
  }
  throw std::runtime_error("The picture is not RGB of 8 bits, 16 bits or 32-bit floats.");
}

// The filter never sees alpha, so that keeps the file's scale and every bit.
void Rescale16(Document& document, double from, double to) {
  // At 8 bits and in floats the file and the Document share the same white.
  if (document.depth != 16) return;
  for (int32_t y = 0; y < document.height; ++y) {
    for (int32_t x = 0; x < document.width; ++x) {
      for (int32_t k = 0; k < std::min(document.planes, 3); ++k) {
        // File value 32768 becomes 16384.25, rounded to 16384, and goes back as 32767.5, rounded
        // to 32768. The min matters on the way out: a sample above 32768 would otherwise pass
        // 65535 and not fit in 16 bits.
        document.Set(x, y, k, std::round(std::min(document.Get(x, y, k), from) * to / from));
      }
    }
  }
}

// Writes beside the file and renames, so that no failure leaves half a picture.
bool Replace(const fs::path& name, const char* bytes, size_t length) {
  std::error_code error;
  const fs::path path = fs::weakly_canonical(name, error);  // through a link, not over it
  if (error) return false;
  // The draft lies in the same folder, so the rename stays within one file system. The process
  // number keeps two runs from sharing a draft.
  const fs::path draft = path.string() + '.' + std::to_string(getpid());
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes, static_cast<std::streamsize>(length));
  // Closing flushes the last bytes, so a full disk may show only now; `file` is tested after this.
  file.close();
  // The rename puts a new file in place of the old one, which would otherwise lose its
  // permissions.
  if (fs::exists(path, error)) fs::permissions(draft, fs::status(path).permissions(), error);
  // A successful rename clears `error`, so failing to copy the permissions does not fail the whole
  // write.
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace

PictureFile::PictureFile(const std::string& path) : original(Decode(path)) {
  // The order is width, height, planes, depth. The bytes are then sized from these four.
  document = {original.width(), original.height(), original.bands(), DepthOf(original)};
  // The decoded image is already in memory as interleaved rows without gaps, the layout of a
  // Document, so one copy will do.
  std::memcpy(document.bytes.data(), original.data(), document.bytes.size());
  Rescale16(document, kFileWhite16, document.White());
}

// Makes a black image for Write to lay the pixels on. It has three 8-bit bands and Write takes its
// sample format from it, so the drawn document must be 8-bit RGB too.
PictureFile::PictureFile(Document drawn)
    : document(std::move(drawn)),
      original(vips::VImage::black(document.width, document.height)
                   .new_from_image({0, 0, 0})
                   .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))) {
}

void PictureFile::Write(const std::string& path) const {
  std::string suffix = fs::path(path).extension();
  // Lets a name ending in ".PNG" or ".JPG" through; the lower-case suffix also selects the encoder
  // below.
  std::ranges::transform(suffix, suffix.begin(), g_ascii_tolower);
  const bool isTiff = suffix == ".tif" || suffix == ".tiff";
  const bool isJpeg = suffix == ".jpg" || suffix == ".jpeg";
  if (!isTiff && !isJpeg && suffix != ".png") {
    throw std::runtime_error("The name " + path + " must end in .png, .jpg or .tif.");
  }
  if (!isTiff && document.depth == 32) {
    throw std::runtime_error("A 32-bit picture can only be written as TIFF.");
  }
  if (isJpeg && document.planes > 3)
    throw std::runtime_error("A JPEG cannot hold the alpha channel.");

  // Scaling a copy leaves the document at its own white, so Write can be called again.
  Document scaled = document;
  Rescale16(scaled, scaled.White(), kFileWhite16);
  // The image refers to the bytes of `scaled` without copying them, so `scaled` must live until
  // the encoding is done.
  const vips::VImage pixels =
      vips::VImage::new_from_memory(scaled.bytes.data(), scaled.bytes.size(), scaled.width,
                                    scaled.height, scaled.planes, original.format());
  void* encoded = nullptr;
  size_t length = 0;
  try {
    // The pixels cover the original completely, as both have the same size. The work happens in
    // write_to_buffer, so its errors are caught here.
    original.insert(pixels, 0, 0)
        .write_to_buffer(suffix.c_str(), &encoded, &length,
                         isJpeg ? vips::VImage::option()->set("Q", kJpegQuality) : nullptr);
  } catch (const vips::VError&) {
    throw std::runtime_error("This picture cannot be stored in a " + suffix + " file.");
  }
  const std::unique_ptr<void, decltype(&g_free)> owned(encoded, g_free);
  // The target is touched only once the encoding has succeeded.
  if (!Replace(path, static_cast<const char*>(encoded), length)) {
    throw std::runtime_error("The file " + path + " cannot be written.");
  }
}

}  // namespace graylith
