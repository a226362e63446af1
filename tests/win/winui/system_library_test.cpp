// Loading a system DLL takes it from the system folder only, whichever way the system folder is
// searched: a DLL of that name in the current folder is never taken. On a loader without the
// search flags (played by leaving the call that sets them out), the common controls come by
// their bare name under the manifest's binding, every other DLL by its full path, and the DLLs
// that system code loads by name later are loaded ahead.
#include "winui/system_library_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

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
    // The stand-in's path is a Unix one, which Wine finds from the test's own current folder.
    const std::string stand_in = VELMORA_STAND_IN_DIR "/stand_in_64.dll";
    ASSERT_TRUE(CopyFileW(std::wstring(stand_in.begin(), stand_in.end()).c_str(),
                          (folder_ + L"\\" + kName).c_str(), FALSE));
    GetCurrentDirectoryW(MAX_PATH, previous_);
    ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
  }
  // The folder goes, with the stand-in and what it wrote, once the test is over.
  void TearDown() override { SetCurrentDirectoryW(previous_); }

  test_support::TemporaryFolder temporary_{"velmora-system-library"};
  const std::wstring folder_ = temporary_.Path().wstring();
  wchar_t previous_[MAX_PATH] = {};
};

// The system's loader as a Windows 7 without its loader update has it: no search flags.
velmora::winui::LoaderCalls OldLoader() {
  velmora::winui::LoaderCalls old = velmora::winui::SystemLoader();
  old.SetDefaultDllDirectories = nullptr;
  return old;
}

TEST_F(CurrentFolderWithStandIn, OnlyTheSystemFolderIsSearched) {
  // The ordinary search finds the stand-in, so the folder would be searched without care.
  HMODULE ordinary = LoadLibraryW(kName);
  ASSERT_NE(ordinary, nullptr);
  FreeLibrary(ordinary);

  for (const bool flags : {true, false}) {
    SCOPED_TRACE(flags ? "by the flag" : "by the full path");
    const velmora::winui::LoaderCalls loader = flags ? velmora::winui::SystemLoader() : OldLoader();
    ASSERT_EQ(loader.SetDefaultDllDirectories != nullptr, flags);
    EXPECT_EQ(velmora::winui::LoadSystemLibrary(kName, loader), nullptr);
    HMODULE system = velmora::winui::LoadSystemLibrary(L"ddraw.dll", loader);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(CompareStringOrdinal(FolderOf(system).c_str(), -1, SystemFolder().c_str(), -1, TRUE),
              CSTR_EQUAL);
    FreeLibrary(system);
  }
}

// A loader that only notes the calls made to it: each as text, "LoadLibraryExW(name, flags)".
class RecordedLoader : public ::testing::Test {
 protected:
  RecordedLoader() { calls_.clear(); }

  static velmora::winui::LoaderCalls Loader(bool flags, bool binds_common_controls) {
    velmora::winui::LoaderCalls loader;
    loader.LoadLibraryExW = &Load;
    if (flags) loader.SetDefaultDllDirectories = &SetDefaultDirectories;
    loader.SetDllDirectoryW = &SetDirectory;
    loader.FindActCtxSectionStringW = binds_common_controls ? &BindsCommonControls : &BindsNothing;
    return loader;
  }
  static HMODULE WINAPI Load(LPCWSTR name, HANDLE, DWORD flags) {
    calls_.push_back(L"LoadLibraryExW(" + std::wstring(name) + L", " + Hex(flags) + L")");
    return nullptr;
  }
  static BOOL WINAPI SetDefaultDirectories(DWORD flags) {
    calls_.push_back(L"SetDefaultDllDirectories(" + Hex(flags) + L")");
    return TRUE;
  }
  static BOOL WINAPI SetDirectory(LPCWSTR folder) {
    calls_.push_back(L"SetDllDirectoryW(\"" + std::wstring(folder ? folder : L"null") + L"\")");
    return TRUE;
  }
  // The side-by-side binding of the common controls, as the manifest makes it, or none.
  static BOOL WINAPI BindsCommonControls(DWORD, const GUID*, ULONG section, LPCWSTR name,
                                         PACTCTX_SECTION_KEYED_DATA) {
    return section == ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION &&
           CompareStringOrdinal(name, -1, L"comctl32.dll", -1, TRUE) == CSTR_EQUAL;
  }
  static BOOL WINAPI BindsNothing(DWORD, const GUID*, ULONG, LPCWSTR, PACTCTX_SECTION_KEYED_DATA) {
    return FALSE;
  }
  static std::wstring Hex(DWORD value) {
    wchar_t text[16];
    wsprintfW(text, L"0x%X", value);
    return text;
  }
  static std::wstring FromSystemFolder(const std::wstring& name) {
    return L"LoadLibraryExW(" + SystemFolder() + L"\\" + name + L", 0x8)";
  }

