// What the fuzz targets do with one input, shared with the unit tests that replay the corpus.
// Each entry returns false when a property of the code under test does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/integer_text.h"
#include "bitmap/bitmap_file.h"
#include "settings/ini_text.h"
#include "settings/setting_integer.h"

namespace velmora::fuzz {

// Any text gives a value or a failure, and a parsed value reads back from its decimal text.
inline bool CheckSettingInteger(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> parsed = ParseInteger(text);
  if (parsed && ParseInteger(std::to_string(*parsed)) != parsed) return false;
  const int32_t value = settings::SettingIntegerOr(text, 12345);
  if (parsed && value != *parsed && !(text.size() > 2 && text[0] == '0')) return false;
  return settings::SettingIntegerOr(std::to_string(value), 0) == value;
}

// Any bytes parse; a rewritten text reads back as it was read; a value once set is found, also
// after the text has been written out and read again.
inline bool CheckIniText(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  settings::IniText text = settings::ParseIniText(bytes);
  const std::string written = settings::FormatIniText(text);
  if (FormatIniText(settings::ParseIniText(written)) != written) return false;

  for (const char* key : {"fullscreen", "delay", "lag"}) {
    const std::optional<std::string> value = settings::FindIniValue(text, "SETTINGS", key);
    if (value && settings::ProfileValueText(*value, 1024).size() > 1023) return false;
  }
  settings::SetIniValue(text, "SETTINGS", "delay", "-2147483648");
  if (settings::FindIniValue(text, "SETTINGS", "delay") != "-2147483648") return false;
  if (SetIniValue(text, "settings", "DELAY", "-2147483648")) return false;
  return settings::FindIniValue(settings::ParseIniText(FormatIniText(text)), "SETTINGS", "delay") ==
         "-2147483648";
}

// Any bytes give a picture or a refusal, never anything else: a picture has as many pixels as
// its size says, no more than the limit, and exactly that many are enough for a limit.
inline bool CheckBitmapFile(const uint8_t* data, std::size_t size) {
  constexpr uint64_t kLimit = 1 << 16;
  const std::span<const uint8_t> file(data, size);
  bitmap::Image image;
  try {
    image = bitmap::DecodeBitmapFile(file, kLimit);
  } catch (const std::runtime_error&) {
    return true;
  }
  const uint64_t pixels = static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
  if (image.width <= 0 || image.height <= 0 || pixels > kLimit) return false;
  if (image.pixels.size() != pixels) return false;
  for (uint32_t pixel : image.pixels) {
    if (pixel > 0xFFFFFF) return false;
  }
  if (bitmap::DecodeBitmapFile(file, pixels).pixels != image.pixels) return false;
  try {
    bitmap::DecodeBitmapFile(file, pixels - 1);
    return false;
  } catch (const std::runtime_error&) {
    return true;
  }
}

}  // namespace velmora::fuzz
