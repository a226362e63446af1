// SaverForm in this process: where the clock starts, and what the saver does when its display
// fails — a surface that refuses to be restored gets a new display, quietly; a failure that
// persists (a present, or the numerals of every frame) is shown once, and a key still closes the
// saver. Failures are injected into the DirectDraw layer's results, since Wine loses no windowed
// surface by itself. And how it pauses while nobody can see it: the system's power and session
// messages, given to its window here.
#include "saver/saver_form_win.h"

#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dxdraw/dx_error_win.h"
#include "support/message_box_watcher_win.h"
#include "support/window_pixels_win.h"
#include "support/wine_renderer_win.h"
#include "winui/application.h"

namespace {

using test_support::MessageBoxWatcher;

constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID kMonitorPowerOn = {
    0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};
constexpr DWORD kDisplayOff = 0, kDisplayOn = 1, kDisplayDimmed = 2;

// The system's message for a power setting, `length` bytes of data holding `value`.
LRESULT SendPowerSetting(HWND window, const GUID& setting, DWORD value,
                         DWORD length = sizeof(DWORD)) {
  alignas(POWERBROADCAST_SETTING) unsigned char buffer[sizeof(POWERBROADCAST_SETTING) + 8] = {};
  auto* message = reinterpret_cast<POWERBROADCAST_SETTING*>(buffer);
  message->PowerSetting = setting;
  message->DataLength = length;
  std::memcpy(message->Data, &value, sizeof(value));
  return SendMessageW(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                      reinterpret_cast<LPARAM>(message));
}

void SendSessionChange(HWND window, WPARAM code) {
  DWORD session = 0;
  ProcessIdToSessionId(GetCurrentProcessId(), &session);
  SendMessageW(window, WM_WTSSESSION_CHANGE, code, session);
}

class SaverForm : public ::testing::Test {
 protected:
  static constexpr ULONGLONG kHangGuardMs = 180000;

  SaverForm() {
    auto& application = velmora::winui::Application::Instance();
    application.Initialize();
    application.SetTitle("Velmora");
    form_ = application.CreateForm<velmora::saver::SaverForm>();
    // Counts frames, on top of the form's own handler.
    auto frame = form_->FrameTimer.OnTimer;
    form_->FrameTimer.OnTimer = [this, frame](int lag) {
      ++frames_;
      in_frame_ = true;
      frame(lag);
      in_frame_ = false;
    };
    // Counts the displays made, by their DirectDraw objects, under the failures a test injects.
    injected_ = nullptr;
    velmora::dxdraw::SetResultFilter([this](std::string_view call, HRESULT result) {
      if (call.starts_with("DirectDrawCreateEx")) {
        ++initializations_;
        initialized_at_.push_back(GetTickCount64());
      }
      return injected_ ? injected_(call, result) : result;
    });
  }
  ~SaverForm() override {
    velmora::dxdraw::SetResultFilter({});
    injected_ = nullptr;
    velmora::winui::Application::Instance().Shutdown();
  }

  // Replaces DirectDraw's results from now on, as velmora::dxdraw::SetResultFilter does.
  static void Inject(velmora::dxdraw::ResultFilter filter) { injected_ = std::move(filter); }
  velmora::saver::ClockDisplay& Display() { return form_->PrimaryClock->Display(); }
  velmora::clock::ClockMotion& Clock() { return form_->PrimaryClock->Motion(); }

