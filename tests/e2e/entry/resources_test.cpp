// The resources of the built Velmora.scr: the name Windows lists, the icon, the version and the
// manifest, read from the file as the system reads them.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness/harness.h"

namespace {

class ScrResources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(e2e::BuiltScrPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  std::string Resource(LPCWSTR name, LPCWSTR type) const {
    HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    const void* data = LockResource(LoadResource(module_, found));
    return std::string(static_cast<const char*>(data), SizeofResource(module_, found));
  }

  HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colour_count;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

TEST_F(ScrResources, NameStringIsVelmora) {
  wchar_t name[64] = {};
  ASSERT_GT(LoadStringW(module_, 1, name, 64), 0);
  EXPECT_STREQ(name, L"Velmora");
}

TEST_F(ScrResources, IconOneHoldsSixteenColourClocksOfBothSizes) {
  const std::string group = Resource(MAKEINTRESOURCEW(1), RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u);
  const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
  ASSERT_EQ(count, 2);
  ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
  bool sizes[2] = {};
  for (WORD i = 0; i < count; ++i) {
    IconGroupEntry entry;
    memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
    EXPECT_EQ(entry.width, entry.height);
    EXPECT_EQ(entry.bit_count, 4);
    EXPECT_EQ(entry.colour_count, 16);
    if (entry.width == 32) sizes[0] = true;
    if (entry.width == 16) sizes[1] = true;
  }
  EXPECT_TRUE(sizes[0] && sizes[1]);
  for (const int size : {32, 16}) {
    HICON icon = static_cast<HICON>(
        LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    EXPECT_NE(icon, nullptr) << size;
    if (icon) DestroyIcon(icon);
  }
}

TEST_F(ScrResources, VersionNamesTheProgram) {
  const std::string version = Resource(MAKEINTRESOURCEW(1), RT_VERSION);
  ASSERT_FALSE(version.empty());
  const std::wstring wide(reinterpret_cast<const wchar_t*>(version.data()), version.size() / 2);
  EXPECT_NE(wide.find(L"VS_VERSION_INFO"), std::wstring::npos);
  EXPECT_NE(wide.find(L"Velmora.scr"), std::wstring::npos);
  // The project's version, as the build gives it to the resources.
  const std::string project = VELMORA_VERSION ".0";
  EXPECT_NE(wide.find(std::wstring(project.begin(), project.end())), std::wstring::npos);
  const DWORD signature = 0xFEEF04BD;
  EXPECT_NE(version.find(std::string(reinterpret_cast<const char*>(&signature), 4)),
            std::string::npos);
}

// Running as its caller, declared in the trust block where Windows looks for it: without it Windows
// virtualizes a 32-bit program's writes into a per-user copy of the file. No DPI awareness: a
// declared one makes every call that sets it fail, and each mode sets its own.
TEST_F(ScrResources,
       ManifestAsksForCommonControlsSixAndToRunAsItsCallerAndLeavesTheScaleToEachMode) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_FALSE(manifest.empty());
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
  for (const char* declared : {"dpiAware", "dpiAwareness", "windowsSettings", "gdiScaling"})
    EXPECT_EQ(manifest.find(declared), std::string::npos) << declared;
  const size_t trust = manifest.find("<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">");
  const size_t privileges = manifest.find("<security>\n      <requestedPrivileges>", trust);
  const size_t level = manifest.find(
      "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>", privileges);
  const size_t end =
      manifest.find("</requestedPrivileges>\n    </security>\n  </trustInfo>", level);
  EXPECT_NE(trust, std::string::npos);
  EXPECT_NE(privileges, std::string::npos);
  EXPECT_NE(level, std::string::npos);
  EXPECT_NE(end, std::string::npos);
  // Declared once.
  EXPECT_EQ(manifest.find("requestedExecutionLevel", level + 2), std::string::npos);
}

}  // namespace
