// Number rules of the settings file: how a value text becomes an integer or a flag.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora::settings {

// The value of a settings key by the rules of ParseInteger, where "0x"/"0X" before more
// characters counts as "$"; anything that does not parse gives `fallback`.
int32_t SettingIntegerOr(std::string_view text, int32_t fallback);

}  // namespace velmora::settings