  // Runs the saver's loop: once frames run, `act` runs; once `done` holds (or kHangGuardMs is up),
  // a key closes the saver. False when the loop did not end on the key.
  bool Run(std::function<void()> act, std::function<bool()> done) {
    static SaverForm* self = nullptr;
    self = this;
    act_ = std::move(act);
    done_ = std::move(done);
    started_ = GetTickCount64();
    SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) { self->Step(id); });
    velmora::winui::Application::Instance().Run();
    return closed_;
  }

  // Returns the screen's width as the message appeared; 0 when none did.
  int ExpectShownOnceAfterQuietRetries(std::function<void()> act, const std::wstring& call);
  void ExpectShownOutOfFullScreen(const char* call, HRESULT result);
  void ExpectModeBackQuietly(HRESULT away);

  void Step(UINT_PTR timer) {
    // Frames run only while the saver is in front, as when the system starts it.
    if (GetForegroundWindow() != form_->Handle()) SetForegroundWindow(form_->Handle());
    // Only a guard against a hang: what a test waits for is an event, however long a busy machine
    // (and Wine's software OpenGL, a few frames a second there) takes to bring it.
    const bool out_of_time = GetTickCount64() - started_ > kHangGuardMs;
    if (act_ && frames_ >= 3 && !out_of_time) {
      act_();
      act_ = nullptr;
      return;
    }
    if ((!act_ && done_()) || out_of_time) {
      KillTimer(nullptr, timer);
      closed_ = true;
      PostMessageW(form_->Handle(), WM_CHAR, 'x', 0);
    }
  }

  velmora::saver::SaverForm* form_ = nullptr;
  int frames_ = 0;
  static inline bool in_frame_ = false;  // a frame is being drawn
  int initializations_ = 0;
  static inline velmora::dxdraw::ResultFilter injected_;
  std::vector<ULONGLONG> initialized_at_;
  std::function<void()> act_;
  std::function<bool()> done_;
  ULONGLONG started_ = 0;
  bool closed_ = false;
};

// The tests that run full screen or read the presented frames back from the window, under Wine's
// GDI renderer (see support/wine_renderer_win.h).
class GdiSaverForm : public SaverForm {};

TEST_F(SaverForm, TheClockStartsInTheMiddleOfTheDesignSizeWhateverTheScreen) {
  ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(Clock().model.CentreX, 320);
  EXPECT_EQ(Clock().model.CentreY, 237);
  EXPECT_EQ(Clock().model.TargetX, 320);
  EXPECT_EQ(Clock().model.NumeralPoint(12).Y, 237);
}

// Before the display is made there is no surface to draw on: a frame changes nothing at all.
TEST_F(SaverForm, AFrameWithoutADisplayChangesNothingAtAll) {
  velmora::clock::ClockModel& model = Clock().model;
  model.TargetX = 10;  // a step would move the centre
  model.HandPoint(7) = {1, 2};
  const velmora::clock::ClockModel before = model;
  form_->State.settings = {
      .ShowFps = true, .Pictures = false, .Background = true, .BackgroundMove = true};
  ASSERT_FALSE(Display().IsOpen());
  form_->FrameTimerTimer(0);
  EXPECT_EQ(Clock().background_offset, (velmora::Offset{}));
  EXPECT_EQ(model.CentreX, before.CentreX);
  EXPECT_EQ(model.Smoothing, before.Smoothing);
  EXPECT_EQ(model.HandPoint(7).X, 1);
  EXPECT_EQ(model.NumeralPoint(1).X, before.NumeralPoint(1).X);
}

// The primary surface lost and refusing to be restored, once, as after a change of display mode.
TEST_F(SaverForm, ASurfaceThatRefusesToBeRestoredGetsANewDisplayQuietly) {
  static std::atomic<int> refusals{0};
  refusals = 0;
  int frames_before = 0;
  bool pictures_made = false;
  MessageBoxWatcher boxes;
  ASSERT_TRUE(Run(
      [&] {
        frames_before = frames_;
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          if (refusals > 0) return result;
          if (call == "IsLost (primary)") return DDERR_SURFACELOST;
          if (call == "Restore (primary)") {
            ++refusals;
            return DDERR_WRONGMODE;
          }
          return result;
        });
      },
      [&] {
        if (initializations_ != 2 || frames_ < frames_before + 10) return false;
        pictures_made =
            Display().PictureRect(velmora::clock::ClockPicture::Hour) == velmora::Rect{0, 0, 5, 5};
        return true;
      }));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(initializations_, 2) << "the display is made again";
  EXPECT_TRUE(pictures_made) << "and the pictures loaded into it";
  EXPECT_GE(frames_, frames_before + 10) << "frames go on after it";
  EXPECT_TRUE(boxes.Texts().empty());
}

