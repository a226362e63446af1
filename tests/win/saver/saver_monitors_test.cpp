// SaverForm in this process over made-up monitors: with a clock on every monitor, each other
// monitor gets a window of its own exactly over it, with an open display of its size and a motion
// of its own; the windows follow the list as it changes, even many times over; their input is the
// form's; with the setting off, the other monitors get the black covers; each clock's display is
// made on its monitor's own DirectDraw device, a device that fails giving way to the default one
// for that clock alone; and each clock follows the system's word that its monitor's scale
// changed, alone.
#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "clock/display_scale.h"
#include "clock/frame_composer.h"
#include "clock/wander_target.h"
#include "dxdraw/device_list.h"
#include "dxdraw/dx_error_win.h"
#include "monitors/clock_layout.h"
#include "monitors/monitor_scale_win.h"
#include "saver/saver_form_win.h"
#include "support/host_window_win.h"
#include "support/injected_results_win.h"
#include "support/message_box_watcher_win.h"
#include "support/message_pump_win.h"
#include "support/monitor_areas.h"
#include "support/window_pixels_win.h"
#include "winui/application.h"

namespace {

using test_support::Other;
using test_support::Primary;
using test_support::WindowArea;
using velmora::Rect;
using velmora::RectAt;
using velmora::monitors::MonitorArea;

class MadeUpMonitors : public velmora::monitors::MonitorList {
 public:
  std::optional<std::vector<velmora::monitors::MonitorArea>> Monitors() const override {
    return monitors;
  }
  std::optional<std::vector<velmora::monitors::MonitorArea>> monitors;
};

class MadeUpDevices : public velmora::dxdraw::DeviceList {
 public:
  std::optional<std::vector<velmora::dxdraw::ListedDevice>> Devices() const override {
    return devices;
  }
  // None listed unless a test says: every display on the default device.
  std::optional<std::vector<velmora::dxdraw::ListedDevice>> devices;
};

// Beside this test's one real screen, as a desk lays monitors out.
const velmora::monitors::MonitorArea kPrimary = Primary(0, 0, 1024, 768);
const velmora::monitors::MonitorArea kLeft = Other(-800, 100, 800, 600);
const velmora::monitors::MonitorArea kRight = Other(-640, -480, 640, 480);

class SaverOnMonitors : public ::testing::Test {
 protected:
  SaverOnMonitors() {
    auto& application = velmora::winui::Application::Instance();
    application.Initialize();
    application.SetTitle("Velmora");
    form_ = application.CreateForm<velmora::saver::SaverForm>();
    form_->Monitors = &monitors_;
    form_->Devices = &devices_;
  }
  ~SaverOnMonitors() override {
    velmora::winui::Application::Instance().Shutdown();
    // An input that closed the saver asked its loop, which these tests never run, to end: the
    // request is taken here rather than left to end the next test's loop at once.
    test_support::PumpWaitingMessages();
    for (const std::wstring& text : boxes_.Texts())
      ADD_FAILURE() << "a message box: " << text.c_str();
  }

  void Start(bool all_monitors, std::vector<velmora::monitors::MonitorArea> monitors) {
    form_->State.settings.AllMonitors = all_monitors;
    monitors_.monitors = std::move(monitors);
    form_->Show();
    test_support::PumpFor(200);
  }

