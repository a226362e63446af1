// A folder of its own for a test's files, under the system's temporary folder, removed with all
// it holds when the test is done.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class TemporaryFolder {
 public:
  // A new, empty folder whose name starts with `prefix`.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path PathOf(const std::filesystem::path& name) const { return path_ / name; }
  // Writes `bytes` as the file `name` in the folder and gives its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
  std::filesystem::path Write(const std::filesystem::path& name,
                              const std::vector<uint8_t>& bytes) const {
    return Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