// A failure that persists, made by `act`: a few quiet attempts at a new display, then one
// message in the whole run naming `call`, then only slow attempts, and a key still closes the
// saver.
int SaverForm::ExpectShownOnceAfterQuietRetries(std::function<void()> act,
                                                const std::wstring& call) {
  MessageBoxWatcher boxes;
  int initializations_when_shown = 0;
  const bool closed = Run(std::move(act), [&] {
    // Two more slow attempts after the message, to see that it is not shown again.
    if (boxes.Texts().empty()) return false;
    if (!initializations_when_shown) initializations_when_shown = initializations_;
    return initializations_ >= initializations_when_shown + 2;
  });
  EXPECT_TRUE(closed) << "a key did not close the saver";
  const std::vector<std::wstring> texts = boxes.Texts();
  EXPECT_EQ(texts.size(), 1u);
  if (!closed || texts.empty()) return 0;
  EXPECT_NE(texts[0].find(call + L" failed"), std::wstring::npos) << texts[0];
  EXPECT_GE(initializations_, 1 + velmora::saver::kSilentRetries) << "it tried quietly first";
  // The box is noticed within the watcher's 50 ms; the display was made a last time before it.
  for (size_t i = static_cast<size_t>(initializations_when_shown); i < initialized_at_.size(); ++i)
    EXPECT_GE(initialized_at_[i] - initialized_at_[i - 1], velmora::saver::kSlowRetryMs * 9 / 10)
        << "display " << i + 1 << " was made too soon after the one before";
  return boxes.ScreenWidths().front();
}

// Full screen, a failure that persists in the frames, `call` giving `result` from then on: the
// message comes once the saver has left its exclusive mode, on the desktop's own buffer in the
// desktop's mode, where it can be seen and answered; the displays made again after it fail as
// before.
void SaverForm::ExpectShownOutOfFullScreen(const char* call, HRESULT result) {
  // Under Wine's default (OpenGL) renderer, this process hangs in moving the display's window
  // once the exclusive mode is set.
  ASSERT_TRUE(test_support::PresentsReachWindowPixels()) << test_support::kNeedsGdiRenderer;
  static const char* failing_call;
  static HRESULT failing_result;
  failing_call = call;
  failing_result = result;
  const int desktop_width = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_NE(desktop_width, 800) << "the desktop's mode would look like the saver's";
  Display().SetFullScreen(true);
  int full_screen_width = 0;
  const int width = ExpectShownOnceAfterQuietRetries(
      [&] {
        full_screen_width = GetSystemMetrics(SM_CXSCREEN);
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          return call == failing_call ? failing_result : result;
        });
      },
      std::wstring(call, call + std::strlen(call)));
  EXPECT_EQ(full_screen_width, 800) << "the frames before the failure ran in full screen";
  EXPECT_EQ(width, desktop_width) << "the message came in the saver's display mode";
}

// The display refuses every flip.
TEST_F(GdiSaverForm, AFlipRefusedInFullScreenIsShownOutOfFullScreen) {
  ExpectShownOutOfFullScreen("Flip", E_FAIL);
}

// A flip that never completes: each frame waits for it a bounded time and is dropped, until it has
// been pending so long that the display is given up; never a frozen saver.
TEST_F(GdiSaverForm, AFlipThatNeverCompletesIsShownOutOfFullScreen) {
  ExpectShownOutOfFullScreen("GetFlipStatus", DDERR_WASSTILLDRAWING);
}

// The exclusive mode away for a second, TestCooperativeLevel giving `away` meanwhile, and the
// surfaces lost with it, as a UAC prompt, Ctrl+Alt+Del or a switch to another program does: no
// frame is drawn and none of it is a failure; the frame's start waits for a message or a tenth of
// a second rather than spin; once the mode is back the surfaces are restored, the pictures made
// again in them, and the clock drawn on the same display, with no box.
void SaverForm::ExpectModeBackQuietly(HRESULT away) {
  static HRESULT away_result;
  static ULONGLONG away_until;
  static int checks_while_away, presents_while_away, presents_after;
  static bool restored;
  away_result = away;
  away_until = 0;
  checks_while_away = presents_while_away = presents_after = 0;
  restored = false;
  int initializations_before = 0;
  bool pictures_made = false;
  MessageBoxWatcher boxes;
  ASSERT_TRUE(Run(
      [&] {
        initializations_before = initializations_;
        away_until = GetTickCount64() + 1000;
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          const bool is_away = GetTickCount64() < away_until;
          const bool present =
              call == "Flip" || call == "Blt (present)" || call == "Lock (present)";
          if (present) ++(is_away ? presents_while_away : presents_after);
          if (call == "TestCooperativeLevel" && is_away) {
            ++checks_while_away;
            return away_result;
          }
          // Lost until restored after the mode is back; refused while it is away.
          if (call == "IsLost (primary)" && !restored) return DDERR_SURFACELOST;
          if (call == "Restore (primary)") {
            if (is_away) return away_result;
            restored = true;
          }
          return result;
        });
      },
      [&] {
        if (!restored || presents_after < 10) return false;
        pictures_made =
            Display().PictureRect(velmora::clock::ClockPicture::Hour) == velmora::Rect{0, 0, 5, 5};
        return true;
      }));
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(presents_while_away, 0) << "a frame was presented while the mode was away";
  EXPECT_GT(checks_while_away, 0);
  // Ten a second at the least, a few more for the messages that end a wait early; a spin asks
  // thousands of times.
  EXPECT_LT(checks_while_away, 200) << "the frame's start spun while the mode was away";
  EXPECT_TRUE(restored);
  EXPECT_GE(presents_after, 10) << "the clock was not drawn again";
  EXPECT_TRUE(pictures_made) << "the pictures were not made again in the restored surfaces";
  EXPECT_EQ(initializations_, initializations_before) << "the display was made again";
}