  // The system's word that the monitors changed, and the fit that follows it.
  void Change(std::optional<std::vector<velmora::monitors::MonitorArea>> monitors) {
    monitors_.monitors = std::move(monitors);
    SendMessageW(form_->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    test_support::PumpWaitingMessages();
  }

  // As Change, but no timer fires meanwhile (their messages stay queued): a retry that is due
  // stays due, however long the fit takes on a busy machine.
  void ChangeBeforeAnyTimer(std::vector<velmora::monitors::MonitorArea> monitors) {
    monitors_.monitors = std::move(monitors);
    SendMessageW(form_->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_TIMER + 1, UINT_MAX, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  std::vector<velmora::saver::MonitorClock*> Clocks() const {
    std::vector<velmora::saver::MonitorClock*> clocks;
    for (const auto& clock : form_->MonitorClocks->All()) clocks.push_back(clock.get());
    return clocks;
  }

  std::vector<Rect> ClockAreas() const {
    std::vector<Rect> areas;
    for (velmora::saver::MonitorClock* clock : Clocks())
      areas.push_back(WindowArea(clock->Handle()));
    return areas;
  }

  // Every monitor's clock is open at its window's size, and its motion was reset to it: its
  // target lies within the amplitude of its middle (the target timer may have jumped it).
  void ExpectReadyClocks() const {
    const int32_t amplitude = form_->State.settings.AmplitudePixels;
    for (velmora::saver::MonitorClock* clock : Clocks()) {
      const Rect area = WindowArea(clock->Handle());
      SCOPED_TRACE(testing::Message() << "clock at " << area.left << "," << area.top);
      EXPECT_TRUE(IsWindowVisible(clock->Handle()));
      EXPECT_TRUE(clock->Clock().Display().IsOpen());
      EXPECT_EQ(clock->Clock().Display().Width(), area.Width());
      EXPECT_EQ(clock->Clock().Display().Height(), area.Height());
      EXPECT_LT(std::abs(clock->Clock().Motion().model.TargetX - area.Width() / 2), amplitude);
      EXPECT_LT(std::abs(clock->Clock().Motion().model.TargetY - area.Height() / 2), amplitude);
    }
  }

  // A display that keeps failing shows a box: answered, and a failure of the test.
  test_support::MessageBoxWatcher boxes_;
  MadeUpMonitors monitors_;
  MadeUpDevices devices_;
  velmora::saver::SaverForm* form_ = nullptr;
};

TEST_F(SaverOnMonitors, EveryOtherMonitorGetsAClockOfItsOwn) {
  Start(true, {kLeft, kPrimary, kRight});
  ASSERT_EQ(ClockAreas(), (std::vector<Rect>{kLeft.area, kRight.area}));
  EXPECT_TRUE(form_->Covers->Windows().empty());
  ExpectReadyClocks();
  for (velmora::saver::MonitorClock* clock : Clocks()) {
    const LONG style = GetWindowLongW(clock->Handle(), GWL_STYLE);
    const LONG ex_style = GetWindowLongW(clock->Handle(), GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD), 0);
    EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
    EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0) << "no taskbar entry";
    EXPECT_NE(ex_style & WS_EX_NOACTIVATE, 0);
  }

  // A frame goes over every clock without a crash or a box. These clocks lie off the one real
  // screen, so their copies fail quietly and wait for the retry; what clocks show on their monitors
  // is checked end to end, and SaverScaleChange draws clocks that lie on the screen.
  form_->FrameTimerTimer(0);

  // The target jumps within each clock's own size, and each clock sways its own way.
  form_->TargetTimerTimer();
  const int32_t amplitude = form_->State.settings.AmplitudePixels;
  ASSERT_GT(amplitude, 1);
  std::set<std::pair<int32_t, int32_t>> jumps;
  const auto jumped = [&](const velmora::clock::ClockModel& model, int width, int height) {
    const int32_t dx = model.TargetX - width / 2, dy = model.TargetY - height / 2;
    EXPECT_LT(std::abs(dx), amplitude);
    EXPECT_LT(std::abs(dy), amplitude);
    jumps.insert({dx, dy});
  };
  velmora::saver::ClockDisplay& primary = form_->PrimaryClock->Display();
  jumped(form_->PrimaryClock->Motion().model, primary.Width(), primary.Height());
  for (velmora::saver::MonitorClock* clock : Clocks())
    jumped(clock->Clock().Motion().model, clock->Clock().Display().Width(),
           clock->Clock().Display().Height());
  EXPECT_EQ(jumps.size(), 3u) << "the same jump on two clocks: the same random numbers";
}

TEST_F(SaverOnMonitors, TheClocksFollowMonitorsAddedMovedAndRemoved) {
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  const HWND left = Clocks()[0]->Handle();

  // The right one moved up and grew: its window refits, its display and motion take the new
  // size; the left one is left as it was.
  // Only frames move the hand points, and none runs here.
  form_->PrimaryClock->Motion().model.HandPoint(7) = {1, 2};
  Clocks()[0]->Clock().Motion().model.HandPoint(7) = {1, 2};
  Change({{kPrimary, kLeft, Other(-800, -600, 800, 600)}});
  ASSERT_EQ(ClockAreas(), (std::vector<Rect>{kLeft.area, RectAt(-800, -600, 800, 600)}));
  EXPECT_EQ(Clocks()[0]->Handle(), left);
  EXPECT_EQ(Clocks()[0]->Clock().Motion().model.HandPoint(7).X, 1)
      << "a clock whose monitor stayed goes on";
  EXPECT_EQ(form_->PrimaryClock->Motion().model.HandPoint(7).X, 1) << "so does the primary's";
  ExpectReadyClocks();
  EXPECT_EQ(Clocks()[1]->Clock().Display().Width(), 800);
  EXPECT_EQ(Clocks()[1]->Clock().Motion().model.HandPoint(7).X, 400) << "reset to its new size";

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

// Wandering, each clock's path is its own; a clock whose monitor changed starts its path again
// (its first frame then starts the clock from its new monitor's middle, where the numerals are
// held on it), and the others go on. Frames on these made-up monitors, off the real screen,
// cannot be presented: the frames' part is the composer's tests'.
TEST_F(SaverOnMonitors, AChangedMonitorsWanderingClockStartsItsPathAgain) {
  form_->State.settings.Wander = true;
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  std::set<uint32_t> seeds = {form_->PrimaryClock->Motion().wander.seed};
  for (velmora::saver::MonitorClock* clock : Clocks())
    seeds.insert(clock->Clock().Motion().wander.seed);
  EXPECT_EQ(seeds.size(), 3u) << "a course of its own for each clock";
  // As if they had wandered for a while on their monitors.
  const auto wandered = [](velmora::saver::SaverClock& clock) {
    clock.Motion().wander.seconds = 100;
    clock.Motion().wander.width = clock.Display().Width();
    clock.Motion().wander.height = clock.Display().Height();
  };
  wandered(*form_->PrimaryClock);
  for (velmora::saver::MonitorClock* clock : Clocks()) wandered(clock->Clock());
  Change({{kPrimary, kLeft, Other(-800, -600, 800, 600)}});
  const velmora::clock::WanderState& moved = Clocks()[1]->Clock().Motion().wander;
  EXPECT_EQ(moved.seconds, 0);
  EXPECT_EQ(moved.width, 0) << "its next frame starts it on its new monitor";
  EXPECT_EQ(Clocks()[0]->Clock().Motion().wander.seconds, 100) << "the others go on";
  EXPECT_EQ(form_->PrimaryClock->Motion().wander.seconds, 100);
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
  const bool fps = form_->State.settings.ShowFps;
  SendMessageW(clock, WM_CHAR, L'f', 0);
  EXPECT_EQ(form_->State.settings.ShowFps, !fps) << "F toggles the read-out of every clock";
  SendMessageW(clock, WM_CHAR, L'\t', 0);
  // Wherever the pointer was, the next move starts afresh.
  form_->State.mouse.FirstMouseMove = true;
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
  std::vector<velmora::monitors::MonitorArea> monitors;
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
  const velmora::monitors::SaverLayout layout = velmora::monitors::LayOutSaver(monitors, true);
  EXPECT_EQ(ClockAreas(), std::vector<Rect>(layout.clocks.begin() + 1, layout.clocks.end()));
  ExpectReadyClocks();
  form_->FrameTimerTimer(0);
}

// Three monitors with a device each, as a desk with a card per monitor lists them. Wine makes the
// default device for any GUID, so each display is made, wherever its monitor lies.
const velmora::dxdraw::DeviceGuid kPrimaryDevice = {0x1111, 1, 1, {1}};
const velmora::dxdraw::DeviceGuid kLeftDevice = {0x2222, 2, 2, {2}};
const velmora::dxdraw::DeviceGuid kRightDevice = {0x3333, 3, 3, {3}};
const std::vector<MonitorArea> kDeskOfDevices = {Primary(0, 0, 1024, 768, 0x10),
                                                 Other(-800, 100, 800, 600, 0x20),
                                                 Other(-640, -480, 640, 480, 0x30)};
const std::vector<velmora::dxdraw::ListedDevice> kListedDevices = {
    {std::nullopt, 0}, {kLeftDevice, 0x20}, {kPrimaryDevice, 0x10}, {kRightDevice, 0x30}};

std::string CreateCall(const velmora::dxdraw::DeviceGuid& device) {
  return "DirectDrawCreateEx " + velmora::dxdraw::GuidText(device);
}

// The devices the displays were made on, the primary's first (none: the default device).
std::vector<std::optional<velmora::dxdraw::DeviceGuid>> MadeOn(velmora::saver::SaverForm& form) {
  std::vector<std::optional<velmora::dxdraw::DeviceGuid>> devices = {
      form.PrimaryClock->Display().Device().MadeOn()};
  for (const auto& clock : form.MonitorClocks->All())
    devices.push_back(clock->Clock().Display().Device().MadeOn());
  return devices;
}

TEST_F(SaverOnMonitors, EachDisplayIsMadeOnItsMonitorsOwnDevice) {
  devices_.devices = kListedDevices;
  std::vector<std::string> made;
  const test_support::InjectedResults count([&made](std::string_view call, HRESULT result) {
    if (call.starts_with("DirectDrawCreateEx")) made.emplace_back(call);
    return result;
  });
  Start(true, kDeskOfDevices);
  ASSERT_EQ(Clocks().size(), 2u);
  ExpectReadyClocks();
  EXPECT_TRUE(form_->PrimaryClock->Display().IsOpen());
  EXPECT_EQ(MadeOn(*form_), (std::vector<std::optional<velmora::dxdraw::DeviceGuid>>{
                                kPrimaryDevice, kLeftDevice, kRightDevice}));
  EXPECT_EQ(made, (std::vector<std::string>{CreateCall(kPrimaryDevice), CreateCall(kLeftDevice),
                                            CreateCall(kRightDevice)}))
      << "no display was made on the default device";
  form_->FrameTimerTimer(0);

  // The list gone (the enumeration failing): every display on the default device.
  devices_.devices.reset();
  made.clear();
  Change(std::vector<MonitorArea>{kDeskOfDevices[0], kDeskOfDevices[1]});
  EXPECT_EQ(MadeOn(*form_),
            (std::vector<std::optional<velmora::dxdraw::DeviceGuid>>{std::nullopt, std::nullopt}));
  EXPECT_EQ(made, (std::vector<std::string>(2, "DirectDrawCreateEx")));
}

// One monitor's device failing, as `call` on it fails: that clock's display is made on the
// default device, and every other stays on its own, with no failure of the displays.
class MonitorDeviceFailing : public SaverOnMonitors,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(MonitorDeviceFailing, OnlyThatClockTakesTheDefaultDevice) {
  devices_.devices = kListedDevices;
  const std::string failing = GetParam();
  std::string device;  // the device whose calls these are
  int defaults = 0;
  const test_support::InjectedResults fail([&](std::string_view call, HRESULT result) -> HRESULT {
    if (call.starts_with("DirectDrawCreateEx")) {
      device = std::string(call);
      if (call == "DirectDrawCreateEx") ++defaults;
    }
    const bool on_left = device == CreateCall(kLeftDevice);
    if (on_left && (call == failing || (failing == "DirectDrawCreateEx" && call == device)))
      return DDERR_GENERIC;
    return result;
  });
  Start(true, kDeskOfDevices);
  ExpectReadyClocks();
  EXPECT_TRUE(form_->PrimaryClock->Display().IsOpen());
  EXPECT_EQ(MadeOn(*form_), (std::vector<std::optional<velmora::dxdraw::DeviceGuid>>{
                                kPrimaryDevice, std::nullopt, kRightDevice}));
  EXPECT_EQ(defaults, 1);
  EXPECT_FALSE(form_->DisplayRetryTimer.Enabled()) << "the displays were counted as failing";
  EXPECT_EQ(form_->Run(), velmora::saver::RunState::Running);
}

INSTANTIATE_TEST_SUITE_P(Calls, MonitorDeviceFailing,
                         ::testing::Values("DirectDrawCreateEx", "SetCooperativeLevel",
                                           "CreateSurface (primary)", "CreateSurface (back)"));

// A display that failed to open leaves a retry due, with the displays made before it still open:
// when the monitors change meanwhile, those close too before the clocks' windows move, and wait
// for the retry with the others.
TEST_F(SaverOnMonitors, AChangeWithARetryDueClosesTheDisplaysLeftOpen) {
  Start(true, {kPrimary, kLeft, kRight});
  ASSERT_EQ(Clocks().size(), 2u);
  {
    // The primary's display opens again, the first monitor's clock's fails.
    int made = 0;
    const test_support::InjectedResults second_fails(
        [&made](std::string_view call, HRESULT result) {
          if (call.starts_with("DirectDrawCreateEx") && ++made > 1) return DDERR_GENERIC;
          return result;
        });
    // The retry is a quarter second away: the changes come before it, however slow the machine.
    ChangeBeforeAnyTimer({kPrimary, kLeft, Other(-800, -600, 800, 600)});
    ASSERT_TRUE(form_->PrimaryClock->Display().IsOpen());
    ASSERT_TRUE(form_->DisplayRetryTimer.Enabled()) << "no retry is due";
  }

  ChangeBeforeAnyTimer({kPrimary, Other(-800, -600, 800, 600)});
  ASSERT_EQ(ClockAreas(), (std::vector<Rect>{RectAt(-800, -600, 800, 600)}));
  EXPECT_FALSE(form_->PrimaryClock->Display().IsOpen());
  for (velmora::saver::MonitorClock* clock : Clocks())
    EXPECT_FALSE(clock->Clock().Display().IsOpen());
  EXPECT_TRUE(form_->DisplayRetryTimer.Enabled()) << "the retry is no longer due";
}

BOOL WINAPI TakeAwarenessContext(HANDLE) {
  return TRUE;
}
BOOL WINAPI TakeSystemAwareness() {
  return TRUE;
}

// The saver made to believe itself aware of the scale as asked, for as long as this lives; the
// process itself stays as it is (Wine has one scale, and never says it changed).
class DpiAwareSaver {
 public:
  explicit DpiAwareSaver(velmora::monitors::DpiAwareness awareness) {
    velmora::winui::DpiCalls calls;
    if (awareness == velmora::monitors::DpiAwareness::PerMonitor)
      calls.SetProcessDpiAwarenessContext = TakeAwarenessContext;
    calls.SetProcessDPIAware = TakeSystemAwareness;
    EXPECT_EQ(velmora::monitors::BecomeDpiAware(awareness, calls), awareness);
  }
  ~DpiAwareSaver() {
    velmora::monitors::BecomeDpiAware(velmora::monitors::DpiAwareness::Unaware,
                                      velmora::winui::DpiCalls{});
  }
  DpiAwareSaver(const DpiAwareSaver&) = delete;
  DpiAwareSaver& operator=(const DpiAwareSaver&) = delete;
};

// The system's word that `window`'s monitor is now at `dpi`, with the rectangle it suggests for
// the window then: its own, grown by the change (which the saver must not take).
void SendDpiChanged(HWND window, int dpi) {
  RECT suggested = {};
  GetWindowRect(window, &suggested);
  suggested.right += suggested.right - suggested.left;
  suggested.bottom += suggested.bottom - suggested.top;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

bool Light(COLORREF pixel) {
  return pixel != CLR_INVALID && GetRValue(pixel) >= 0xC0 && GetGValue(pixel) >= 0xC0 &&
         GetBValue(pixel) >= 0xC0;
}

// Monitors whose clocks lie on the one real screen, where their frames can be presented: a
// primary beside it (the form covers the real screen whatever the list says), and two that
// overlap each other, wide enough for a numeral circle at 200 %.
const velmora::monitors::MonitorArea kPrimaryBeside = Primary(-1024, 0, 1024, 768);
const velmora::monitors::MonitorArea kWide = Other(0, 0, 900, 700);
const velmora::monitors::MonitorArea kWideToo = Other(124, 68, 900, 700);

class SaverScaleChange : public SaverOnMonitors {
 protected:
  // Starts with a clock on kPrimaryBeside, kWide and kWideToo, drawing its numerals as text.
  void StartThreeClocks() {
    Start(true, {kPrimaryBeside, kWide, kWideToo});
    ASSERT_EQ(ClockAreas(), (std::vector<Rect>{kWide.area, kWideToo.area}));
    form_->State.settings.Pictures = false;
    form_->State.settings.ShowFps = false;
    form_->State.settings.Background = false;
  }
  velmora::saver::ClockDisplay& PrimaryDisplay() { return form_->PrimaryClock->Display(); }
  velmora::saver::SaverClock& PrimaryClock() { return *form_->PrimaryClock; }

  // One frame of every clock, without a failure of any display (which would wait for a retry).
  void DrawFrame() {
    form_->FrameTimerTimer(0);
    EXPECT_FALSE(form_->DisplayRetryTimer.Enabled()) << "a display failed";
  }

  // Every clock at rest in the middle of its display, then one frame of them all.
  void DrawRestingClocks() {
    PrimaryClock().Motion().model.ResetClockModel(PrimaryDisplay().Width(),
                                                  PrimaryDisplay().Height());
    for (velmora::saver::MonitorClock* clock : Clocks())
      clock->Clock().Motion().model.ResetClockModel(clock->Clock().Display().Width(),
                                                    clock->Clock().Display().Height());
    DrawFrame();
  }

  // The last frame of a clock resting in the middle of `display` shows it at `dpi`: its pictures
  // enlarged by the scale's multiple (the hour dot, 5 pixels at 96 dpi), and the text of III and IX
  // starting where a numeral circle of its radius puts it, with nothing light where the other
  // scale's circle would.
  void ExpectDrawnAt(velmora::saver::ClockDisplay& display, int dpi) {
    const velmora::clock::DisplayScale scale = velmora::clock::ScaleForDpi(dpi);
    EXPECT_EQ(display.Scale(), scale);
    const int n = scale.picture_multiple;
    EXPECT_EQ(display.PictureRect(velmora::clock::ClockPicture::Hour), (Rect{0, 0, 5 * n, 5 * n}));
    velmora::dxdraw::TDirectDrawSurface& back = display.Device().BackSurface();
    const test_support::Pixels frame =
        test_support::CaptureDC(back.SurfaceCanvas(), display.Width(), display.Height());
    back.ReleaseCanvas();
    const int cx = display.Width() / 2, cy = display.Height() / 2;
    const int radius = 200 * dpi / 96, other_radius = dpi == 96 ? 400 : 200;
    for (const int side : {1, -1}) {
      SCOPED_TRACE(side > 0 ? "III" : "IX");
      const auto text_at = [&](int r) {
        const int left = cx + side * r;
        return frame.Count({left, cy, left + 10, cy + 12}, Light);
      };
      EXPECT_GT(text_at(radius), 3);
      EXPECT_EQ(text_at(other_radius), 0);
    }
  }

  DpiAwareSaver aware_{velmora::monitors::DpiAwareness::PerMonitor};
};

TEST_F(SaverScaleChange, EachClockFollowsItsOwnMonitorsScaleAlone) {
  StartThreeClocks();
  velmora::saver::MonitorClock& large = *Clocks()[0];
  velmora::saver::MonitorClock& left = *Clocks()[1];
  const std::vector<Rect> areas = ClockAreas();
  RECT form_area = {};
  GetWindowRect(form_->Handle(), &form_area);
  const int32_t amplitude = form_->State.settings.AmplitudePixels;
  ASSERT_GT(amplitude, 1);

  // The large monitor goes to 200 %: its clock is started again at its middle, as at a start.
  large.Clock().Motion().model.HandPoint(7) = {1, 2};
  large.Clock().Motion().wander.seconds = 100;  // and its path, were it wandering
  const uint32_t course = large.Clock().Motion().wander.seed;
  SendDpiChanged(large.Handle(), 192);
  EXPECT_EQ(large.Clock().Motion().wander.seconds, 0);
  EXPECT_EQ(large.Clock().Motion().wander.seed, course);
  EXPECT_EQ(large.Clock().Scale(), velmora::clock::ScaleForDpi(192));
  EXPECT_EQ(large.Clock().Motion().model.Amplitude, 2 * amplitude);
  EXPECT_EQ(large.Clock().Motion().model.HandPoint(7).X, large.Clock().Display().Width() / 2);
  EXPECT_EQ(large.Clock().Motion().model.TargetY, large.Clock().Display().Height() / 2);
  DrawRestingClocks();
  {
    SCOPED_TRACE("the large monitor at 200 %");
    ExpectDrawnAt(large.Clock().Display(), 192);
    ExpectDrawnAt(left.Clock().Display(), 96);
    ExpectDrawnAt(PrimaryDisplay(), 96);
  }
  EXPECT_EQ(left.Clock().Motion().model.Amplitude, amplitude);

  // Then the primary's.
  SendDpiChanged(form_->Handle(), 192);
  EXPECT_EQ(PrimaryClock().Scale(), velmora::clock::ScaleForDpi(192));
  EXPECT_EQ(PrimaryClock().Motion().model.Amplitude, 2 * amplitude);
  DrawRestingClocks();
  {
    SCOPED_TRACE("the primary at 200 % too");
    ExpectDrawnAt(PrimaryDisplay(), 192);
    ExpectDrawnAt(large.Clock().Display(), 192);
    ExpectDrawnAt(left.Clock().Display(), 96);
  }

  // The windows keep covering their monitors, whatever the system suggested.
  EXPECT_EQ(ClockAreas(), areas);
  RECT form_now = {};
  GetWindowRect(form_->Handle(), &form_now);
  EXPECT_TRUE(EqualRect(&form_now, &form_area));

  // Frames go on at the new scales, on the displays as they were.
  for (int frame = 0; frame < 5; ++frame) {
    DrawFrame();
    test_support::PumpFor(50);
  }
  EXPECT_TRUE(PrimaryDisplay().IsOpen());
  for (velmora::saver::MonitorClock* clock : Clocks()) {
    EXPECT_TRUE(clock->Clock().Display().IsOpen());
    EXPECT_EQ(clock->Clock().Display().Width(), clock->Area().Width());
  }
  EXPECT_EQ(large.Clock().Display().PictureRect(velmora::clock::ClockPicture::Hour),
            (Rect{0, 0, 10, 10}));
  EXPECT_EQ(PrimaryDisplay().PictureRect(velmora::clock::ClockPicture::Hour), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(left.Clock().Display().PictureRect(velmora::clock::ClockPicture::Hour),
            (Rect{0, 0, 5, 5}));
}

// What the message says is taken as any scale the system gives is; a scale that has not changed
// changes nothing, not even the clock's motion.
TEST_F(SaverScaleChange, TheNewScaleIsTakenAsAnyAndAnUnchangedOneChangesNothing) {
  StartThreeClocks();
  velmora::saver::MonitorClock& clock = *Clocks()[1];
  const struct {
    int dpi;
    int taken;
    bool reset;
  } changes[] = {{10000, 480, true}, {480, 480, false}, {0, 96, true}, {96, 96, false}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.dpi);
    clock.Clock().Motion().model.HandPoint(7) = {1, 2};
    SendDpiChanged(clock.Handle(), change.dpi);
    EXPECT_EQ(clock.Clock().Scale(), velmora::clock::ScaleForDpi(change.taken));
    EXPECT_EQ(clock.Clock().Motion().model.HandPoint(7).X,
              change.reset ? clock.Clock().Display().Width() / 2 : 1);
    DrawFrame();
    const int n = velmora::clock::ScaleForDpi(change.taken).picture_multiple;
    EXPECT_EQ(clock.Clock().Display().PictureRect(velmora::clock::ClockPicture::Hour),
              (Rect{0, 0, 5 * n, 5 * n}));
  }
  ExpectReadyClocks();
}

// A saver aware of one scale for all is stretched by the system at any other, and may get the
// message all the same: it draws on as it started.
TEST_F(SaverOnMonitors, ASaverNotAwareOfEachMonitorsScaleIgnoresTheMessage) {
  DpiAwareSaver aware(velmora::monitors::DpiAwareness::System);
  Start(true, {kPrimary, kLeft});
  ASSERT_EQ(Clocks().size(), 1u);
  SendDpiChanged(form_->Handle(), 192);
  SendDpiChanged(Clocks()[0]->Handle(), 192);
  EXPECT_EQ(form_->PrimaryClock->Scale(), velmora::clock::kUnscaled);
  EXPECT_EQ(Clocks()[0]->Clock().Scale(), velmora::clock::kUnscaled);
}

// Full screen, the display mode is drawn at scale 1 whatever the monitor's. (The form only has the
// setting here: an exclusive mode in this process needs Wine's GDI renderer.)
TEST_F(SaverOnMonitors, FullScreenStaysAtScaleOne) {
  DpiAwareSaver aware(velmora::monitors::DpiAwareness::PerMonitor);
  form_->State.settings.FullScreen = true;
  Start(true, {kPrimary, kLeft});
  ASSERT_TRUE(Clocks().empty());
  const velmora::clock::ClockModel before = form_->PrimaryClock->Motion().model;
  SendDpiChanged(form_->Handle(), 192);
  EXPECT_EQ(form_->PrimaryClock->Scale(), velmora::clock::kUnscaled);
  EXPECT_EQ(form_->PrimaryClock->Display().Scale(), velmora::clock::kUnscaled);
  EXPECT_EQ(form_->PrimaryClock->Motion().model.Amplitude, before.Amplitude);
  EXPECT_EQ(form_->Covers->Windows().size(), 1u);
}

}  // namespace
