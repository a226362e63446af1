// TForm1 in this process: where the clock starts, and what the saver does when its display
// fails — a surface that refuses to be restored gets a new display, quietly; a failure that
// persists (a present, or the numerals of every frame) is shown once, and a key still closes the
// saver. Failures are injected into the DirectDraw layer's results, since Wine loses no windowed
// surface by itself.
#include "saver/Unit1.h"

#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dxdraw/dx_error_win.h"
#include "winui/application.h"

namespace {

// Dismisses every message box of this process as it appears, noting its text.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher() : thread_([this] { Watch(); }) {}
  ~MessageBoxWatcher() {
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
            reinterpret_cast<MessageBoxWatcher*>(self)->Look(window);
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
        !IsWindowVisible(window) || !seen_.insert(window).second)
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
  std::set<HWND> seen_;
  std::thread thread_;
};

class SaverForm : public ::testing::Test {
 protected:
  SaverForm() {
    auto& application = winui::Application::Instance();
    application.Initialize();
    application.SetTitle("Velmora");
    form_ = application.CreateForm<TForm1>();
    // Counts frames and the display's initialisations, on top of the form's own handlers.
    auto frame = form_->DXTimer1.OnTimer;
    form_->DXTimer1.OnTimer = [this, frame](int lag) {
      ++frames_;
      in_frame_ = true;
      frame(lag);
      in_frame_ = false;
    };
    auto initialize = form_->DXDraw1->OnInitialize;
    form_->DXDraw1->OnInitialize = [this, initialize] {
      ++initializations_;
      initialize();
    };
  }
  ~SaverForm() override {
    dxdraw::SetResultFilter({});
    winui::Application::Instance().Shutdown();
  }

  // Runs the saver's loop: once frames run, `act` runs; once `done` holds (or a minute is up),
  // a key closes the saver. False when the loop did not end on the key.
  bool Run(std::function<void()> act, std::function<bool()> done) {
    static SaverForm* self = nullptr;
    self = this;
    act_ = std::move(act);
    done_ = std::move(done);
    started_ = GetTickCount64();
    SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) { self->Step(id); });
    winui::Application::Instance().Run();
    return closed_;
  }

  void ExpectShownOnceAfterQuietRetries(std::function<void()> act, const std::wstring& call);

  void Step(UINT_PTR timer) {
    // Frames run only while the saver is in front, as when the system starts it.
    if (GetForegroundWindow() != form_->Handle()) SetForegroundWindow(form_->Handle());
    if (act_ && frames_ >= 3) {
      act_();
      act_ = nullptr;
      return;
    }
    if (!act_ && (done_() || GetTickCount64() - started_ > 60000)) {
      KillTimer(nullptr, timer);
      closed_ = true;
      PostMessageW(form_->Handle(), WM_CHAR, 'x', 0);
    }
  }

  TForm1* form_ = nullptr;
  int frames_ = 0;
  static inline bool in_frame_ = false;  // a frame is being drawn
  int initializations_ = 0;
  std::function<void()> act_;
  std::function<bool()> done_;
  ULONGLONG started_ = 0;
  bool closed_ = false;
};

TEST_F(SaverForm, TheClockStartsInTheMiddleOfTheDesignSizeWhateverTheScreen) {
  ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(form_->State.Model.CentreX, 320);
  EXPECT_EQ(form_->State.Model.CentreY, 237);
  EXPECT_EQ(form_->State.Model.TargetX, 320);
  EXPECT_EQ(form_->State.Model.NumeralPoint(12).Y, 237);
}

// Before the display is made there is no surface to draw on: a frame changes nothing at all.
TEST_F(SaverForm, AFrameWithoutADisplayChangesNothingAtAll) {
  velmora::ClockModel& model = form_->State.Model;
  model.TargetX = 10;  // a step would move the centre
  model.HandPoint(7) = {1, 2};
  const velmora::ClockModel before = model;
  form_->State.Flags = {.fps = true, .pictures = false, .background = true, .bg_move = true};
  ASSERT_FALSE(form_->DXDraw1->Initialized());
  form_->DXTimer1Timer(0);
  EXPECT_EQ(form_->State.EngineX, 0);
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
        dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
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
            form_->Device->PictureRect(velmora::ClockPicture::Hour) == velmora::Rect{0, 0, 5, 5};
        return true;
      }));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(initializations_, 2) << "the display is made again";
  EXPECT_TRUE(pictures_made) << "and the pictures loaded into it";
  EXPECT_GE(frames_, frames_before + 10) << "frames go on after it";
  EXPECT_TRUE(boxes.Texts().empty());
}

// A failure that persists, made by `act`: a few quiet attempts at a new display, then one
// message in the whole run naming `call`, and a key still closes the saver.
void SaverForm::ExpectShownOnceAfterQuietRetries(std::function<void()> act,
                                                 const std::wstring& call) {
  MessageBoxWatcher boxes;
  int initializations_when_shown = 0;
  ASSERT_TRUE(Run(std::move(act), [&] {
    // Two more slow attempts after the message, to see that it is not shown again.
    if (boxes.Texts().empty()) return false;
    if (!initializations_when_shown) initializations_when_shown = initializations_;
    return initializations_ >= initializations_when_shown + 2;
  }));
  const std::vector<std::wstring> texts = boxes.Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(call + L" failed"), std::wstring::npos) << texts[0];
  EXPECT_GE(initializations_, 1 + velmora::kSilentRetries) << "it tried quietly first";
}

// Presenting fails every time.
TEST_F(SaverForm, APersistentFailureIsShownOnceAndAKeyStillCloses) {
  ExpectShownOnceAfterQuietRetries(
      [] {
        dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
          // Whichever way the display copies its frames to the window.
          return call == "Lock (present)" || call == "Blt (present)" ? E_FAIL : result;
        });
      },
      L"(present)");
}

// Every frame is presented, but its numerals cannot be written, by stamp or canvas: the frames
// are no successes, and the failure reaches the recovery as a failing present does.
TEST_F(SaverForm, NumeralsThatCannotBeWrittenInAnyFrameAreShownOnce) {
  ExpectShownOnceAfterQuietRetries(
      [this] {
        form_->State.Flags.pictures = false;
        // A text colour of its own until the display is made again: the stamps made so far for
        // the numerals go, and new ones need a device context.
        form_->DXDraw1->BackSurface().Style().font_colour = RGB(255, 255, 254);
        dxdraw::SetResultFilter([](std::string_view call, HRESULT result) -> HRESULT {
          // Only in frames: the pictures are still drawn into a display made again.
          return in_frame_ && call == "GetDC" ? DDERR_OUTOFMEMORY : result;
        });
      },
      L"GetDC");
}

}  // namespace
