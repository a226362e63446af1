// Reading the fuzzers' corpus from the source tree.
#include "support/fuzz_corpus.h"

#include "support/file_bytes.h"

namespace test_support {

std::vector<CorpusFile> FuzzCorpus(const std::string& target) {
  std::vector<CorpusFile> files;
  const std::filesystem::path folder =
      std::filesystem::path(VELMORA_SOURCE_DIR) / "fuzz" / "corpus" / target;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back({entry.path(), ReadFileBytes(entry.path())});
  }
  return files;
}

}  // namespace test_support
