// Wine's default renderer is too slow on Xvfb for these tests and shows nothing of the
// full-screen saver (see e2e/harness/wine_renderer.h). Each test run owns its Wine prefix, so
// the run switches that prefix to Wine's GDI renderer before any saver starts.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

class GdiRendererEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const wchar_t renderer[] = L"gdi";
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Direct3D", L"renderer", REG_SZ, renderer,
                    sizeof(renderer));
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiRendererEnvironment);

}  // namespace
