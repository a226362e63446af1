// Loading a system DLL takes it from the system folder only, whichever way the system folder is
// searched: a DLL of that name in the current folder is never taken.
#include "winui/system_library_win.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring FolderOf(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  const std::wstring file(path, length);
  return file.substr(0, file.rfind(L'\\'));
}

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH] = {};
  return std::wstring(folder, GetSystemDirectoryW(folder, MAX_PATH));
}

// A fresh folder, made the current one while the test runs, holding a stand-in DLL under a name
// that no system folder has.
class CurrentFolderWithStandIn : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kName = L"velmora_stand_in.dll";

  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ =
        std::wstring(temp) + L"velmora-system-library-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    // The stand-in's path is a Unix one, which Wine finds from the test's own current folder.
    const std::string stand_in = VELMORA_STAND_IN_DIR "/stand_in_64.dll";
    ASSERT_TRUE(CopyFileW(std::wstring(stand_in.begin(), stand_in.end()).c_str(),
                          (folder_ + L"\\" + kName).c_str(), FALSE));
    GetCurrentDirectoryW(MAX_PATH, previous_);
    ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
  }
  void TearDown() override {
    SetCurrentDirectoryW(previous_);
    DeleteFileW((folder_ + L"\\" + kName).c_str());
    DeleteFileW((folder_ + L"\\" + kName + L".loaded").c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  std::wstring folder_;
  wchar_t previous_[MAX_PATH] = {};
};

TEST_F(CurrentFolderWithStandIn, OnlyTheSystemFolderIsSearched) {
  // The ordinary search finds the stand-in, so the folder would be searched without care.
  HMODULE ordinary = LoadLibraryW(kName);
  ASSERT_NE(ordinary, nullptr);
  FreeLibrary(ordinary);

  for (const auto search : {winui::SystemFolderSearch::Flag, winui::SystemFolderSearch::FullPath}) {
    SCOPED_TRACE(search == winui::SystemFolderSearch::Flag ? "by the flag" : "by the full path");
    EXPECT_EQ(winui::LoadSystemLibrary(kName, search), nullptr);
    HMODULE system = winui::LoadSystemLibrary(L"ddraw.dll", search);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(CompareStringOrdinal(FolderOf(system).c_str(), -1, SystemFolder().c_str(), -1, TRUE),
              CSTR_EQUAL);
    FreeLibrary(system);
  }
}

}  // namespace