// A window while another program holds the exclusive mode.
TEST_F(SaverForm, AWindowWaitsQuietlyWhileAnotherHoldsTheExclusiveMode) {
  ExpectModeBackQuietly(DDERR_EXCLUSIVEMODEALREADYSET);
}

// Full screen while the exclusive mode is lost.
TEST_F(GdiSaverForm, FullScreenComesBackQuietlyAfterLosingTheExclusiveMode) {
  ASSERT_TRUE(test_support::PresentsReachWindowPixels()) << test_support::kNeedsGdiRenderer;
  Display().SetFullScreen(true);
  ExpectModeBackQuietly(DDERR_NOEXCLUSIVEMODE);
}

// The display mode changed under a window: its surfaces cannot be restored, so the display is
// made again, quietly, and the clock goes on.
TEST_F(SaverForm, ADisplayModeChangedUnderTheWindowMakesTheDisplayAgainQuietly) {
  static bool changed;
  static int presents_after;
  changed = false;
  presents_after = 0;
  int initializations_before = 0;
  MessageBoxWatcher boxes;
  ASSERT_TRUE(Run(
      [&] {
        initializations_before = initializations_;
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          if (changed && (call == "Blt (present)" || call == "Lock (present)")) ++presents_after;
          if (call != "TestCooperativeLevel" || changed) return result;
          changed = true;
          return DDERR_WRONGMODE;
        });
      },
      [&] { return initializations_ > initializations_before && presents_after >= 10; }));
  EXPECT_TRUE(changed);
  EXPECT_EQ(initializations_, initializations_before + 1);
  EXPECT_GE(presents_after, 10) << "the clock was not drawn again";
  EXPECT_TRUE(boxes.Texts().empty());
}

// A mode that stays changed, even for a display just made for it, is the display failing.
TEST_F(SaverForm, ADisplayModeThatStaysChangedIsShownOnce) {
  ExpectShownOnceAfterQuietRetries(
      [] {
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          return call == "TestCooperativeLevel" ? DDERR_WRONGMODE : result;
        });
      },
      L"TestCooperativeLevel");
}

// Presenting fails every time.
TEST_F(SaverForm, APersistentFailureIsShownOnceAndAKeyStillCloses) {
  ExpectShownOnceAfterQuietRetries(
      [] {
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          // Whichever way the display copies its frames to the window.
          return call == "Lock (present)" || call == "Blt (present)" ? E_FAIL : result;
        });
      },
      L"(present)");
}

// Presenting fails in every second frame: each display made again presents one frame and fails
// in the next. The failures add up to the one message as a failure in every frame does, and
// the retries slow down after it, rather than a new display every quarter second, unannounced,
// for as long as the saver runs.
TEST_F(SaverForm, ADisplayFailingInEverySecondFrameIsShownOnce) {
  ExpectShownOnceAfterQuietRetries(
      [this] {
        Inject([this](std::string_view call, HRESULT result) -> HRESULT {
          const bool present = call == "Lock (present)" || call == "Blt (present)";
          return in_frame_ && present && frames_ % 2 == 0 ? E_FAIL : result;
        });
      },
      L"(present)");
}

