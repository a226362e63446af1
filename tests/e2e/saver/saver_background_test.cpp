// The background picture "pict\bg.bmp": tiled over the screen, drifting with "bg_move", and
// silently off when the file is missing or damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "e2e/harness/frame_rate_readout.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"

namespace {

using saver_e2e::BitmapFile;
using saver_e2e::WaitForSaverWindow;
using saver_e2e::WriteSettings;

constexpr COLORREF kMark = RGB(255, 0, 0);
// Below the read-out, out of the clock's reach wherever it sways.
constexpr RECT kClearCorner = {0, 40, 90, 120};

// 16 x 16: one red pixel at the top-left corner, blue on the left half, green on the right.
std::string MarkedTile() {
  return BitmapFile(16, 16, [](int x, int y) {
    if (x == 0 && y == 0) return kMark;
    return x < 8 ? RGB(0, 0, 255) : RGB(0, 255, 0);
  });
}

bool ErrorBoxShown(const e2e::Process& saver) {
  for (HWND window : saver.Windows())
    if (e2e::ClassNameOf(window) == L"#32770") return true;
  return false;
}

TEST(SaverBackground, TiledEdgeToEdgeAndStillWithoutDrift) {
  e2e::Sandbox sandbox;
  saver_e2e::PutBackground(sandbox, MarkedTile(), false);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(WaitForSaverWindow(saver), nullptr);
  e2e::Screenshot shot;
  ASSERT_TRUE(e2e::WaitForScreen(
      shot, [&](const e2e::Screenshot& screen) { return screen.At(0, 0) == kMark; }, 20000));
  e2e::SaveScreenshot("saver_background_tiled");
  // Tiles start at the top-left corner and repeat every 16 pixels, to the far edges.
  const int right = shot.width - 1, bottom = shot.height - 1;
  EXPECT_EQ(shot.At(16, 0), kMark);
  EXPECT_EQ(shot.At(48, 96), kMark);
  EXPECT_EQ(shot.At(1, 0), RGB(0, 0, 255));
  EXPECT_EQ(shot.At(8, 5), RGB(0, 255, 0));
  EXPECT_EQ(shot.At(right, bottom), RGB(0, 255, 0));
  EXPECT_EQ(shot.At(right - right % 16, bottom - bottom % 16), kMark);
  Sleep(1000);
  const e2e::Screenshot later = e2e::CaptureScreen();
  for (int y = kClearCorner.top; y < kClearCorner.bottom; ++y)
    for (int x = kClearCorner.left; x < kClearCorner.right; ++x)
      ASSERT_EQ(later.At(x, y), shot.At(x, y)) << x << ", " << y;
  EXPECT_FALSE(ErrorBoxShown(saver));
}

TEST(SaverBackground, DriftsWithBgMove) {
  e2e::Sandbox sandbox;
  saver_e2e::PutBackground(sandbox, MarkedTile(), true);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(WaitForSaverWindow(saver), nullptr);
  const RECT area = {10, 40, 74, 104};
  e2e::Screenshot first;
  ASSERT_TRUE(e2e::WaitForScreen(
      first, [&](const e2e::Screenshot& screen) { return screen.Count(area, kMark) > 0; }, 20000));
  e2e::Screenshot later;
  EXPECT_TRUE(e2e::WaitForScreen(
      later, [&](const e2e::Screenshot& screen) { return screen != first; }, 5000));
  e2e::SaveScreenshot("saver_background_drift");
  // Shifted, but still tiled: any 64 x 64 square holds 4 x 4 marks.
  EXPECT_EQ(first.Count(area, kMark), 16);
  EXPECT_EQ(later.Count(area, kMark), 16);
}

// A picture of one pixel is tiled as cheaply as a big one: frames with it come nearly as often
// as frames without any background, measured one after the other on the same machine. A copy
// per pixel makes each frame take many times as long.
TEST(SaverBackground, OnePixelPictureCoversTheScreenAndFramesGoOn) {
  int without_background = 0;
  {
    e2e::Sandbox sandbox;
    WriteSettings(sandbox, {"background=0", "fps=1"});
    e2e::Process saver(sandbox.ScrPath(), L"/s");
    ASSERT_NE(WaitForSaverWindow(saver), nullptr);
    without_background = e2e::SettledFrameRate();
    e2e::PressKey(VK_ESCAPE);
    EXPECT_TRUE(saver.WaitForExit(5000));
  }
  ASSERT_GT(without_background, 0) << "the read-out shows no rate";

  e2e::Sandbox sandbox;
  saver_e2e::PutBackground(sandbox, BitmapFile(1, 1, [](int, int) { return kMark; }), true,
                           {"fps=1"});
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(WaitForSaverWindow(saver), nullptr);
  e2e::Screenshot shot;
  ASSERT_TRUE(e2e::WaitForScreen(
      shot,
      [&](const e2e::Screenshot& screen) {
        return screen.At(screen.width - 1, screen.height - 1) == kMark;
      },
      20000));
  EXPECT_EQ(shot.Count(kClearCorner, kMark), 90 * 80);
  EXPECT_EQ(shot.At(shot.width - 1, 40), kMark);
  EXPECT_EQ(shot.At(0, shot.height - 1), kMark);
  const int with_background = e2e::SettledFrameRate();
  std::printf("frames per second: %d without a background, %d with a 1 x 1 picture\n",
              without_background, with_background);
  // A whole screen of background costs about one more screen-sized copy per frame; five times
  // leaves room for a machine whose load changes between the two runs.
  EXPECT_GE(with_background * 5, without_background)
      << "frames with the one-pixel picture take more than five times as long";
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

// A window of another program in front: the frames stand still, and go on when it leaves.
TEST(SaverBackground, StandsStillWhileAnotherProgramIsActive) {
  e2e::Sandbox sandbox;
  saver_e2e::PutBackground(sandbox, MarkedTile(), true);
  e2e::MoveMouseTo(500, 400);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(WaitForSaverWindow(saver), nullptr);
  ASSERT_TRUE(e2e::WaitUntil([] { return e2e::CaptureScreen().At(0, 0) != RGB(0, 0, 0); }, 20000));

  test_support::ForegroundThief other;
  test_support::PumpFor(700);
  ASSERT_EQ(GetForegroundWindow(), other.Handle());
  const RECT area = {100, 100, 400, 400};  // away from the other window
  const e2e::Screenshot still = e2e::CaptureScreen();
  test_support::PumpFor(1000);
  const e2e::Screenshot still_later = e2e::CaptureScreen();
  EXPECT_EQ(still.Count(area, kMark), still_later.Count(area, kMark));
  EXPECT_EQ(still.At(150, 150), still_later.At(150, 150));
  EXPECT_EQ(still.At(333, 222), still_later.At(333, 222));

  other.GiveBack(saver.Windows().front());
  EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::CaptureScreen() != still_later; }, 5000));
  EXPECT_TRUE(saver.Running());
}

