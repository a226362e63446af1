// The preview clock's worker: where and when its draw steps run, how it stops, and what it
// takes from its rectangle.
#include "preview/saver_thread_win.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "support/preview_worker_win.h"

namespace {

// How long a test waits for the worker before it calls it hung. A wait ends as soon as what it
// waits for happens; the limit is generous because Wine runs of other tests may share the
// machine's cores, and a busy machine can hold a thread for seconds.
constexpr DWORD kHangGuardMs = 20000;

using test_support::PreviewWorker;
using velmora::Colour;
using velmora::Point;
using velmora::preview::PreviewCanvas;

// What a probe saw; the worker writes some of it, hence the atomics.
struct Probe {
  std::atomic<bool> snapshot_after_loop{true};
  std::atomic<bool> destroyed{false};
  int area[4] = {};
  bool snapshot_taken = false;
  int snapshot_size[2] = {};
  COLORREF snapshot_middle = CLR_INVALID;
};

// The preview clock with its own pause, reporting what it took from its rectangle and whether
// its snapshot outlived its loop.
class ProbeSaver : public velmora::preview::TSaverThread {
 public:
  ProbeSaver(Probe* probe, PreviewCanvas* canvas, velmora::Rect rect, int interval)
      : velmora::preview::TSaverThread(canvas, rect), probe_(probe) {
    DrawInterval = interval;
    probe->area[0] = AreaLeft;
    probe->area[1] = AreaTop;
    probe->area[2] = AreaWidth;
    probe->area[3] = AreaHeight;
    probe->snapshot_taken = Snapshot != nullptr;
    if (!Snapshot) return;
    probe->snapshot_size[0] = Snapshot->Width();
    probe->snapshot_size[1] = Snapshot->Height();
    probe->snapshot_middle = Snapshot->PixelAt(AreaWidth / 2, AreaHeight / 2);
  }
  ~ProbeSaver() override {
    probe_->snapshot_after_loop = Snapshot != nullptr;
    probe_->destroyed = true;
  }
  const velmora::Rect& Dirty() const { return DirtyRect; }

 private:
  Probe* probe_;
};

// Notes the thread of every frame the clock begins (each begins with its one fill). The first
// `failing` frames throw at that fill, as a lost canvas would; `painted` counts the others.
class FrameProbeCanvas : public PreviewCanvas {
 public:
  explicit FrameProbeCanvas(int failing = 0) : failing_(failing) {}
  std::vector<DWORD> frame_threads;
  int painted = 0;
  void FillRect(const velmora::Rect&, Colour) override {
    frame_threads.push_back(GetCurrentThreadId());
    if (failing_ > 0) {
      --failing_;
      throw std::runtime_error("canvas lost");
    }
    ++painted;
  }
  void SetPenColour(Colour) override {}
  void MoveTo(Point) override {}
  void LineTo(Point) override {}

 private:
  int failing_;
};

// Records calls, with the time of each fill, which starts every frame of the clock.
class FrameRecorder : public PreviewCanvas {
 public:
  std::vector<std::string> calls;
  std::vector<ULONGLONG> frame_times;
  void FillRect(const velmora::Rect& r, Colour c) override {
    frame_times.push_back(GetTickCount64());
    calls.push_back("fill " + Text(r.left, r.top) + "-" + Text(r.right, r.bottom) +
                    (c == velmora::kBlack ? " black" : " other"));
  }
  void SetPenColour(Colour c) override {
    calls.push_back(c == velmora::kWhite ? "pen white" : "pen");
  }
  void MoveTo(Point at) override { calls.push_back("move " + Text(at.x, at.y)); }
  void LineTo(Point to) override { calls.push_back("line " + Text(to.x, to.y)); }

 private:
  static std::string Text(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// True once the worker waits for the main thread to serve a draw (a message sent to this
// thread and not yet handled); nothing is served while it looks.
bool DrawIsAskedFor(DWORD timeout_ms) {
  const ULONGLONG until = GetTickCount64() + timeout_ms;
  while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) {
    if (GetTickCount64() >= until) return false;
    Sleep(5);
  }
  return true;
}

// A window over the whole screen in one colour, so that a snapshot of the screen shows it.
class ScreenCover {
 public:
  explicit ScreenCover(COLORREF colour)
      : brush_(CreateSolidBrush(colour)),
        window_(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                {.topmost = true, .background = brush_}) {
    // The window's drawing reaches the screen once the loop has run for a moment.
    test_support::PumpFor(500);
  }
  ~ScreenCover() {
    window_.Destroy();
    DeleteObject(brush_);
  }

