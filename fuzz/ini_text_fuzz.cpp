// libFuzzer target: the portable INI store's reading and rewriting on any bytes.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!velmora::fuzz::CheckIniText(data, size)) __builtin_trap();
  return 0;
}
