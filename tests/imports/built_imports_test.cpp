// A built Velmora.scr imports only DLLs that Windows always takes from its own folder: any other
// DLL would be looked for beside the program first, where a stranger's file may lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "support/pe_imports.h"
#include "support/command_line_option_win.h"

namespace {

// Known DLLs on every Windows the program runs on (HKLM\SYSTEM\CurrentControlSet\Control\Session
// Manager\KnownDLLs).
const std::set<std::string> kKnownDlls = {
    "advapi32.dll", "comdlg32.dll", "gdi32.dll",   "kernel32.dll", "msvcrt.dll",
    "ole32.dll",    "oleaut32.dll", "shell32.dll", "shlwapi.dll",  "user32.dll"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(BuiltImports, OnlyKnownDlls) {
  const std::wstring path = test_support::CommandLineOption(L"scr");
  const bool bits32 = test_support::CommandLineOption(L"bits") == L"32";
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file && bits32) GTEST_SKIP() << "no 32-bit build: cmake --preset win32 builds it";
  ASSERT_TRUE(file) << "cannot read the --scr= program";
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};

  const test_support::PeImports imports = test_support::ReadPeImports(bytes);
  EXPECT_EQ(imports.machine, bits32 ? 0x14C : 0x8664);
  // A delay-loaded DLL is searched for as any other.
  EXPECT_EQ(imports.delayed, std::vector<std::string>{});
  std::set<std::string> named;
  for (const std::string& dll : imports.dlls) named.insert(Lower(dll));
  EXPECT_TRUE(named.contains("kernel32.dll")) << "the table was not read";
  for (const std::string& dll : named) EXPECT_TRUE(kKnownDlls.contains(dll)) << dll;
}

}  // namespace
