// SaverForm's pause against a simulated system: Windows 7, which accepts power settings it never
// reports; a remote session, whose screen the console's monitor says nothing about; a session
// that starts locked or disconnected; a resume sent to the window inside the loop's wait, as
// Windows does, where WaitMessage goes on waiting for a posted message; and a display that could
// not be made, whose retries wait while nobody can see it.
#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dxdraw/dx_error_win.h"
#include "saver/saver_form_win.h"
#include "winui/application.h"
#include "winui/timer.h"

namespace {

using velmora::pause::DisplaySetting;
using velmora::pause::WindowsVersion;

constexpr velmora::pause::WindowsVersion kWindows7{6, 1}, kWindows10{10, 0};
constexpr DWORD kOff = 0, kOn = 1;

// The system as the saver sees it, with the behaviour of the version it plays.
class SimulatedSystem : public velmora::pause::PauseSystem {
 public:
  velmora::pause::WindowsVersion version = kWindows10;
  uint32_t connect_state = 0;  // active
  bool locked = false;
  bool remote = false;
  std::set<velmora::pause::DisplaySetting> refused;

  velmora::pause::WindowsVersion Version() override { return version; }
  velmora::pause::SessionNumbers Session() override {
    // Windows 7 and Server 2008 R2 give the lock flags the other way round.
    const bool reversed = version == kWindows7;
    return {.connect_state = connect_state,
            .lock_flags = locked != reversed ? 0 : 1,
            .own_session = 2,
            .console_session = remote ? 1u : 2u,
            .remote = remote};
  }
  HPOWERNOTIFY RegisterDisplaySetting(HWND window,
                                      velmora::pause::DisplaySetting setting) override {
    // Every version accepts any setting, as Windows 7 does; only the refused ones fail.
    if (refused.count(setting)) return nullptr;
    window_ = window;
    registered = setting;
    return reinterpret_cast<HPOWERNOTIFY>(static_cast<uintptr_t>(0x5e771e));
  }
  void UnregisterDisplaySetting(HPOWERNOTIFY) override { registered.reset(); }
  bool RegisterSessionChanges(HWND) override { return true; }
  void UnregisterSessionChanges(HWND) override {}

  // The setting the saver registered, if any.
  std::optional<velmora::pause::DisplaySetting> registered;

  // The system reports the state of a setting: only to a window registered for it, and only
  // where this version knows it (Vista and 7 know the monitors' power alone).
  void Report(velmora::pause::DisplaySetting setting, DWORD value) {
    const bool known =
        version >= velmora::pause::WindowsVersion{6, 2} || setting == DisplaySetting::MonitorPower;
    if (registered != setting || !known) return;
    alignas(POWERBROADCAST_SETTING) unsigned char buffer[sizeof(POWERBROADCAST_SETTING) + 8] = {};
    auto* message = reinterpret_cast<POWERBROADCAST_SETTING*>(buffer);
    message->PowerSetting = velmora::pause::DisplaySettingGuid(setting);
    message->DataLength = sizeof(value);
    std::memcpy(message->Data, &value, sizeof(value));
    SendMessageW(window_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                 reinterpret_cast<LPARAM>(message));
  }

 private:
  HWND window_ = nullptr;
};

// Windows' WaitMessage: sent messages are handled inside it, and it returns only for a message
// that the loop can take from its queue. (Wine's returns once a sent message has arrived.)
void WaitAsWindowsDoes() {
  MSG msg;
  do {
    WaitMessage();
  } while (!PeekMessageW(&msg, nullptr, 0, 0,
                         PM_NOREMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_PAINT));
}

class SaverPause : public ::testing::Test {
 protected:
  ~SaverPause() override {
    velmora::dxdraw::SetResultFilter({});
    velmora::winui::Application::Instance().Shutdown();
  }

  // A saver form on a system set up as `setup`, in place of the form before, counting its
  // frames. The system outlives its form, which unregisters from it as it goes.
  velmora::saver::SaverForm* MakeForm(const SimulatedSystem& setup) {
    auto& application = velmora::winui::Application::Instance();
    application.Shutdown();
    system_ = setup;
    application.Initialize();
    application.SetTitle("Velmora");
    frames_ = 0;
    form_ = application.CreateForm<velmora::saver::SaverForm>(system_);
    auto frame = form_->FrameTimer.OnTimer;
    form_->FrameTimer.OnTimer = [this, frame](int lag) {
      frame(lag);
      ++frames_;
    };
    return form_;
  }

