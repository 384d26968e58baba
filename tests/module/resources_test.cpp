// The resources, read back from the built module and compared with bytes spelled out by hand.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tools/host/loaded_module.h"

namespace graylith {
namespace {

using namespace std::string_literals;

std::string Resource(const char* type, int identifier) {
  // The resource's memory belongs to the module, so the bytes are copied into the string before
  // this goes out of scope.
  const LoadedModule loaded(GRAYLITH_MODULE);
  auto* module = static_cast<HMODULE>(loaded.SystemHandle());
  HRSRC found = FindResourceExA(module, type, MAKEINTRESOURCEA(identifier), 1033);
  if (!found) return "missing";
  // The explicit size keeps zero bytes, at which a plain C string would end.
  return {static_cast<const char*>(LockResource(LoadResource(module, found))),
          SizeofResource(module, found)};
}

std::string Property(const std::string& key, char length, std::string data) {
  // Pads with zeros, or cuts, to the stated length: "\7Corvane" fills its 8 bytes exactly, while
  // "PluginMain" gets two zeros to make 12.
  data.resize(length);
  // The key is stored backwards, "kind" as "dnik". The length is one byte followed by three zeros,
  // a little-endian 32-bit number, so it must stay below 128 to fit a signed char.
  return "MIB8" + std::string(key.rbegin(), key.rend()) + "\0\0\0\0"s + length + "\0\0\0"s + data;
}

TEST(Resources, PropertyList) {
  const std::string whole = "\4\4\x06\0"s, selected = "\4\4\x0E\0"s;
  // A hex escape takes in all hex digits that follow it, so the literal ending in \x3E must stay
  // apart from the digits after it. The s suffix is needed where a zero lies inside a literal.
  EXPECT_EQ(
      Resource("PIPL", 16000),
      "\1\0\0\0\0\0\x0B\0\0\0"s + Property("kind", 4, "MFB8") +
          Property("name", 12, "\12Graylith 2") + Property("catg", 8, "\7Corvane") +
          Property("vers", 4, "\0\0\4\0"s) + Property("8664", 12, "PluginMain") +
          Property("hstm", 52,
                   "\0\0\0\0"s + "1Kds1Kds\x80\x3E" + "98b5a608-46ce-11d3-bd6b-Graylithep4") +
          Property("mode", 4, "\x5F\xC0") +
          Property(
              "enbl", 84,
              "in (PSHOP_ImageMode, RGBMode) ||PSHOP_ImageDepth == 16 ||PSHOP_ImageDepth == 32") +
          Property("ms32", 8, "\0\x2D\x31\1\0\x2D\x31\1"s) + Property("wnsc", 4, "\1") +
          Property("fici", 28, whole + selected + selected + whole + selected + whole + selected));
}

TEST(Resources, Terminology) {
  // The suffix at the end covers all the joined lines.
  EXPECT_EQ(Resource("AETE", 16000),
            "\1\0\1\0\0\0\0\0\1\0"
            "\7Corvane\27Black-and-white filters1Kds\1\0\1\0\1\0"
            "\12Graylith 2\16filter plug-in1Kds1Kds"
            "llun\0\0\0"
            "RmI#\0\0\xB0\3\0"
            "\12HorizontalnzrHgnol\23horizontal position\0\0"
            "\10VerticalctrVgnol\21vertical position\0\0"
            "\11IntensityntnIbuod\11Intensity\0\0"
            "\0\0\0\0\0\0"s);
}

TEST(Resources, Version) {
  const std::string version = Resource(RT_VERSION, 1);
  // 6 bytes of header and 32 of the UTF-16 key VS_VERSION_INFO make 38, rounded up to a multiple
  // of 4.
  constexpr size_t kFixedInfoOffset = 40;
  ASSERT_GT(version.size(), kFixedInfoOffset + sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(&version[kFixedInfoOffset]);
  EXPECT_EQ(fixed->dwFileVersionMS, 15U << 16);
  EXPECT_EQ(fixed->dwProductVersionMS, 15U << 16);

  std::string letters = version;
  // Dropping the zeros turns UTF-16 into plain letters and also removes the terminator and padding
  // between a key and its value, so the two touch.
  std::erase(letters, '\0');
  EXPECT_NE(letters.find("InternalNameGraylithIT"), std::string::npos);
  EXPECT_NE(letters.find("OriginalFilenameGraylithIT"), std::string::npos);
}

}  // namespace
}  // namespace graylith
