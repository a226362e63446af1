// The saver never keeps the display or the machine awake: no source asks the system for it,
// by an import or by a name looked up at run time (which would be spelt out in the source too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(PowerRequests, NoSourceAsksToKeepTheDisplayOrTheMachineOn) {
  const std::vector<std::string> requests = {
      "SetThreadExecutionState", "ES_DISPLAY_REQUIRED", "ES_SYSTEM_REQUIRED",
      "ES_AWAYMODE_REQUIRED",    "PowerSetRequest",     "PowerCreateRequest",
  };
  size_t sources = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "src")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    ++sources;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    for (const std::string& request : requests) {
      EXPECT_EQ(text.str().find(request), std::string::npos)
          << entry.path().generic_string() << " names " << request;
    }
  }
  EXPECT_GT(sources, 0u) << "the sources were not found";
}

}  // namespace