  // Runs the saver's loop; `step` runs every 100 ms, with the saver in front, until it returns
  // true (or a minute is up); then a key closes the saver. False when the loop did not end so.
  bool Run(std::function<bool()> step) {
    static SaverPause* self = nullptr;
    self = this;
    step_ = std::move(step);
    started_ = GetTickCount64();
    closed_ = false;
    SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) { self->Step(id); });
    velmora::winui::Application::Instance().Run();
    return closed_;
  }

  void Step(UINT_PTR timer) {
    // Frames run only while the saver is in front, as when the system starts it.
    if (GetForegroundWindow() != form_->Handle()) SetForegroundWindow(form_->Handle());
    if (!step_() && GetTickCount64() - started_ < 60000) return;
    KillTimer(nullptr, timer);
    closed_ = true;
    PostMessageW(form_->Handle(), WM_CHAR, 'x', 0);
  }

  void SendSessionChange(WPARAM code) {
    SendMessageW(form_->Handle(), WM_WTSSESSION_CHANGE, code, 0);
  }

  SimulatedSystem system_;
  velmora::saver::SaverForm* form_ = nullptr;
  std::atomic<int> frames_{0};
  std::function<bool()> step_;
  ULONGLONG started_ = 0;
  bool closed_ = false;
};

// The setting registered is one the version reports, whatever registration accepts; the
// console's display pauses the saver only at the console.
TEST_F(SaverPause, RegistersWhatTheVersionReportsAndFollowsTheSessionsOwnDisplay) {
  const struct {
    const char* name;
    velmora::pause::WindowsVersion version;
    bool remote;
    std::set<velmora::pause::DisplaySetting> refused;
    velmora::pause::DisplaySetting registered;
    bool paused_by_off;
  } cases[] = {
      {"Windows 7 at the console",
       kWindows7,
       false,
       {},
       velmora::pause::DisplaySetting::MonitorPower,
       true},
      {"Windows 7, remote",
       kWindows7,
       true,
       {},
       velmora::pause::DisplaySetting::MonitorPower,
       false},
      {"Windows 10 at the console",
       kWindows10,
       false,
       {},
       velmora::pause::DisplaySetting::SessionDisplay,
       true},
      {"Windows 10, remote",
       kWindows10,
       true,
       {},
       velmora::pause::DisplaySetting::SessionDisplay,
       true},
      {"Windows 10, the session's display refused",
       kWindows10,
       false,
       {velmora::pause::DisplaySetting::SessionDisplay},
       velmora::pause::DisplaySetting::ConsoleDisplay,
       true},
  };
  for (const auto& c : cases) {
    SimulatedSystem setup;
    setup.version = c.version;
    setup.remote = c.remote;
    setup.refused = c.refused;
    velmora::saver::SaverForm* form = MakeForm(setup);
    ASSERT_TRUE(system_.registered) << c.name;
    EXPECT_EQ(*system_.registered, c.registered) << c.name;
    system_.Report(c.registered, kOff);
    EXPECT_EQ(form->Pause.Paused(), c.paused_by_off) << c.name;
    EXPECT_EQ(form->TargetTimer.Enabled(), !c.paused_by_off) << c.name << ": the target timer";
    system_.Report(c.registered, kOn);
    EXPECT_FALSE(form->Pause.Paused()) << c.name << ", on again";
    EXPECT_TRUE(form->TargetTimer.Enabled()) << c.name << ", on again";
  }
}

// Windows 7 at the console, then the session taken up remotely: the console's monitors going to
// sleep after that leave the saver drawing.
TEST_F(SaverPause, TheConsolesMonitorsCountOnlyWhileTheSessionIsThere) {
  SimulatedSystem setup;
  setup.version = kWindows7;
  velmora::saver::SaverForm* form = MakeForm(setup);
  system_.Report(velmora::pause::DisplaySetting::MonitorPower, kOff);
  EXPECT_TRUE(form->Pause.Paused());
  SendSessionChange(WTS_REMOTE_CONNECT);
  EXPECT_FALSE(form->Pause.Paused()) << "taken up remotely";
  system_.Report(velmora::pause::DisplaySetting::MonitorPower, kOff);
  EXPECT_FALSE(form->Pause.Paused()) << "the console's monitors, remotely";
  SendSessionChange(WTS_CONSOLE_CONNECT);
  system_.Report(velmora::pause::DisplaySetting::MonitorPower, kOff);
  EXPECT_TRUE(form->Pause.Paused()) << "back at the console";
}