// Every frame is presented, but its numerals cannot be written, by stamp or canvas: the frames
// are no successes, and the failure reaches the recovery as a failing present does.
TEST_F(SaverForm, NumeralsThatCannotBeWrittenInAnyFrameAreShownOnce) {
  ExpectShownOnceAfterQuietRetries(
      [this] {
        form_->State.settings.Pictures = false;
        // A text colour of its own until the display is made again: the stamps made so far for
        // the numerals go, and new ones need a device context.
        Display().Device().BackSurface().Style().font_colour = RGB(255, 255, 254);
        // A display made again makes its pictures at its first frame's start: here before the
        // frame, so that they are still drawn into it, and only the frame's numerals fail.
        auto frame = form_->FrameTimer.OnTimer;
        form_->FrameTimer.OnTimer = [this, frame](int lag) {
          try {
            if (const velmora::saver::FrameReadiness ready = Display().NewFrame(); ready.draw)
              velmora::saver::TurnOff(ready.off, form_->State.settings);
          } catch (const std::exception&) {
            // The frame's own start meets it again, as the saver's does.
          }
          frame(lag);
        };
        Inject([](std::string_view call, HRESULT result) -> HRESULT {
          // Only in frames: the pictures are still drawn into a display made again.
          return in_frame_ && call == "GetDC" ? DDERR_OUTOFMEMORY : result;
        });
      },
      L"GetDC");
}

