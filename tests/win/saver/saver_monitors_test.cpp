// SaverForm in this process over made-up monitors: with a clock on every monitor, each other
// monitor gets a window of its own exactly over it, with an open display of its size and a motion
// of its own; the windows follow the list as it changes, even many times over; their input is the
// form's; and with the setting off, the other monitors get the black covers.
#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dxdraw/dx_error_win.h"
#include "saver/clock_layout.h"
#include "saver/frame_composer.h"
#include "saver/saver_form_win.h"
#include "support/message_pump_win.h"
#include "support/monitor_areas.h"
#include "winui/application.h"

namespace {

using test_support::Other;
using test_support::Primary;
using velmora::MonitorArea;
using velmora::Rect;
using velmora::RectAt;

class MadeUpMonitors : public velmora::MonitorList {
 public:
  std::optional<std::vector<MonitorArea>> Monitors() const override { return monitors; }
  std::optional<std::vector<MonitorArea>> monitors;
};

Rect WindowArea(HWND window) {
  RECT area = {};
  GetWindowRect(window, &area);
  return {area.left, area.top, area.right, area.bottom};
}

// Dismisses the message boxes of this process as they come, noting their texts: a display that
// keeps failing shows one.
class MessageBoxes {
 public:
  MessageBoxes() : thread_([this] { Watch(); }) {}
  ~MessageBoxes() {
    stop_ = true;
    thread_.join();
  }
  std::vector<std::wstring> Texts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return texts_;
  }

 private:
  void Watch() {
    while (!stop_) {
      EnumWindows(
          [](HWND window, LPARAM self) {
            reinterpret_cast<MessageBoxes*>(self)->Look(window);
            return TRUE;
          },
          reinterpret_cast<LPARAM>(this));
      Sleep(50);
    }
  }
  void Look(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (process != GetCurrentProcessId() || std::wstring(name) != L"#32770" ||
        !IsWindowVisible(window))
      return;
    wchar_t text[512] = {};
    GetDlgItemTextW(window, 0xFFFF, text, 512);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      texts_.push_back(text);
    }
    PostMessageW(window, WM_COMMAND, IDOK, 0);
  }

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::wstring> texts_;
  std::thread thread_;
};

// Beside this test's one real screen, as a desk lays monitors out.
const MonitorArea kPrimary = Primary(0, 0, 1024, 768);
const MonitorArea kLeft = Other(-800, 100, 800, 600);
const MonitorArea kRight = Other(-640, -480, 640, 480);

class SaverOnMonitors : public ::testing::Test {
 protected:
  SaverOnMonitors() {
    auto& application = winui::Application::Instance();
    application.Initialize();
    application.SetTitle("Velmora");
    form_ = application.CreateForm<SaverForm>();
    form_->Monitors = &monitors_;
  }
  ~SaverOnMonitors() override {
    winui::Application::Instance().Shutdown();
    for (const std::wstring& text : boxes_.Texts())
      ADD_FAILURE() << "a message box: " << text.c_str();
  }

  void Start(bool all_monitors, std::vector<MonitorArea> monitors) {
    form_->State.Settings.AllMonitors = all_monitors;
    monitors_.monitors = std::move(monitors);
    form_->Show();
    test_support::PumpFor(200);
  }

