// IniFile against real files: missing files and folders, files that cannot be written, and
// writes that change nothing.
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/file_bytes.h"
#include "support/temporary_folder.h"
#include "support/unwritable_file.h"

namespace velmora::settings {
namespace {

namespace fs = std::filesystem;

// Each test reads or writes one key through an IniFile in a temporary folder and then looks at the
// raw bytes on disk, so line ends and untouched lines count as much as values. The result of
// WriteValue tells whether the file could take the write, not whether its text changed. Reading
// has no failure result: a missing file gives an empty value.
class IniFileOnDisk : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_.PathOf(name).string(); }
  static std::string Bytes(const std::string& path) { return test_support::ReadFileBytes(path); }

  test_support::TemporaryFolder folder_{"velmora-ini"};
  IniFile file_;
};

TEST_F(IniFileOnDisk, MissingFileReadsEmptyAndIsCreatedByAWrite) {
  const std::string path = PathOf("new.ini");
  EXPECT_EQ(file_.ReadValue("SETTINGS", "fps", path), "");
  EXPECT_FALSE(fs::exists(path)) << "reading creates nothing";
  EXPECT_TRUE(file_.WriteValue("SETTINGS", "fps", "1", path));
  EXPECT_EQ(Bytes(path), "[SETTINGS]\r\nfps=1\r\n");
}

TEST_F(IniFileOnDisk, MissingFolderCannotBeWritten) {
  const std::string path = PathOf("missing/new.ini");
  EXPECT_FALSE(file_.WriteValue("SETTINGS", "fps", "1", path));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(IniFileOnDisk, AnUnchangedValueLeavesTheFileAsItWas) {
  const std::string path = PathOf("same.ini");
  const std::string bytes = "[SETTINGS]\nfullscreen=0\n\n; note\n";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // time is taken. Binary mode keeps LF from becoming CRLF on Windows.
  std::ofstream(path, std::ios::binary) << bytes;
  const auto written_at = fs::last_write_time(path);
  EXPECT_TRUE(file_.WriteValue("settings", "FullScreen", "0", path));
  EXPECT_EQ(Bytes(path), bytes);
  // The bytes alone would not reveal a rewrite with equal content; the time can.
  EXPECT_EQ(fs::last_write_time(path), written_at);
}

// Writing a value the file already holds changes nothing in it, yet it is still a write.
TEST_F(IniFileOnDisk, AFileThatCannotBeWrittenFailsEvenForAValueItHolds) {
  const std::string path = PathOf("locked.ini");
  const std::string bytes = "[SETTINGS]\nfullscreen=0\n";
  std::ofstream(path, std::ios::binary) << bytes;
  // The first two rows ask for the value already there, the third changes it and the last adds a
  // key. All four must fail alike.
  const struct {
    const char* key;
    const char* value;
  } writes[] = {{"fullscreen", "0"}, {"FullScreen", "0"}, {"fullscreen", "1"}, {"fps", "1"}};
  for (const auto& write : writes) {
    EXPECT_FALSE(test_support::WithUnwritableFile(
        path, [&] { return file_.WriteValue("SETTINGS", write.key, write.value, path); }))
        << write.key << "=" << write.value;
  }
  EXPECT_EQ(Bytes(path), bytes);
  // and the same file, writable again, takes the write
  EXPECT_TRUE(file_.WriteValue("SETTINGS", "fullscreen", "0", path));
}

}  // namespace
}  // namespace velmora::settings
