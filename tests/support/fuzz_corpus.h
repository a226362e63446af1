// The inputs the fuzzers kept (fuzz/corpus/<target>), for tests that replay them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct CorpusFile {
  std::filesystem::path path;
  std::string bytes;
};

// Every file of the fuzz target's corpus, in no particular order; none when it has no corpus.
std::vector<CorpusFile> FuzzCorpus(const std::string& target);

}  // namespace test_support