  // The system's word that the monitors changed, and the fit that follows it.
  void Change(std::optional<std::vector<MonitorArea>> monitors) {
    monitors_.monitors = std::move(monitors);
    SendMessageW(form_->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    test_support::PumpWaitingMessages();
  }

  std::vector<velmora::MonitorClock*> Clocks() const {
    std::vector<velmora::MonitorClock*> clocks;
    for (const auto& clock : form_->MonitorClocks->All()) clocks.push_back(clock.get());
    return clocks;
  }

  std::vector<Rect> ClockAreas() const {
    std::vector<Rect> areas;
    for (velmora::MonitorClock* clock : Clocks()) areas.push_back(WindowArea(clock->Handle()));
    return areas;
  }

  // Every monitor's clock is open at its window's size, and its motion was reset to it: its
  // target lies within the amplitude of its middle (the target timer may have jumped it).
  void ExpectReadyClocks() const {
    const int32_t amplitude = form_->State.Settings.AmplitudePixels;
    for (velmora::MonitorClock* clock : Clocks()) {
      const Rect area = WindowArea(clock->Handle());
      SCOPED_TRACE(testing::Message() << "clock at " << area.left << "," << area.top);
      EXPECT_TRUE(IsWindowVisible(clock->Handle()));
      EXPECT_TRUE(clock->Display().IsOpen());
      EXPECT_EQ(clock->Display().Width(), area.Width());
      EXPECT_EQ(clock->Display().Height(), area.Height());
      EXPECT_LT(std::abs(clock->State.Model.TargetX - area.Width() / 2), amplitude);
      EXPECT_LT(std::abs(clock->State.Model.TargetY - area.Height() / 2), amplitude);
    }
  }

  MessageBoxes boxes_;
  MadeUpMonitors monitors_;
  SaverForm* form_ = nullptr;
};

TEST_F(SaverOnMonitors, EveryOtherMonitorGetsAClockOfItsOwn) {
  Start(true, {kLeft, kPrimary, kRight});
  ASSERT_EQ(ClockAreas(), (std::vector<Rect>{kLeft.area, kRight.area}));
  EXPECT_TRUE(form_->Covers->Windows().empty());
  ExpectReadyClocks();
  for (velmora::MonitorClock* clock : Clocks()) {
    const LONG style = GetWindowLongW(clock->Handle(), GWL_STYLE);
    const LONG ex_style = GetWindowLongW(clock->Handle(), GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD), 0);
    EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
    EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0) << "no taskbar entry";
    EXPECT_NE(ex_style & WS_EX_NOACTIVATE, 0);
  }

  // A frame draws every clock without fault (what they show is checked end to end: here they lie
  // off the one real screen).
  form_->FrameTimerTimer(0);

  // The target jumps within each clock's own size, and each clock sways its own way.
  form_->TargetTimerTimer();
  const int32_t amplitude = form_->State.Settings.AmplitudePixels;
  ASSERT_GT(amplitude, 1);
  std::set<std::pair<int32_t, int32_t>> jumps;
  const auto jumped = [&](const velmora::ClockModel& model, int width, int height) {
    const int32_t dx = model.TargetX - width / 2, dy = model.TargetY - height / 2;
    EXPECT_LT(std::abs(dx), amplitude);
    EXPECT_LT(std::abs(dy), amplitude);
    jumps.insert({dx, dy});
  };
  velmora::ClockDisplay& primary = *form_->Clocks.front().Display;
  jumped(form_->Clocks.front().State.Model, primary.Width(), primary.Height());
  for (velmora::MonitorClock* clock : Clocks())
    jumped(clock->State.Model, clock->Display().Width(), clock->Display().Height());
  EXPECT_EQ(jumps.size(), 3u) << "the same jump on two clocks: the same random numbers";
}

TEST_F(SaverOnMonitors, TheClocksFollowMonitorsAddedMovedAndRemoved) {
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  const HWND left = Clocks()[0]->Handle();

  // The right one moved up and grew: its window refits, its display and motion take the new
  // size; the left one is left as it was.
  // Only frames move the hand points, and none runs here.
  form_->Clocks.front().State.Model.HandPoint(7) = {1, 2};
  Clocks()[0]->State.Model.HandPoint(7) = {1, 2};
  Change({{kPrimary, kLeft, Other(-800, -600, 800, 600)}});
  ASSERT_EQ(ClockAreas(), (std::vector<Rect>{kLeft.area, RectAt(-800, -600, 800, 600)}));
  EXPECT_EQ(Clocks()[0]->Handle(), left);
  EXPECT_EQ(Clocks()[0]->State.Model.HandPoint(7).X, 1) << "a clock whose monitor stayed goes on";
  EXPECT_EQ(form_->Clocks.front().State.Model.HandPoint(7).X, 1) << "so does the primary's";
  ExpectReadyClocks();
  EXPECT_EQ(Clocks()[1]->Display().Width(), 800);
  EXPECT_EQ(Clocks()[1]->State.Model.HandPoint(7).X, 400) << "reset to its new size";

  // The left one unplugged, and one added above the primary.
  Change({{kPrimary, Other(-800, -600, 800, 600), Other(0, -600, 1024, 600)}});
  EXPECT_EQ(ClockAreas(),
            (std::vector<Rect>{RectAt(-800, -600, 800, 600), RectAt(0, -600, 1024, 600)}));
  ExpectReadyClocks();

  // A list the system cannot give leaves them; the primary alone takes them all away.
  Change(std::nullopt);
  EXPECT_EQ(Clocks().size(), 2u);
  const std::vector<HWND> last = {Clocks()[0]->Handle(), Clocks()[1]->Handle()};
  Change({{kPrimary}});
  EXPECT_TRUE(Clocks().empty());
  EXPECT_TRUE(form_->Covers->Windows().empty());
  for (HWND window : last) EXPECT_FALSE(IsWindow(window));
  form_->FrameTimerTimer(0);
}

TEST_F(SaverOnMonitors, OffTheOtherMonitorsAreCoveredAsEver) {
  Start(false, {kLeft, kPrimary, kRight});
  EXPECT_TRUE(Clocks().empty());
  std::vector<Rect> covers;
  for (HWND window : form_->Covers->Windows()) covers.push_back(WindowArea(window));
  EXPECT_EQ(covers, (std::vector<Rect>{kLeft.area, kRight.area}));
  Change({{kPrimary, Other(-1024, 0, 1024, 768)}});
  EXPECT_TRUE(Clocks().empty());
  EXPECT_EQ(form_->Covers->Windows().size(), 1u);
}