// The display off, then the session locked over it, then the display on: still paused; the
// unlock brings frames back, drawn whole over whatever the screen showed meanwhile, with the
// frame rate read as before the pause.
TEST_F(GdiSaverForm, PausesWhileAnyReasonHoldsAndComesBackWhole) {
  ASSERT_TRUE(test_support::PresentsReachWindowPixels()) << test_support::kNeedsGdiRenderer;
  const HWND form = form_->Handle();
  int phase = 0;
  int paused_at = 0;
  int32_t rate_before = 0;
  ULONGLONG phase_started = 0;
  std::vector<std::string> faults;
  const auto expect = [&](bool held, const std::string& what) {
    if (!held) faults.push_back("phase " + std::to_string(phase) + ": " + what);
  };
  const auto next = [&] {
    ++phase;
    phase_started = GetTickCount64();
  };
  const auto waited = [&](ULONGLONG ms) { return GetTickCount64() - phase_started >= ms; };
  // The read-out as the first frame after the pause left it, whenever the test looks.
  std::optional<int32_t> rate_after;
  auto frame = form_->FrameTimer.OnTimer;
  form_->FrameTimer.OnTimer = [&, frame](int lag) {
    frame(lag);
    if (phase == 3 && !rate_after) rate_after = form_->State.frame_rate.FramesPerSecond();
  };
  ASSERT_TRUE(Run([&] { phase_started = GetTickCount64(); },
                  [&] {
                    switch (phase) {
                      case 0:
                        // Frames have run for a second: a rate is read.
                        rate_before = form_->State.frame_rate.FramesPerSecond();
                        if (rate_before == 0) return false;
                        expect(SendPowerSetting(form, kConsoleDisplayState, kDisplayOff) == TRUE,
                               "the power message is answered");
                        paused_at = frames_;
                        expect(!form_->FrameTimer.Enabled() && !form_->TargetTimer.Enabled(),
                               "both timers stop");
                        next();
                        return false;
                      case 1:
                        if (!waited(500)) return false;
                        expect(frames_ == paused_at, "no frame while the display is off");
                        SendSessionChange(form, WTS_SESSION_LOCK);
                        SendPowerSetting(form, kConsoleDisplayState, kDisplayOn);
                        next();
                        return false;
                      case 2:
                        if (!waited(500)) return false;
                        expect(frames_ == paused_at, "no frame while the session is locked");
                        expect(!form_->TargetTimer.Enabled(), "the target timer waits too");
                        {
                          // Something else on the screen where the clock's frames never change it.
                          // The bottom right corner: the read-out is at the top left, the clock in
                          // the middle.
                          const HWND window = Display().Window().Handle();
                          HDC dc = GetDC(window);
                          RECT corner = {};
                          GetClientRect(window, &corner);
                          corner.left = corner.right - 16;
                          corner.top = corner.bottom - 16;
                          HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
                          FillRect(dc, &corner, magenta);
                          DeleteObject(magenta);
                          ReleaseDC(window, dc);
                        }
                        SendSessionChange(form, WTS_SESSION_UNLOCK);
                        expect(form_->FrameTimer.Enabled() && form_->TargetTimer.Enabled(),
                               "both timers run again");
                        next();
                        return false;
                      case 3:
                        if (frames_ == paused_at) return waited(5000);
                        expect(rate_after == rate_before,
                               "the read-out keeps the rate from before the pause");
                        {
                          const test_support::Pixels shown =
                              test_support::CaptureClientArea(Display().Window().Handle());
                          expect(shown.At(shown.width - 4, shown.height - 4) != RGB(255, 0, 255),
                                 "the first frame is copied whole");
                        }
                        next();
                        return true;
                    }
                    return true;
                  }));
  EXPECT_EQ(phase, 4) << "frames came back after the pause";
  EXPECT_GT(rate_before, 0);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// Messages that end no pause, or that the saver does not know, leave it drawing; a resume
// without a pause and repeated pauses hold no pause beyond their own.
TEST_F(SaverForm, StrayAndRepeatedMessagesNeverLeaveItPaused) {
  const HWND form = form_->Handle();
  struct Send {
    std::function<void()> send;
    bool paused;  // afterwards
    const char* what;
  };
  const GUID unknown = {0x12345678, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
  const std::vector<Send> sends = {
      {[&] { SendSessionChange(form, WTS_SESSION_UNLOCK); }, false, "unlock without lock"},
      {[&] { SendPowerSetting(form, kConsoleDisplayState, kDisplayOn); }, false, "on without off"},
      {[&] { SendPowerSetting(form, unknown, kDisplayOff); }, false, "another setting"},
      {[&] { SendPowerSetting(form, kConsoleDisplayState, kDisplayOff, 0); }, false, "no data"},
      {[&] { SendMessageW(form, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, 0); }, false,
       "no setting"},
      {[&] { SendPowerSetting(form, kConsoleDisplayState, kDisplayDimmed); }, false, "dimmed"},
      {[&] { SendPowerSetting(form, kMonitorPowerOn, kDisplayOff); }, true, "monitors off"},
      {[&] { SendPowerSetting(form, kMonitorPowerOn, kDisplayOff); }, true, "again"},
      {[&] { SendSessionChange(form, WTS_REMOTE_DISCONNECT); }, true, "disconnected too"},
      {[&] { SendPowerSetting(form, kMonitorPowerOn, kDisplayOn); }, true, "monitors on"},
      {[&] { SendSessionChange(form, WTS_CONSOLE_CONNECT); }, false, "back at the console"},
      {[&] { SendPowerSetting(form, kConsoleDisplayState, 7); }, false, "an unknown state"},
  };
  size_t at = 0;
  std::vector<std::string> faults;
  ASSERT_TRUE(Run([] {},
                  [&] {
                    if (at == sends.size()) return true;
                    sends[at].send();
                    const bool paused = !form_->FrameTimer.Enabled();
                    if (paused != sends[at].paused || form_->Pause.Paused() != paused)
                      faults.push_back(std::string(sends[at].what) +
                                       (paused ? ": paused" : ": drawing"));
                    ++at;
                    return false;
                  }));
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_FALSE(form_->Pause.Paused());
}

// The display off before the saver has shown anything: the display is made, but the first frame
// waits for the display to come on.
TEST_F(SaverForm, APauseDuringStartUpHoldsTheFirstFrame) {
  const HWND form = form_->Handle();
  SendPowerSetting(form, kConsoleDisplayState, kDisplayOff);
  ULONGLONG started = 0;
  bool resumed = false;
  bool frames_while_paused = false;
  ASSERT_TRUE(Run(nullptr, [&] {
    if (!Display().IsOpen()) return false;
    if (!started) started = GetTickCount64();
    if (resumed) return frames_ >= 3;
    if (GetTickCount64() - started < 1000) return false;
    frames_while_paused = frames_ > 0;
    SendPowerSetting(form, kConsoleDisplayState, kDisplayOn);
    resumed = true;
    return false;
  }));
  EXPECT_FALSE(frames_while_paused);
  EXPECT_GE(frames_, 3);
}

}  // namespace
