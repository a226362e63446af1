// docs/design.md's table of layers names the tree as it is: a row for every folder of src and no
// row for a folder that has gone, and every folder of tests named in the tests' row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kTop = fs::path(VELMORA_SOURCE_DIR);

std::set<std::string> FoldersIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) names.insert(entry.path().filename().string());
  }
  return names;
}

// The table's rows: the lines of the "## Layers" section that start with "| `".
std::vector<std::string> LayerRows() {
  std::ifstream file(kTop / "docs" / "design.md");
  std::vector<std::string> rows;
  std::string line;
  bool in_section = false;
  while (std::getline(file, line)) {
    if (line.starts_with("## ")) in_section = line == "## Layers";
    if (in_section && line.starts_with("| `")) rows.push_back(line);
  }
  return rows;
}

std::string FirstCell(const std::string& row) {
  return row.substr(1, row.find('|', 1) - 1);
}

TEST(DesignLayout, ARowForEverySourceFolderAndNoneForAFolderGone) {
  const std::vector<std::string> rows = LayerRows();
  ASSERT_FALSE(rows.empty()) << "no table in the \"## Layers\" section of docs/design.md";
  const std::regex folder(R"re(`src/([a-z_]+)`)re");
  std::set<std::string> named;
  for (const std::string& row : rows) {
    const std::string cell = FirstCell(row);
    for (std::sregex_iterator it(cell.begin(), cell.end(), folder), end; it != end; ++it) {
      named.insert((*it)[1]);
    }
  }
  const std::set<std::string> tree = FoldersIn(kTop / "src");
  for (const std::string& name : tree) EXPECT_TRUE(named.count(name)) << "no row for src/" << name;
  for (const std::string& name : named) EXPECT_TRUE(tree.count(name)) << "a row for src/" << name;
}

TEST(DesignLayout, TheTestsRowNamesEveryFolderOfTests) {
  std::string tests_row;
  for (const std::string& row : LayerRows()) {
    if (FirstCell(row).find("`tests`") != std::string::npos) tests_row = row;
  }
  ASSERT_FALSE(tests_row.empty()) << "no row for tests";
  for (const std::string& name : FoldersIn(kTop / "tests")) {
    EXPECT_NE(tests_row.find("`" + name + "`"), std::string::npos) << "tests/" << name;
  }
}

}  // namespace