// A session that starts locked or disconnected shows nothing until it is unlocked or connected,
// though the display is made; Windows 7 gives the lock flags the other way round.
TEST_F(SaverPause, ASessionThatStartsWhereNobodyCanSeeItDrawsNothingUntilThatEnds) {
  constexpr uint32_t kActive = 0, kDisconnected = 4;
  const struct {
    const char* name;
    velmora::pause::WindowsVersion version;
    uint32_t connect_state;
    bool locked;
    std::optional<WPARAM> ending;  // none: it draws from the start
  } cases[] = {
      {"locked", kWindows10, kActive, true, WTS_SESSION_UNLOCK},
      {"Windows 7, locked", kWindows7, kActive, true, WTS_SESSION_UNLOCK},
      {"Windows 7, unlocked", kWindows7, kActive, false, std::nullopt},
      {"disconnected", kWindows10, kDisconnected, false, WTS_REMOTE_CONNECT},
  };
  for (const auto& c : cases) {
    SimulatedSystem setup;
    setup.version = c.version;
    setup.connect_state = c.connect_state;
    setup.locked = c.locked;
    velmora::saver::SaverForm* form = MakeForm(setup);
    ULONGLONG made_at = 0;
    int frames_while_paused = -1;
    bool target_timer_while_paused = true;
    ASSERT_TRUE(Run([&] {
      if (!form->PrimaryClock->Display().IsOpen()) return false;
      if (!c.ending) return frames_ >= 3;
      if (!made_at) made_at = GetTickCount64();
      if (frames_while_paused < 0) {
        if (GetTickCount64() - made_at < 1000) return false;
        frames_while_paused = frames_;
        target_timer_while_paused = form->TargetTimer.Enabled();
        SendSessionChange(*c.ending);
      }
      return frames_ >= 3;
    })) << c.name;
    if (c.ending) {
      EXPECT_EQ(frames_while_paused, 0) << c.name;
      EXPECT_FALSE(target_timer_while_paused) << c.name;
    }
    EXPECT_GE(frames_, 3) << c.name << ": frames once someone can see it";
  }
}

