// Temporary folders for tests' files.
#include "support/temporary_folder.h"

#include <fstream>
#include <random>

namespace test_support {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  // A random part keeps apart the folders of test programs that run at the same time.
  static std::mt19937 random{std::random_device{}()};
  static int counter = 0;
  path_ = std::filesystem::temp_directory_path() /
          (prefix + "-" + std::to_string(random()) + "-" + std::to_string(++counter));
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name,
                                             std::string_view bytes) const {
  const std::filesystem::path path = PathOf(name);
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace test_support
