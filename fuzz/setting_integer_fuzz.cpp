// libFuzzer target: the number rules of the settings file on any text.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!velmora::fuzz::CheckSettingInteger(data, size)) __builtin_trap();
  return 0;
}