TEST(SaverBackground, MissingOrBadFileTurnsItOffSilently) {
  auto with_header = [](void (*edit)(std::string&)) {
    std::string bytes = MarkedTile();
    edit(bytes);
    return bytes;
  };
  struct Case {
    std::string name;
    std::optional<std::string> file;  // nothing: no pict folder at all
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt},
      {"truncated", MarkedTile().substr(0, 300)},
      {"wrong header", with_header([](std::string& b) { b[0] = 'P'; })},
      {"zero width", with_header([](std::string& b) { b[18] = b[19] = b[20] = b[21] = 0; })},
      {"negative width", with_header([](std::string& b) {
         b[18] = b[19] = b[20] = b[21] = static_cast<char>(0xF0);
       })},
      {"100000 x 100000", with_header([](std::string& b) {
         for (size_t at : {18u, 22u}) {
           b[at] = static_cast<char>(0xA0), b[at + 1] = static_cast<char>(0x86);
           b[at + 2] = 0x01, b[at + 3] = 0;
         }
       })},
      {"not a bitmap", std::string("GIF89a this is not a bitmap at all")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::Sandbox sandbox;
    if (c.file) {
      sandbox.MakeFolder(L"pict");
      sandbox.WriteFile(L"pict\\bg.bmp", *c.file);
    }
    WriteSettings(sandbox, {"background=1", "bg_move=1", "fps=1"});
    e2e::Process saver(sandbox.ScrPath(), L"/s");
    ASSERT_NE(WaitForSaverWindow(saver), nullptr);
    // Frames run (the read-out appears) over a black screen, with no message.
    EXPECT_TRUE(e2e::WaitUntil(
        [&] {
          return e2e::CaptureScreen().AnyOtherThan({0, 0, 120, 20}, RGB(0, 0, 0));
        },
        20000));
    Sleep(500);
    EXPECT_TRUE(e2e::CaptureScreen().All(kClearCorner, RGB(0, 0, 0)));
    EXPECT_FALSE(ErrorBoxShown(saver));
    e2e::PressKey(VK_ESCAPE);
    EXPECT_TRUE(saver.WaitForExit(5000));
  }
}

}  // namespace
