// The shipped 32-bit setup dialog under 32-bit Wine: Enter saves the ten keys in their order,
// and the dialog opens in Russian when the settings file says so.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness/harness.h"
#include "e2e/harness/harness_setup.h"
#include "e2e_win32/win32_run.h"

namespace {

using win32_e2e::kExitMs;
using win32_e2e::kSettleMs;
using win32_e2e::kStartMs;

using namespace e2e::setup_dialog;

// Starts the dialog, checks it with `check`, confirms it with Enter and returns the file then.
template <class Check>
std::string ConfirmedWithEnter(const e2e::Sandbox& sandbox, Check check) {
  e2e::Process process(sandbox.ScrPath(), L"/c");
  win32_e2e::Announce(process, "/c");
  const HWND dialog = e2e::WaitForForm(process, kStartMs);
  if (!dialog) {
    ADD_FAILURE() << "no dialog";
    return "";
  }
  auto at = [&](POINT point) { return e2e::ChildAt(dialog, point.x, point.y); };
  check(dialog, at);
  // Enter goes to the focused control, which is OK once the dialog is up.
  EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(dialog) == at(kOkButton); }, kSettleMs));
  e2e::PressKey(VK_RETURN);
  EXPECT_TRUE(process.WaitForExit(kExitMs)) << "the dialog did not close";
  EXPECT_EQ(process.ExitCode(), 0u);
  return WithoutCarriageReturns(sandbox.ReadFile(L"Velmora.ini").value_or("<no file>"));
}

TEST(SetupWin32, EnterSavesTheTenKeysInOrderAndTheNextStartIsInRussianFromTheSetting) {
  e2e::Sandbox sandbox;
  const std::string english = ConfirmedWithEnter(sandbox, [](HWND dialog, auto at) {
    EXPECT_EQ(e2e::TextOf(dialog), L"Velmora - Setup");
    EXPECT_EQ(e2e::ControlText(at(kFullScreenBox)), L"Full Screen (800x600)");
  });
  EXPECT_EQ(english, kDefaultFile);

  std::string russian_file = kDefaultFile;
  russian_file.replace(russian_file.find("russian=0"), 9, "russian=1");
  sandbox.WriteFile(L"Velmora.ini", russian_file);
  const std::string russian = ConfirmedWithEnter(sandbox, [](HWND dialog, auto at) {
    EXPECT_EQ(e2e::TextOf(dialog), L"Velmora - Настройка");
    EXPECT_EQ(e2e::ControlText(at(kFullScreenBox)), L"Полный экран (800x600)");
    EXPECT_EQ(e2e::ControlText(at(kCancelButton)), L"Отмена");
    EXPECT_TRUE(e2e::IsChecked(at(kLanguageBox)));
    e2e::SaveScreenshot("win32_setup_dialog_russian", dialog);
  });
  EXPECT_EQ(russian, russian_file);
}

}  // namespace
