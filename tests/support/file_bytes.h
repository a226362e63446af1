// Reading a whole file at once, for tests that compare or replay files.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// The whole of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace test_support
