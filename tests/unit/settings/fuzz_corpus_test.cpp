// Replays the fuzzers' corpus through the same checks the fuzz targets make.
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "../../../fuzz/fuzz_entries.h"

namespace velmora::settings {
namespace {

TEST(FuzzCorpus, EveryInputKeepsItsProperties) {
  const struct {
    const char* target;
    bool (*check)(const uint8_t* data, std::size_t size);
  } kTargets[] = {
      {"setting_integer", fuzz::CheckSettingInteger},
      {"ini_text", fuzz::CheckIniText},
      {"bitmap_file", fuzz::CheckBitmapFile},
  };
  for (const auto& target : kTargets) {
    SCOPED_TRACE(target.target);
    const auto files = test_support::FuzzCorpus(target.target);
    EXPECT_FALSE(files.empty());
    for (const test_support::CorpusFile& file : files) {
      const auto* data = reinterpret_cast<const uint8_t*>(file.bytes.data());
      EXPECT_TRUE(target.check(data, file.bytes.size())) << file.path;
    }
  }
}

}  // namespace
}  // namespace velmora::settings
