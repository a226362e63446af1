// The shipped 32-bit setup dialog under 32-bit Wine: Enter saves every key in its order, the
// dialog opens in Russian when the settings file says so, and F1 opens its help in the dialog's
// language, which Enter or Escape close.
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
  e2e::Announce(process, "/c");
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

// F1 with the focus on OK opens the help over the dialog, disabled meanwhile; `closing_key`
// closes it and the dialog takes keys again.
template <class At>
void HelpOpensAndCloses(HWND dialog, At at, const wchar_t* caption, WORD closing_key) {
  ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(dialog) == at(kOkButton); }, kSettleMs));
  e2e::PressKey(VK_F1);
  const HWND help = e2e::WaitForOwnedWindow(dialog, kSettleMs);
  ASSERT_NE(help, nullptr) << "no help";
  EXPECT_EQ(e2e::TextOf(help), caption);
  EXPECT_FALSE(IsWindowEnabled(dialog));
  e2e::PressKey(closing_key);
  EXPECT_TRUE(e2e::WaitForWindowGone(help, kSettleMs)) << "the help stayed";
  EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(dialog) != FALSE; }, kSettleMs))
      << "the dialog stayed disabled, or the key closed it";
}

TEST(SetupWin32, EnterSavesEveryKeyInOrderAndTheNextStartIsInRussianFromTheSetting) {
  e2e::Sandbox sandbox;
  const std::string english = ConfirmedWithEnter(sandbox, [](HWND dialog, auto at) {
    EXPECT_EQ(e2e::TextOf(dialog), L"Velmora - Setup");
    EXPECT_EQ(e2e::ControlText(at(kFullScreenBox)), L"Full Screen (800x600)");
    EXPECT_EQ(e2e::ControlText(at(kAllMonitorsBox)), L"Clock on every monitor");
    EXPECT_TRUE(e2e::IsChecked(at(kAllMonitorsBox)));
    EXPECT_EQ(e2e::ControlText(at(kWanderBox)), L"Move the clock around the screen");
    EXPECT_FALSE(e2e::IsChecked(at(kWanderBox)));
    EXPECT_EQ(e2e::ControlText(at(kBrightnessField)), L"100");
    EXPECT_TRUE(IsWindowEnabled(at(kBrightnessField)));  // with Auto on
    HelpOpensAndCloses(dialog, at, L"Velmora - Help", VK_RETURN);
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
    EXPECT_EQ(e2e::ControlText(at(kAllMonitorsBox)), L"Часы на всех мониторах");
    EXPECT_EQ(e2e::ControlText(at(kWanderBox)), L"Перемещать часы по экрану");
    EXPECT_EQ(e2e::ControlText(at(kBrightnessLabel)), L"Яркость:");
    e2e::SaveScreenshot("win32_setup_dialog_russian", dialog);
    HelpOpensAndCloses(dialog, at, L"Velmora - Помощь", VK_ESCAPE);
  });
  EXPECT_EQ(russian, russian_file);
}

}  // namespace
