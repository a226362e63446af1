// Reading whole files.
#include "support/file_bytes.h"

#include <fstream>
#include <sstream>

namespace test_support {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace test_support