  static inline std::vector<std::wstring> calls_;
};

// Where the loader knows the search flags, it is told to search the system folder only, and
// nothing is loaded ahead: it finds what system code asks for by name there.
TEST_F(RecordedLoader, ALoaderWithTheSearchFlagsIsToldToSearchTheSystemFolderOnly) {
  velmora::winui::LimitDllSearchToSystemFolder(Loader(true, true));
  EXPECT_EQ(calls_, (std::vector<std::wstring>{L"SetDefaultDllDirectories(0x800)",
                                               L"SetDllDirectoryW(\"\")"}));
}

// Without them, the DLLs that system code loads by name later are loaded ahead, by their full
// path in the system folder, as the search is limited; the theme library among them, which the
// common controls import.
TEST_F(RecordedLoader, AnOldLoaderHasTheDllsLoadedByNameLaterLoadedAheadFromTheSystemFolder) {
  velmora::winui::LimitDllSearchToSystemFolder(Loader(false, true));
  std::vector<std::wstring> expected = {L"SetDllDirectoryW(\"\")"};
  for (const wchar_t* name : velmora::winui::DllsLoadedAhead())
    expected.push_back(FromSystemFolder(name));
  EXPECT_EQ(calls_, expected);
  EXPECT_NE(std::find(expected.begin(), expected.end(), FromSystemFolder(L"uxtheme.dll")),
            expected.end());
}

// The common controls by their bare name, so that the manifest's binding to version 6 applies;
// every other system DLL by its full path on an old loader.
TEST_F(RecordedLoader, TheCommonControlsByNameAndEveryOtherDllByItsPath) {
  struct Case {
    const char* loader;
    bool flags;
    bool binds;
    std::wstring common_controls;
    std::wstring ddraw;
  };
  const std::vector<Case> cases = {
      {"with the flags", true, true, L"LoadLibraryExW(comctl32.dll, 0x800)",
       L"LoadLibraryExW(ddraw.dll, 0x800)"},
      {"without, the binding in place", false, true, L"LoadLibraryExW(comctl32.dll, 0x0)",
       FromSystemFolder(L"ddraw.dll")},
      // A bare name would be looked for beside the program: the system folder's version 5 then.
      {"without, and no binding", false, false, FromSystemFolder(L"comctl32.dll"),
       FromSystemFolder(L"ddraw.dll")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loader);
    calls_.clear();
    const velmora::winui::LoaderCalls loader = Loader(c.flags, c.binds);
    velmora::winui::LoadCommonControls(loader);
    velmora::winui::LoadSystemLibrary(L"ddraw.dll", loader);
    EXPECT_EQ(calls_, (std::vector<std::wstring>{c.common_controls, c.ddraw}));
  }
}

// The real loader, playing an old one, under the manifest's binding: the bare name gives the
// side-by-side common controls of version 6, not the system folder's file.
TEST(CommonControls, AnOldLoaderGetsTheBoundVersionByName) {
  const std::string manifest = VELMORA_SOURCE_DIR "/resources/velmora.manifest";
  const std::wstring manifest_path(manifest.begin(), manifest.end());
  ACTCTXW context_source = {};
  context_source.cbSize = sizeof(context_source);
  context_source.lpSource = manifest_path.c_str();
  HANDLE context = CreateActCtxW(&context_source);
  ASSERT_NE(context, INVALID_HANDLE_VALUE);
  ULONG_PTR cookie = 0;
  ASSERT_TRUE(ActivateActCtx(context, &cookie));
  HMODULE bound = velmora::winui::LoadCommonControls(OldLoader());
  DeactivateActCtx(0, cookie);
  ReleaseActCtx(context);
  ASSERT_NE(bound, nullptr);
  EXPECT_NE(CompareStringOrdinal(FolderOf(bound).c_str(), -1, SystemFolder().c_str(), -1, TRUE),
            CSTR_EQUAL)
      << "the system folder's version was loaded";
  EXPECT_NE(GetProcAddress(bound, "SetWindowSubclass"), nullptr);
}

}  // namespace
