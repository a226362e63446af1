// Replays the fuzzers' corpus through the same checks the fuzz targets make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../../fuzz/fuzz_entries.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const std::string& target) {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(VELMORA_SOURCE_DIR) / "fuzz" / "corpus" / target;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, SettingIntegerInputsKeepTheirProperties) {
  const auto files = CorpusFiles("setting_integer");
  EXPECT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const std::vector<uint8_t> bytes = Bytes(file);
    EXPECT_TRUE(fuzz::CheckSettingInteger(bytes.data(), bytes.size())) << file;
  }
}

TEST(FuzzCorpus, IniTextInputsKeepTheirProperties) {
  const auto files = CorpusFiles("ini_text");
  EXPECT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const std::vector<uint8_t> bytes = Bytes(file);
    EXPECT_TRUE(fuzz::CheckIniText(bytes.data(), bytes.size())) << file;
  }
}

TEST(FuzzCorpus, BitmapFileInputsKeepTheirProperties) {
  const auto files = CorpusFiles("bitmap_file");
  EXPECT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const std::vector<uint8_t> bytes = Bytes(file);
    EXPECT_TRUE(fuzz::CheckBitmapFile(bytes.data(), bytes.size())) << file;
  }
}

}  // namespace
}  // namespace velmora