// The target jumps every `delay` ms from the loop's own wait, with no system timer, while frames
// run; none while the session is locked; and the unlock brings no burst of the jumps missed.
TEST_F(SaverPause, TheTargetJumpsFromTheLoopAndNoneArePaidBackAfterAPause) {
  constexpr ULONGLONG kDelay = 100, kSpan = 1000;
  velmora::saver::SaverForm* form = MakeForm({});
  form->State.settings.DelayMs = static_cast<int32_t>(kDelay);
  form->TargetTimer.SetInterval(kDelay);
  int jumps = 0;
  auto jump = form->TargetTimer.OnTimer;
  form->TargetTimer.OnTimer = [&, jump] {
    jump();
    ++jumps;
  };
  int phase = 0, jumps_at = 0;
  ULONGLONG phase_started = 0;
  std::vector<std::string> faults;
  const auto next = [&] {
    ++phase;
    phase_started = GetTickCount64();
    jumps_at = jumps;
  };
  // The jumps of the phase so far against its time: at most one a delay (and one due before the
  // phase, taken late in it, as by a loop held while a display was made), and some. Not a share
  // of the delays: the jumps ride on the loop's passes, which a loaded machine may hold back
  // (two jumps in two seconds were seen with the tests pinned to two cores).
  const auto expect_jumps = [&](const char* what) {
    const ULONGLONG span = GetTickCount64() - phase_started;
    const int made = jumps - jumps_at;
    if (made > static_cast<int>(span / kDelay) + 2 || made < 1)
      faults.push_back(std::string(what) + ": " + std::to_string(made) + " jumps in " +
                       std::to_string(span) + " ms");
  };
  ASSERT_TRUE(Run([&] {
    switch (phase) {
      case 0:
        if (frames_ < 3) return false;
        next();
        return false;
      case 1:  // running
        if (GetTickCount64() - phase_started < kSpan) return false;
        expect_jumps("running");
        if (velmora::winui::Timer::LiveCount() != 0)
          faults.push_back("a system timer runs beside the frames");
        SendSessionChange(WTS_SESSION_LOCK);
        next();
        return false;
      case 2:  // locked
        if (GetTickCount64() - phase_started < kSpan) return false;
        if (jumps != jumps_at) faults.push_back("jumps while locked");
        SendSessionChange(WTS_SESSION_UNLOCK);
        next();
        return false;
      case 3:  // the first look after the unlock: the ten jumps missed are not made
        if (jumps - jumps_at > 1)
          faults.push_back("a burst after the pause: " + std::to_string(jumps - jumps_at));
        phase_started = GetTickCount64();
        jumps_at = jumps;
        ++phase;
        return false;
      case 4:  // running again
        if (GetTickCount64() - phase_started < kSpan) return false;
        expect_jumps("after the pause");
        return true;
    }
    return true;
  }));
  EXPECT_EQ(phase, 4);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The unlock is sent to the window from another thread while the loop waits, as the system
// sends it, and Windows' wait goes on after it: the first frame follows at once all the same, not
// when the target timer next fires (the longest delay, 9,999 ms).
TEST_F(SaverPause, AResumeSentDuringTheWaitBringsTheNextFrameAtOnce) {
  velmora::saver::SaverForm* form = MakeForm({});
  form->State.settings.DelayMs = 9999;
  form->TargetTimer.SetInterval(9999);
  velmora::winui::Application::Instance().SetMessageWait(WaitAsWindowsDoes);
  const HWND window = form->Handle();
  std::atomic<bool> resumed{false};
  std::atomic<ULONGLONG> first_frame_at{0};
  auto frame = form->FrameTimer.OnTimer;
  form->FrameTimer.OnTimer = [&, frame](int lag) {
    // When the loop runs the frame, whatever the frame itself then takes.
    if (resumed && !first_frame_at) first_frame_at = GetTickCount64();
    frame(lag);
  };
  ULONGLONG resumed_at = 0;
  ULONGLONG handled_after = 0;
  int frames_while_paused = -1;
  const auto wait_for = [](const std::function<bool()>& done, ULONGLONG ms) {
    for (const ULONGLONG start = GetTickCount64(); !done() && GetTickCount64() - start < ms;)
      Sleep(10);
    return done();
  };
  std::thread system_thread([&] {
    // Frames run only while the saver is in front.
    const bool drawing = wait_for(
        [&] {
          if (GetForegroundWindow() != window) SetForegroundWindow(window);
          return frames_ >= 3;
        },
        30000);
    if (drawing) {
      SendMessageW(window, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
      // Long enough for the loop to be waiting.
      Sleep(500);
      frames_while_paused = frames_;
      resumed_at = GetTickCount64();
      resumed = true;
      SendMessageW(window, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
      handled_after = GetTickCount64() - resumed_at;
      wait_for([&] { return first_frame_at != 0; }, 15000);
    }
    PostMessageW(window, WM_CHAR, 'x', 0);
  });
  velmora::winui::Application::Instance().Run();
  system_thread.join();
  ASSERT_GE(frames_while_paused, 3) << "frames before the pause";
  ASSERT_NE(first_frame_at, 0u) << "no frame after the pause";
  const ULONGLONG delay = first_frame_at - resumed_at;
  std::printf("unlock handled after %llu ms, first frame %llu ms after the unlock\n",
              static_cast<unsigned long long>(handled_after),
              static_cast<unsigned long long>(delay));
  EXPECT_LT(delay, 3000u) << "the first frame waited for the target timer";
}

// The display cannot be made: its retries stop while the display is off, and go on once it is
// on, so that no display mode is set while nobody can see the saver.
TEST_F(SaverPause, TheDisplaysRetriesWaitWhileTheDisplayIsOff) {
  velmora::saver::SaverForm* form = MakeForm({});
  static std::atomic<int> attempts{0};
  static std::atomic<bool> refusing{true};
  attempts = 0;
  refusing = true;
  velmora::dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
    // An attempt at the display ends on the default device, once the monitor's own refused too.
    if (call == "DirectDrawCreateEx") ++attempts;
    if (call != "SetCooperativeLevel") return result;
    return refusing ? DDERR_NOEXCLUSIVEMODE : result;
  });
  // Off before the first attempt: that one fails, and no retry follows while the display is off.
  system_.Report(velmora::pause::DisplaySetting::SessionDisplay, kOff);
  int phase = 0;
  ULONGLONG phase_started = GetTickCount64();
  int attempts_when_paused = 0;
  std::vector<std::string> faults;
  const auto next = [&] {
    ++phase;
    phase_started = GetTickCount64();
  };
  const auto waited = [&](ULONGLONG ms) { return GetTickCount64() - phase_started >= ms; };
  ASSERT_TRUE(Run([&] {
    switch (phase) {
      case 0:  // off since the start
        if (!waited(1500)) return false;
        if (attempts != 1) faults.push_back("attempts while off: " + std::to_string(attempts));
        if (form->DisplayRetryTimer.Enabled()) faults.push_back("the retry timer runs while off");
        system_.Report(velmora::pause::DisplaySetting::SessionDisplay, kOn);
        next();
        return false;
      case 1:  // on: the retries go on, and still fail
        if (attempts < 2) return waited(5000);
        system_.Report(velmora::pause::DisplaySetting::SessionDisplay, kOff);
        attempts_when_paused = attempts;
        if (form->DisplayRetryTimer.Enabled()) faults.push_back("the retry timer runs when off");
        next();
        return false;
      case 2:  // off again, well past the quick retry's delay
        if (!waited(1500)) return false;
        if (attempts != attempts_when_paused)
          faults.push_back("attempts after the display went off again");
        refusing = false;
        system_.Report(velmora::pause::DisplaySetting::SessionDisplay, kOn);
        next();
        return false;
      case 3:  // on, and the display can be had: frames
        return frames_ >= 3;
    }
    return true;
  }));
  EXPECT_EQ(phase, 3);
  EXPECT_GE(frames_, 3) << "frames once the display is made";
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
