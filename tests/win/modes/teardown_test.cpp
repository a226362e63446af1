// The end of a mode: when the saver or the setup dialog returns, every form, control, timer,
// idle handler and window it made is gone, destroyed in a fixed order while everything it talks
// to still exists, and nothing is left for the program's exit (where static objects go).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes.h"
#include "present/loop_timer_win.h"
#include "support/message_pump_win.h"
#include "support/thread_windows_win.h"
#include "winui/application.h"
#include "winui/form.h"
#include "winui/timer.h"

namespace {

using test_support::ClassNames;
using test_support::ThreadWindows;
using test_support::WindowsAdded;

// Whether the last PostOnceTheLoopRuns posted its message.
bool posted = false;

// Runs `mode` and posts `message` to this thread's window of `window_class` once the mode's loop
// runs; true when the mode ran until then. Input an earlier test left is taken first (Wine hands
// a thread the pointer's moves when it next looks for messages), so that it cannot end the mode
// before the message, and the timer never outlives the mode into the next test.
bool RunUntilPosted(void (*mode)(), const wchar_t* window_class, UINT message, WPARAM wparam) {
  static const wchar_t* target_class = nullptr;
  static UINT target_message = 0;
  static WPARAM target_wparam = 0;
  target_class = window_class;
  target_message = message;
  target_wparam = wparam;
  posted = false;
  test_support::PumpWaitingMessages();
  const UINT_PTR timer = SetTimer(nullptr, 0, 1500, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND window = FindWindowW(target_class, nullptr);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, target_message, target_wparam, 0);
    posted = true;
  });
  mode();
  KillTimer(nullptr, timer);
  return posted;
}

// `windows_before` are the thread's windows before the mode ran: only windows the mode made count
// (a window of an earlier test is that test's fault, and the check after each test names it).
void ExpectNothingLeft(const std::vector<HWND>& windows_before) {
  auto& application = velmora::winui::Application::Instance();
  EXPECT_EQ(application.FormCount(), 0u);
  EXPECT_EQ(application.IdleHandlerCount(), 0u);
  EXPECT_EQ(velmora::winui::Timer::LiveCount(), 0u);
  EXPECT_EQ(velmora::present::LoopTimer::LiveCount(), 0u);
  const std::vector<HWND> left = WindowsAdded(windows_before, ThreadWindows());
  EXPECT_EQ(left.size(), 0u) << ClassNames(left);
}

TEST(ModeTeardown, SaverClosedByAKeyLeavesNothingBehind) {
  const std::vector<HWND> windows_before = ThreadWindows();
  EXPECT_TRUE(RunUntilPosted(velmora::RunSaverMode, L"VelmoraForm", WM_CHAR, 'x'))
      << "the saver ended before its key";
  ExpectNothingLeft(windows_before);
}

TEST(ModeTeardown, SetupClosedByItsCloseBoxLeavesNothingBehind) {
  const std::vector<HWND> windows_before = ThreadWindows();
  EXPECT_TRUE(RunUntilPosted(velmora::RunSetupMode, L"VelmoraForm", WM_CLOSE, 0))
      << "the setup ended before its close box";
  ExpectNothingLeft(windows_before);
}

// The dialog closed while its help shows (as when the host ends it): the help goes with it.
TEST(ModeTeardown, SetupClosedWhileItsHelpShowsLeavesNothingBehind) {
  const std::vector<HWND> windows_before = ThreadWindows();
  static bool help_shown = false;
  static bool dialog_disabled = false;
  help_shown = dialog_disabled = false;
  SetTimer(nullptr, 0, 1500, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND dialog = FindWindowW(L"VelmoraForm", L"Velmora - Setup");
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_KEYDOWN, VK_F1, 1);
    SetTimer(nullptr, 0, 1000, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      HWND dialog = FindWindowW(L"VelmoraForm", L"Velmora - Setup");
      ASSERT_NE(dialog, nullptr);
      HWND help = FindWindowW(L"VelmoraForm", L"Velmora - Help");
      help_shown = help && IsWindowVisible(help) && GetWindow(help, GW_OWNER) == dialog;
      dialog_disabled = !IsWindowEnabled(dialog);
      PostMessageW(dialog, WM_CLOSE, 0, 0);
    });
  });
  velmora::RunSetupMode();
  EXPECT_TRUE(help_shown);
  EXPECT_TRUE(dialog_disabled);
  ExpectNothingLeft(windows_before);
}

// A hidden form with a running timer that notes, as it goes, whether its timer and the
// application's record of it are still there.
class ProbeForm : public velmora::winui::Form {
 public:
  ProbeForm(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
    velmora::winui::FormStyle style;
    style.style = WS_POPUP;
    CreateFormWindow(style);
    timer_.SetInterval(60000);
  }
  ~ProbeForm() override {
    log_.push_back(name_ + ": " + std::to_string(velmora::winui::Timer::LiveCount()) + " timers, " +
                   std::to_string(velmora::winui::Application::Instance().FormCount()) + " forms");
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  velmora::winui::Timer timer_;
};

TEST(ApplicationShutdown, FormsGoLastMadeFirstWhileWhatTheyTalkToStillExists) {
  const std::vector<HWND> windows_before = ThreadWindows();
  std::vector<std::string> log;
  auto& application = velmora::winui::Application::Instance();
  application.Initialize();
  application.CreateForm<ProbeForm>(log, "first");
  application.CreateForm<ProbeForm>(log, "second");
  application.Shutdown();
  // Each form goes with its timer still registered; the other form is still there while the
  // second goes.
  EXPECT_EQ(log,
            (std::vector<std::string>{"second: 2 timers, 2 forms", "first: 1 timers, 1 forms"}));
  ExpectNothingLeft(windows_before);
}

}  // namespace
