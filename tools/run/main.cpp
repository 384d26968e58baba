// Passes a picture file through the built module, by way of the stand-in host. See scripts/run.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <span>
#include <stdexcept>

#include "tools/host/stand_in_host.h"
#include "tools/run/chart.h"
#include "tools/run/picture_file.h"

namespace graylith {
namespace {

template <class Number>
Number Parse(const std::string& key, std::string_view text) {
  // from_chars takes no plus sign, so "+5" is cut to "5". "+-5" stays whole and is rejected.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Text left over, as in "12px", is an error, and so is an empty value. from_chars does read
  // "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
    throw std::runtime_error("The value of " + key + " must be a " +
                             (std::is_integral_v<Number> ? "whole " : "") + "number.");
  }
  return number;
}

// What the filter records tells its keys, their types and their defaults.
Settings ParseSettings(StandInHost& host, std::span<const std::string> words) {
  // Run on a fresh host without a document, just to make the filter write its descriptor. Its
  // answer is ignored: if nothing was recorded, the list is empty and each key given is refused as
  // unknown.
  host.Call(SelectorFinish);
  Settings settings = host.scripting.Recorded();
  for (const std::string& word : words) {
    // Without a "=" the whole word becomes the key.
    const std::string key = word.substr(0, word.find('='));
    // The min keeps the start within the word, since substr throws beyond its end. "AB=5" starts
    // at 3 and gives "5"; "AB" starts at 2 and gives an empty text, which Parse rejects.
    const std::string text = word.substr(std::min(key.size() + 1, word.size()));
    const auto setting = std::ranges::find(settings, key, &Setting::key);
    if (setting == settings.end()) throw std::runtime_error("There is no setting " + key + ".");
    // The recorded default decides how the text is read. The new value must keep that type,
    // because the reader refuses to deliver an integer as a float.
    if (std::holds_alternative<int32_t>(setting->value)) {
      setting->value = Parse<int32_t>(key, text);
    } else if (std::holds_alternative<bool>(setting->value)) {
      // Any number but 0 means true, even 0.5; the word "true" is an error.
      setting->value = Parse<double>(key, text) != 0;
    } else {
      setting->value = Parse<double>(key, text);
    }
  }
  return settings;
}

// Returns the middle of a sentence: Filter puts the number before it and the full stop after it.
const char* Meaning(ErrorCode result) {
  switch (result) {
    case kOutOfMemory:
      return "there is not enough memory";
    case kBadParameters:
      return "BWFI is not 1 to 7, or a radius is 23170 or more";
    case kUnsupportedMode:
      return "the picture is not RGB";
    default:
      return "it could not finish, as happens with a radius between 0 and 1";
  }
}

void Filter(StandInHost& host, PictureFile& picture, const Settings& settings) {
  // Zero means success. Otherwise the picture is unchanged, and the exception keeps the caller
  // from writing it.
  if (const ErrorCode result = host.Filter(picture.document, settings)) {
    throw std::runtime_error("The filter answered " + std::to_string(result) + ": " +
                             Meaning(result) + ".");
  }
}

void RunDemo(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  StandInHost host;
  PictureFile picture(DrawChart());
  picture.Write(folder / "before.png");
  // No settings still means a descriptor, but one without keys.
  Filter(host, picture, {});
  picture.Write(folder / "after.png");
  std::cout << "Wrote before.png and after.png in " << folder.string() << "\n";
}

void Run(std::span<const std::string> words) {
  if (words.empty()) return RunDemo(GRAYLITH_DEMO_FOLDER);
  // One word alone is an error, as an input needs an output; no words at all run the demo.
  if (words.size() < 2) {
    throw std::runtime_error("Usage: scripts/run [INPUT OUTPUT [KEY=VALUE ...]]");
  }
  StandInHost host;
  // Read before the picture is opened, so a mistyped key is reported without decoding anything.
  const Settings settings = ParseSettings(host, words.subspan(2));
  PictureFile picture(words[0]);
  Filter(host, picture, settings);
  picture.Write(words[1]);
}

}  // namespace
}  // namespace graylith

int main(int count, char** words) {
  // The user gets our one sentence, and none of the decoders' remarks.
  g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
  try {
    // Must come before any other use of libvips, including the pictures that Run makes.
    if (VIPS_INIT(words[0]) != 0) throw std::runtime_error("libvips could not start.");
    // Skips the program's name. The temporary vector lives until Run returns, so the span into it
    // stays valid.
    graylith::Run(std::vector<std::string>(words + 1, words + count));
    return 0;
  } catch (const std::bad_alloc&) {
    // bad_alloc is itself a std::exception, so its handler has to stand first to give this
    // sentence.
    std::cerr << "There is not enough memory.\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
  }
  return 1;
}
