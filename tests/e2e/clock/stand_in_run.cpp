// Runs of the saver beside a stand-in system DLL (see stand_in_run.h).
#include "e2e/clock/stand_in_run.h"

#include <gtest/gtest.h>

#include "e2e/clock/clock_run.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/command_line_option_win.h"

namespace clock_e2e {
namespace {

// While it lives, Wine loads `dll` into Velmora.scr from beside the program before its own, as
// Windows loads any DLL that is not one of its known DLLs. (Wine reads the order for a program
// from this key as the program starts.)
class NativeFirst {
 public:
  // Wine's override values are named without the extension, so "ddraw.dll" becomes "ddraw"; a name
  // without a dot is kept whole, since substr then takes everything.
  explicit NativeFirst(const std::wstring& dll) : name_(dll.substr(0, dll.rfind(L'.'))) {
    const wchar_t order[] = L"native,builtin";
    // The size is in bytes and counts the closing null, as REG_SZ data must. The call also creates
    // the key when it does not exist yet.
    set_ = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name_.c_str(), REG_SZ, order, sizeof(order)) ==
           ERROR_SUCCESS;
  }
  ~NativeFirst() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, name_.c_str()); }
  NativeFirst(const NativeFirst&) = delete;
  NativeFirst& operator=(const NativeFirst&) = delete;
  bool Set() const { return set_; }

 private:
  static constexpr const wchar_t* kKey = L"Software\\Wine\\AppDefaults\\Velmora.scr\\DllOverrides";
  std::wstring name_;
  bool set_ = false;
};

std::wstring StandInFile(int bits, bool refuses) {
  return test_support::CommandLineOption(L"stand-ins") + L"\\stand_in_" + std::to_wstring(bits) +
         (refuses ? L"_refusing" : L"") + L".dll";
}

}  // namespace

std::vector<StandInCase> StandInCases() {
  // Three DLLs by three kinds give nine cases; the names are string literals, so the stored
  // pointers stay valid.
  std::vector<StandInCase> cases;
  for (const char* dll : {"ddraw.dll", "uxtheme.dll", "dwmapi.dll"})
    for (StandIn kind : {StandIn::Loads, StandIn::RefusesToLoad, StandIn::OtherBitness})
      cases.push_back({dll, kind});
  return cases;
}

std::string Describe(const StandInCase& stand_in) {
  const char* kinds[] = {"that loads", "that refuses to load", "of the other bitness"};
  // Indexed by the enum's value, so the texts must keep the order of StandIn.
  return std::string(stand_in.dll) + " " + kinds[static_cast<int>(stand_in.kind)];
}

void RunSaverBesideStandIn(const StandInCase& stand_in, int saver_bits, const StandInTimes& times) {
  SCOPED_TRACE(Describe(stand_in));
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, RestingSettings());
  // 96 is 32 + 64, so subtracting one bitness gives the other: 96 - 64 = 32.
  const int bits = stand_in.kind == StandIn::OtherBitness ? 96 - saver_bits : saver_bits;
  const std::string name = stand_in.dll;
  const std::wstring dll_name(name.begin(), name.end());  // plain ASCII
  const std::wstring dll = sandbox.PathOf(dll_name);
  ASSERT_TRUE(CopyFileW(StandInFile(bits, stand_in.kind == StandIn::RefusesToLoad).c_str(),
                        dll.c_str(), FALSE))
      << "no stand-in DLLs in the --stand-ins= folder";
  const std::wstring mark = dll_name + L".loaded";

  // Must be set before the saver starts, and is destroyed after the saver because it is declared
  // first, so the override holds for the whole run.
  NativeFirst native_first(dll_name);
  ASSERT_TRUE(native_first.Set()) << "Wine was not told to prefer the stand-in";
  e2e::MoveMouseTo(500, 400);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver, times.start_ms), nullptr);
  e2e::Screenshot shot;
  EXPECT_EQ(WaitForFace(FacePictures{}, times.settle_ms, &shot), "");
  EXPECT_FALSE(ShowsMessageBox(saver));

  e2e::TypeCharacter(L'q');
  EXPECT_TRUE(saver.WaitForExit(times.exit_ms));
  EXPECT_EQ(saver.ExitCode(), 0u);
  EXPECT_FALSE(sandbox.ReadFile(mark).has_value()) << "the saver loaded the stand-in";
}

}  // namespace clock_e2e
