// libFuzzer target: the bitmap reader's checks and decoding on any bytes.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!velmora::fuzz::CheckBitmapFile(data, size)) __builtin_trap();
  return 0;
}