 private:
  HBRUSH brush_;
  test_support::HostWindow window_;
};

TEST(SaverThread, AreaAndSnapshotComeFromTheRectangle) {
  Probe probe;
  {
    ScreenCover cover(RGB(10, 200, 30));
    ProbeSaver saver(&probe, nullptr, {10, 20, 110, 70}, 1);  // never started
  }
  EXPECT_EQ(probe.area[0], 10);
  EXPECT_EQ(probe.area[1], 20);
  EXPECT_EQ(probe.area[2], 100);
  EXPECT_EQ(probe.area[3], 50);
  EXPECT_TRUE(probe.snapshot_taken);
  EXPECT_EQ(probe.snapshot_size[0], 100);
  EXPECT_EQ(probe.snapshot_size[1], 50);
  EXPECT_EQ(probe.snapshot_middle, RGB(10, 200, 30));
}

// Wine and Windows make no screen-compatible bitmap of 40000 x 40000: over 4 GB at 32 bits.
TEST(SaverThread, AnAreaNoBitmapCanHoldGoesWithoutTheSnapshotAndStillDraws) {
  const velmora::Rect huge = {0, 0, 40000, 40000};
  Probe probe;
  std::unique_ptr<ProbeSaver> probe_saver;
  ASSERT_NO_THROW(probe_saver = std::make_unique<ProbeSaver>(&probe, nullptr, huge, 1));
  EXPECT_EQ(probe.area[2], 40000);
  EXPECT_FALSE(probe.snapshot_taken);
  probe_saver.reset();

  FrameRecorder canvas;
  std::optional<PreviewWorker<>> saver;
  ASSERT_NO_THROW(saver.emplace(&canvas, huge));
  ASSERT_TRUE(test_support::PumpUntil([&] { return !canvas.frame_times.empty(); }, kHangGuardMs));
  saver->Terminate();
  EXPECT_EQ(canvas.calls[1], "fill 0,0-40000,40000 black");
  EXPECT_TRUE(saver->WaitUntilGone(kHangGuardMs));
}

TEST(SaverThread, DirtyRectangleWidensSideBySide) {
  Probe probe;
  ProbeSaver saver(&probe, nullptr, {0, 0, 152, 112}, 1);
  saver.AddDirtyRect({0, 0, 152, 112});
  EXPECT_EQ(saver.Dirty(), (velmora::Rect{0, 0, 152, 112}));
  saver.AddDirtyRect({-5, 3, 200, 50});
  EXPECT_EQ(saver.Dirty(), (velmora::Rect{-5, 0, 200, 112}));
}

TEST(SaverThread, WithoutACanvasItGoesAtOnce) {
  const int live_before = velmora::winui::Thread::LiveCount();
  Probe probe;
  velmora::winui::StartThread<ProbeSaver>(true, &probe, nullptr, velmora::Rect{0, 0, 152, 112},
                                          500);
  // Nothing is served here: with no canvas the worker never asks the main thread for a draw,
  // or it could not end.
  for (int i = 0; i < 200 && !probe.destroyed; ++i) Sleep(10);
  EXPECT_TRUE(probe.destroyed);
  EXPECT_FALSE(probe.snapshot_after_loop);
  EXPECT_TRUE(test_support::PumpUntil(
      [&] { return velmora::winui::Thread::LiveCount() == live_before; }, kHangGuardMs));
}

// No pause, and a negative interval, which means none.
TEST(SaverThread, WithoutAPauseDrawsRunOnTheMainThreadOnlyWhileItWaitsForMessages) {
  for (const int interval : {0, -20}) {
    SCOPED_TRACE(interval);
    Probe probe;
    FrameProbeCanvas canvas;
    PreviewWorker<ProbeSaver> saver(&probe, &canvas, velmora::Rect{0, 0, 8, 8}, interval);
    Sleep(300);  // busy elsewhere: the worker waits
    EXPECT_TRUE(canvas.frame_threads.empty());
    // With no pause, draws follow one another for as long as the main thread serves them.
    test_support::PumpFor(300);
    EXPECT_GT(canvas.frame_threads.size(), 5u);
    for (DWORD thread : canvas.frame_threads) EXPECT_EQ(thread, GetCurrentThreadId());
    EXPECT_TRUE(saver.Stop(kHangGuardMs));
    EXPECT_TRUE(probe.destroyed);
  }
}

TEST(SaverThread, StopDuringAPauseDrawsNoMore) {
  Probe probe;
  FrameProbeCanvas canvas;
  PreviewWorker<ProbeSaver> saver(&probe, &canvas, velmora::Rect{0, 0, 8, 8}, 400);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !canvas.frame_threads.empty(); }, kHangGuardMs));
  EXPECT_TRUE(saver.Stop(kHangGuardMs));
  EXPECT_TRUE(probe.destroyed);
  EXPECT_EQ(canvas.frame_threads.size(), 1u);
  EXPECT_FALSE(probe.snapshot_after_loop);
}

