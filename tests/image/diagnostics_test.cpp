/*
 * Checks the two debugging aids of KrImage, a pattern drawn into the pixels and a text dump,
 * against their exact output.
 */
#include <fstream>
#include <iterator>

#include "tests/support/images.h"

namespace graylith {
namespace {

TEST(Diagnostics, TestPattern) {
  KrImage image = Filled({8, 4}, 2, 0);
  image.DrawTestPattern(2);
  std::string drawn;
  // The second plane is read, so a pattern drawn into the first plane alone would fail.
  for (const float pixel : Pixels(image.Channel(1))) drawn += pixel == 0.5f ? '#' : '.';
  EXPECT_EQ(drawn,
            "##..##.."
            "..####.."
            "..####.."
            "##..##..");

  image = Filled({5, 1}, 1, 0);
  image.DrawTestPattern(2);
  EXPECT_EQ(Pixels(image), (std::vector<float>{0.5, 0.5, 0, 0.5, 0}));
}

TEST(Diagnostics, DumpText) {
  const KrImage image = RowOf({0.1f, -2});
  image.DumpText("dump.txt");
  // Binary mode keeps line ends as they are on disk, so a translated newline would show up.
  std::ifstream file("dump.txt", std::ios::binary);
  // The width, 2, is the middle one of three header lines. Thirty decimals write out the float
  // nearest to 0.1 in full.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            "1\n2\n1\n0.100000001490116119384765625000\n-2.000000000000000000000000000000\n");
  EXPECT_THROW(image.DumpText("no such folder/dump.txt"), std::runtime_error);
}

}  // namespace
}  // namespace graylith
