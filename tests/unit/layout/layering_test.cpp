// The source tree's layers point one way: each folder includes only the folders below it, and
// the portable core never reaches Windows headers, directly or through a header it includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VELMORA_SOURCE_DIR) / "src";

// What each folder may include besides itself. The entry (src/main_win.cpp) may include anything.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"base", {}},
    {"settings", {"base"}},
    {"bitmap", {"base"}},
    {"winui", {"base"}},
    {"dxdraw", {"base", "bitmap", "winui"}},
    {"present", {"base", "bitmap", "winui", "dxdraw"}},
    {"clock", {"base"}},
    {"monitors", {"base", "winui", "clock"}},
    {"pause", {"winui"}},
    {"saver",
     {"base", "settings", "bitmap", "winui", "dxdraw", "present", "clock", "monitors", "pause"}},
    {"preview", {"base", "winui"}},
    {"setup", {"base", "settings", "winui"}},
};

struct Source {
  std::string folder;                 // first folder below src; empty for the entry
  std::vector<std::string> includes;  // quoted includes, as written
  bool system_windows = false;        // includes <windows.h>, <ddraw.h> or the like itself
};

std::map<std::string, Source> ReadTree() {
  const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
  const std::regex windows(
      R"re(^\s*#\s*include\s+<(windows|ddraw|windowsx|commctrl|shellapi|process|initguid)\.h>)re");
  std::map<std::string, Source> tree;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string relative = fs::relative(entry.path(), kSource).generic_string();
    Source source;
    const auto slash = relative.find('/');
    if (slash != std::string::npos) source.folder = relative.substr(0, slash);
    std::ifstream file(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(file, line)) {
      if (std::regex_search(line, match, quoted)) source.includes.push_back(match[1]);
      if (std::regex_search(line, windows)) source.system_windows = true;
    }
    tree[relative] = source;
  }
  return tree;
}

bool WindowsOnlySource(const std::string& relative) {
  const std::string name = fs::path(relative).filename().string();
  return relative.starts_with("winui/") || name.ends_with("_win.cpp") || name.ends_with("_win.h");
}

bool ReachesWindows(const std::map<std::string, Source>& tree, const std::string& relative,
                    std::set<std::string>& seen) {
  if (!seen.insert(relative).second) return false;
  const auto found = tree.find(relative);
  if (found == tree.end()) return false;
  if (found->second.system_windows) return true;
  for (const std::string& include : found->second.includes) {
    if (ReachesWindows(tree, include, seen)) return true;
  }
  return false;
}

TEST(Layering, FoldersIncludeOnlyTheLayersBelowThem) {
  const auto tree = ReadTree();
  ASSERT_FALSE(tree.empty());
  for (const auto& [relative, source] : tree) {
    if (source.folder.empty()) continue;  // the entry sits on top of everything
    const auto allowed = kAllowed.find(source.folder);
    ASSERT_NE(allowed, kAllowed.end()) << "a folder the layering does not know: " << source.folder;
    for (const std::string& include : source.includes) {
      const std::string folder = include.substr(0, include.find('/'));
      EXPECT_TRUE(folder == source.folder || allowed->second.count(folder))
          << relative << " includes " << include;
    }
  }
}

TEST(Layering, PortableSourcesNeverReachWindowsHeaders) {
  const auto tree = ReadTree();
  for (const auto& [relative, source] : tree) {
    if (WindowsOnlySource(relative)) continue;
    std::set<std::string> seen;
    EXPECT_FALSE(ReachesWindows(tree, relative, seen)) << relative;
  }
}

TEST(Layering, WindowsHeadersAreNamedForIt) {
  // Outside src/winui, a header that needs Windows says so in its name.
  const auto tree = ReadTree();
  for (const auto& [relative, source] : tree) {
    if (!relative.ends_with(".h") || relative.starts_with("winui/")) continue;
    std::set<std::string> seen;
    if (ReachesWindows(tree, relative, seen)) {
      EXPECT_TRUE(WindowsOnlySource(relative)) << relative;
    }
  }
}

}  // namespace