TEST(SaverThread, PreviewClockDrawsItsFaceFirstAndPausesHalfASecond) {
  FrameRecorder canvas;
  const ULONGLONG start = GetTickCount64();
  PreviewWorker<> saver(&canvas, velmora::Rect{0, 0, 152, 112});
  // The first frame and the one after the pause, however long a busy machine holds the worker.
  const bool drew_twice =
      test_support::PumpUntil([&] { return canvas.frame_times.size() >= 2; }, kHangGuardMs);
  saver.Terminate();
  ASSERT_TRUE(drew_twice);
  // The face comes first, before any pause could have ended.
  EXPECT_LT(canvas.frame_times[0] - start, 490u);
  // The pause follows the draw, so frames are at least the interval apart.
  EXPECT_GE(canvas.frame_times[1] - canvas.frame_times[0], 490u);
  EXPECT_LT(canvas.frame_times[1] - canvas.frame_times[0], 1000u);
  // The very first draw is the clock's: a white pen, the black fill and the first dots.
  ASSERT_GE(canvas.calls.size(), 6u);
  EXPECT_EQ(canvas.calls[0], "pen white");
  EXPECT_EQ(canvas.calls[1], "fill 0,0-152,112 black");
  EXPECT_EQ(canvas.calls[2], "move 94,88");
  EXPECT_EQ(canvas.calls[3], "line 94,89");
  EXPECT_TRUE(saver.WaitUntilGone(kHangGuardMs));
}

// The stop comes while the worker waits for its next draw; the main thread serves that draw
// afterwards, when the preview's canvas may already be gone.
TEST(SaverThread, ADrawAskedForBeforeTheStopAndServedAfterItPaintsNothing) {
  FrameRecorder canvas;
  PreviewWorker<> saver(&canvas, velmora::Rect{0, 0, 152, 112});
  ASSERT_TRUE(test_support::PumpUntil([&] { return !canvas.frame_times.empty(); }, kHangGuardMs));
  const size_t calls = canvas.calls.size();
  // Messages wait now: half a second after the first frame the worker asks for the next one.
  ASSERT_TRUE(DrawIsAskedFor(2000));
  saver.Terminate();
  ASSERT_EQ(canvas.calls.size(), calls) << "the second draw ran before the stop";
  // The worker gets on, and frees itself, only once its late draw has been served.
  EXPECT_TRUE(saver.WaitUntilGone(kHangGuardMs));
  EXPECT_EQ(canvas.calls.size(), calls);
}

// A step that throws loses its own frame; the worker lives on until it is stopped, since the
// main thread still holds it and will make the stop request on it.
TEST(SaverThread, ADrawThatThrowsLosesItsFrameAndTheWorkerGoesOn) {
  Probe probe;
  FrameProbeCanvas canvas(2);
  {
    PreviewWorker<ProbeSaver> saver(&probe, &canvas, velmora::Rect{0, 0, 8, 8}, 0);
    ASSERT_TRUE(test_support::PumpUntil([&] { return canvas.painted >= 3; }, kHangGuardMs));
    ASSERT_FALSE(probe.destroyed) << "the worker ended at a failed draw";
    saver->AddDirtyRect({0, 0, 9, 9});
    EXPECT_TRUE(saver.Stop(kHangGuardMs));
    EXPECT_TRUE(probe.destroyed);
    EXPECT_FALSE(probe.snapshot_after_loop);
  }

  // The same for the preview clock at its own pace, on a canvas whose first frame fails.
  FrameProbeCanvas failing(1);
  PreviewWorker<> clock(&failing, velmora::Rect{0, 0, 152, 112});
  ASSERT_TRUE(test_support::PumpUntil([&] { return failing.painted == 1; }, kHangGuardMs));
  EXPECT_TRUE(clock.Stop(kHangGuardMs));
}

}  // namespace
