#pragma once

#include <string>
#include <vips/vips8>

#include "tools/host/document.h"

namespace graylith {

// A picture on its way from one file to another. Failures are std::runtime_error, with a sentence
// for the user.
class PictureFile {
 public:
  explicit PictureFile(const std::string& path);
  // An 8-bit RGB picture that comes from no file.
  explicit PictureFile(Document drawn);

  // The format follows the suffix. Until it succeeds, a file at the path stays as it was.
  void Write(const std::string& path) const;

  Document document;  // 16-bit colour runs from 0 to 32768, as in the host

 private:
  vips::VImage original;  // lends its format, colour profile and orientation to what is written
};

}  // namespace graylith
