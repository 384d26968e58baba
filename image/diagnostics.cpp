/*
 * Draws a test image and writes pixels out, to memory or as text, for looking at results outside
 * the program. Row padding is left behind in both outputs.
 */
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <locale>
#include <stdexcept>
#include <string>

#include "image/kr_image.h"
#include "image/plane_loops.h"

namespace graylith {

void KrImage::DrawTestPattern(int32_t lineWidth) {
  const auto paint = [&](int32_t x, int32_t y, int32_t length) {
    ForEachPlane(*this, [&](int32_t i) { std::fill_n(Row(i, y) + x, length, 0.5f); });
  };
  const float slope = static_cast<float>(width) / static_cast<float>(height);
  float x = 0;
  for (int32_t y = 0; y < height; ++y) {
    paint(static_cast<int32_t>(x), y, lineWidth);
    paint(static_cast<int32_t>(x), height - 1 - y, lineWidth);
    paint(width / 2 + 1, y, lineWidth - 1);
    // The step is taken only if the stroke still ends inside the row. At 300 × 100 with a line of
    // 5, x grows by 3 a row and stays at 294 for the last one.
    if (static_cast<float>(width) > x + (static_cast<float>(lineWidth) + slope)) x += slope;
  }
}

void KrImage::CopyPixelsTo(float* buffer) const {
  ForEachPlane(*this, [&](int32_t i) {
    // copy_n returns the end of what it wrote, which carries the position across rows and planes.
    for (int32_t y = 0; y < height; ++y) buffer = std::copy_n(Row(i, y), width, buffer);
  });
}

void KrImage::DumpText(const char* path) const {
  std::ofstream file(path, std::ios::binary);  // line feeds on Windows too
  file.imbue(std::locale::classic());
  file << height << '\n' << width << "\n1\n" << std::fixed << std::setprecision(30);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) file << double{Pixel(0, x, y)} << '\n';
  }
  // Closing flushes the last buffered text, so the test below also catches a disk that fills up at
  // the end.
  file.close();
  if (!file) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace graylith
