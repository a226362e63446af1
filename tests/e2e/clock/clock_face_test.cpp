// The swaying clock on screen: with the sway turned off it rests in the middle of the screen,
// and a capture shows every hand dot, the centre and the numerals where the time puts them.
#include <gtest/gtest.h>

#include "e2e/clock/clock_face.h"
#include "e2e/clock/clock_run.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"

namespace {

using clock_e2e::FacePictures;
using clock_e2e::RestingSettings;
using clock_e2e::Stamp;

// The first frames can take seconds under Wine, and the centre needs a few dozen frames to
// slide from its start point to the middle of the screen.
constexpr DWORD kSettleMs = 40000;

// The rightmost column of `area` with a lit pixel; area.left - 1 when none.
int RightmostLitColumn(const e2e::Screenshot& shot, RECT area) {
  for (int x = area.right - 1; x >= area.left; --x)
    for (int y = area.top; y < area.bottom; ++y)
      if (shot.At(x, y) != RGB(0, 0, 0)) return x;
  return area.left - 1;
}

std::vector<unsigned char> AreaPixels(const e2e::Screenshot& shot, RECT area) {
  std::vector<unsigned char> pixels;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) pixels.push_back(shot.At(x, y) != RGB(0, 0, 0));
  return pixels;
}

TEST(ClockFace, BuiltInDotsAndRomanNumeralsWithoutPictureFolder) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, RestingSettings());
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver), nullptr);

  e2e::Screenshot shot;
  const std::string differences = clock_e2e::WaitForFace(FacePictures{}, kSettleMs, &shot);
  e2e::SaveScreenshot("clock_builtin_dots");
  EXPECT_EQ(differences, "");
  const POINT centre = clock_e2e::RestingCentre();
  for (int i = 1; i <= 12; ++i)
    EXPECT_GE(clock_e2e::WhitePixelsAtNumeral(shot, i, centre.x, centre.y), 4) << "numeral " << i;
  EXPECT_TRUE(saver.Running());
  EXPECT_FALSE(clock_e2e::ShowsMessageBox(saver));
}

TEST(ClockFace, PicturesFromThePictFolder) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, RestingSettings());
  sandbox.MakeFolder(L"pict");
  auto write = [&](const std::wstring& name, const Stamp& stamp) {
    sandbox.WriteFile(
        L"pict\\" + name + L".bmp",
        saver_e2e::BitmapFile(stamp.width, stamp.height, [&](int, int) { return stamp.middle; }));
  };
  // Solid squares of their own colours and sizes: odd and even, so the half sizes round.
  FacePictures pictures;
  pictures.centre = {7, 7, RGB(255, 0, 255)};
  pictures.second = {5, 5, RGB(0, 255, 255)};
  pictures.minute = {4, 4, RGB(255, 128, 0)};
  pictures.hour = {6, 6, RGB(128, 128, 255)};
  write(L"0", pictures.centre);
  write(L"s", pictures.second);
  write(L"m", pictures.minute);
  write(L"h", pictures.hour);
  for (int n = 1; n <= 12; ++n) {
    pictures.numerals.push_back({9, 8, RGB(0, 16 * n, 255)});
    write(std::to_wstring(n), pictures.numerals.back());
  }
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver), nullptr);

  e2e::Screenshot shot;
  const std::string differences = clock_e2e::WaitForFace(pictures, kSettleMs, &shot);
  e2e::SaveScreenshot("clock_pict_folder");
  EXPECT_EQ(differences, "");
  // No text: the numerals are the pictures.
  const POINT centre = clock_e2e::RestingCentre();
  for (int i = 1; i <= 12; ++i)
    EXPECT_EQ(clock_e2e::WhitePixelsAtNumeral(shot, i, centre.x, centre.y), 0) << "numeral " << i;
}

// "F" shows and hides the read-out. Shown again after a second of frames, it no longer reads
// "FPS: 0", as it did on the first frames: the measured rate has more digits (the clock draws
// far more than ten frames a second here).
TEST(ClockFace, FrameRateReadOutToggledWithF) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, RestingSettings({"fps=1"}));
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver), nullptr);
  const RECT text_area = {0, 0, 100, 18};
  e2e::Screenshot first;
  ASSERT_TRUE(e2e::WaitForScreen(
      first,
      [&](const e2e::Screenshot& screen) {
        // A frame, not the window before its first frame: black below the read-out.
        return screen.AnyOtherThan(text_area, RGB(0, 0, 0)) &&
               !screen.AnyOtherThan({0, 20, 100, 120}, RGB(0, 0, 0));
      },
      20000));
  const std::vector<unsigned char> zero_reading = AreaPixels(first, text_area);

  e2e::TypeCharacter(L'F');
  EXPECT_TRUE(e2e::WaitUntil(
      [&] { return !e2e::CaptureScreen().AnyOtherThan(text_area, RGB(0, 0, 0)); }, 10000));
  Sleep(1500);
  e2e::TypeCharacter(L'f');
  e2e::Screenshot shown;
  EXPECT_TRUE(e2e::WaitForScreen(
      shown,
      [&](const e2e::Screenshot& screen) {
        return screen.AnyOtherThan(text_area, RGB(0, 0, 0)) &&
               AreaPixels(screen, text_area) != zero_reading;
      },
      10000));
  e2e::SaveScreenshot("clock_fps_measured");
  EXPECT_GT(RightmostLitColumn(shown, text_area), RightmostLitColumn(first, text_area) + 3);
  EXPECT_TRUE(saver.Running());
}

}  // namespace