TEST_F(SaverOnMonitors, InputOnAMonitorsClockIsTheForms) {
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  const HWND clock = Clocks()[0]->Handle();
  const HWND display = GetWindow(clock, GW_CHILD);
  ASSERT_NE(display, nullptr);
  const bool fps = form_->State.Settings.ShowFps;
  SendMessageW(clock, WM_CHAR, L'f', 0);
  EXPECT_EQ(form_->State.Settings.ShowFps, !fps) << "F toggles the read-out of every clock";
  SendMessageW(clock, WM_CHAR, L'\t', 0);
  // Wherever the pointer was, the next move starts afresh.
  form_->State.Mouse.FirstMouseMove = true;
  // Moves on the display's window are judged on the screen: 10 pixels stay, 11 close.
  SendMessageW(display, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  SendMessageW(display, WM_MOUSEMOVE, 0, MAKELPARAM(110, 100));
  ASSERT_TRUE(IsWindow(form_->Handle()));
  SendMessageW(display, WM_MOUSEMOVE, 0, MAKELPARAM(121, 100));
  EXPECT_FALSE(IsWindow(clock)) << "the move closed the saver, and its clocks with it";
}

TEST_F(SaverOnMonitors, AButtonOnAMonitorsClockClosesEverything) {
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  const std::vector<HWND> windows = {Clocks()[0]->Handle(), Clocks()[1]->Handle()};
  SendMessageW(GetWindow(windows[1], GW_CHILD), WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
  test_support::PumpWaitingMessages();
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window));
}

// Monitors plugged, unplugged and moved many times a second, with lists no desk gives among
// them: the saver never falls over, and ends with the last list's clocks, all ready.
// Most of its monitors lie over the form's window: the clocks' windows come, move and go over
// the primary's display.
TEST_F(SaverOnMonitors, AListChangingManyTimesOverEndsWithItsLastLayout) {
  Start(true, {kPrimary, kLeft, kRight});
  std::mt19937 random(2026);
  const auto pick = [&](int n) {
    return static_cast<int32_t>(random() % static_cast<uint32_t>(n));
  };
  std::vector<MonitorArea> monitors;
  // Each change makes displays, which takes a while under Wine.
  for (int change = 0; change < 150; ++change) {
    monitors = {kPrimary};
    const int others = pick(4);
    for (int i = 0; i < others; ++i) {
      switch (pick(4)) {
        case 0:
          monitors.push_back(
              monitors[static_cast<size_t>(pick(static_cast<int>(monitors.size())))]);
          monitors.back().primary = false;
          break;
        case 1:
          monitors.push_back(Other(pick(1024), pick(768), 1, 1));
          break;
        default: {
          const int32_t width = 100 + pick(900), height = 100 + pick(600);
          monitors.push_back(Other(pick(1024 - width), pick(768 - height), width, height));
        }
      }
    }
    Change(monitors);
    if (change % 5 == 0) form_->FrameTimerTimer(0);
  }
  const velmora::SaverLayout layout = velmora::LayOutSaver(monitors, true);
  EXPECT_EQ(ClockAreas(), std::vector<Rect>(layout.clocks.begin() + 1, layout.clocks.end()));
  ExpectReadyClocks();
  form_->FrameTimerTimer(0);
}

// A display that failed to open leaves a retry due, with the displays made before it still open:
// when the monitors change meanwhile, those close too before the clocks' windows move, and wait
// for the retry with the others.
TEST_F(SaverOnMonitors, AChangeWithARetryDueClosesTheDisplaysLeftOpen) {
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  struct Injection {
    ~Injection() { dxdraw::SetResultFilter({}); }
  } injection;
  // The primary's display opens again, the first monitor's clock's fails.
  int made = 0;
  dxdraw::SetResultFilter([&made](std::string_view call, HRESULT result) {
    if (call == "DirectDrawCreateEx" && ++made > 1) return DDERR_GENERIC;
    return result;
  });
  Change({{kPrimary, kLeft, Other(-800, -600, 800, 600)}});
  ASSERT_TRUE(form_->Clocks.front().Display->IsOpen());
  dxdraw::SetResultFilter({});

  Change({{kPrimary, Other(-800, -600, 800, 600)}});
  ASSERT_EQ(ClockAreas(), (std::vector<Rect>{RectAt(-800, -600, 800, 600)}));
  EXPECT_FALSE(form_->Clocks.front().Display->IsOpen());
  for (velmora::MonitorClock* clock : Clocks()) EXPECT_FALSE(clock->Display().IsOpen());
}

}  // namespace
