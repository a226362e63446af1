// The DLLs a Windows program names in its import tables, read from the file's bytes (PE32 or
// PE32+) on any system, for the check that the shipped program imports only DLLs Windows always
// takes from its own folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace test_support {

struct PeImports {
  uint16_t machine = 0;              // 0x14C: i386, 0x8664: x86-64
  std::vector<std::string> dlls;     // the import table's DLLs, in its order
  std::vector<std::string> delayed;  // the delay-load table's DLLs
};

// Throws std::runtime_error saying what is wrong when the bytes are no PE image, or a table or a
// name lies outside the file.
PeImports ReadPeImports(std::span<const uint8_t> image);

}  // namespace test_support
