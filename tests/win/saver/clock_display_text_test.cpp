// The clock's text through its display, opened and closed as the saver's form does, its objects
// made at a frame's start: a display made again (windowed, full screen in another pixel format)
// gets text with the same pixels as the canvas writes, never a stamp made on the display before,
// and so does a flip chain restored after a loss; text whose stamp cannot be made is still
// written.
#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxdraw/dx_error_win.h"
#include "saver/clock_display_win.h"
#include "support/host_window_win.h"
#include "support/injected_results_win.h"
#include "support/message_pump_win.h"
#include "support/window_pixels_win.h"

namespace {

class ClockDisplayText : public ::testing::Test {
 protected:
  ClockDisplayText()
      : host_(320, 240, {.title = L"Clock text host"}),
        display_(host_.Handle(), L"Z:\\no\\such\\folder\\") {
    SetForegroundWindow(host_.Handle());
  }
  ~ClockDisplayText() override { velmora::dxdraw::SetResultFilter({}); }

  // Opens the display and starts a frame on it, which makes its objects.
  void Open() {
    display_.Open();
    ASSERT_TRUE(display_.NewFrame().draw);
  }

  std::vector<COLORREF> Read() {
    velmora::dxdraw::TDirectDrawSurface& back = display_.Device().BackSurface();
    const test_support::Pixels read =
        test_support::CaptureDC(back.SurfaceCanvas(), back.PictureWidth(), back.PictureHeight());
    back.ReleaseCanvas();
    return read.colours;
  }

  // The frame's text written by the device, then on the canvas: the same pixels, some white.
  void ExpectTextAsCanvas(const std::string& what) {
    // Whole fills of the surface itself: the canvas's text below is written past the display,
    // which a fill through it (of only what it drew) would leave behind.
    velmora::dxdraw::TDirectDrawSurface& back = display_.Device().BackSurface();
    for (const char* text : {"XII", "FPS: 60"}) {
      back.FillSurface(0);
      display_.WriteText({40, 30}, text);
      const std::vector<COLORREF> drawn = Read();
      back.FillSurface(0);
      back.WriteText({40, 30}, std::wstring(text, text + strlen(text)));
      const std::vector<COLORREF> written = Read();
      EXPECT_TRUE(drawn == written) << what << ": " << text;
      int white = 0;
      for (COLORREF pixel : written) white += pixel == RGB(255, 255, 255);
      EXPECT_GT(white, 5) << what << ": " << text;
    }
  }

  test_support::HostWindow host_;
  velmora::saver::ClockDisplay display_;
};

TEST_F(ClockDisplayText, EveryNewBackSurfaceGetsFreshText) {
  Open();
  ExpectTextAsCanvas("windowed");
  display_.Close();

  // Full screen in 16 bits: another device, another pixel format.
  display_.SetFullScreen(true);
  Open();
  ExpectTextAsCanvas("full screen");
  // Another window in front takes the exclusive mode, and the flip chain is lost with it; back
  // in front, the next frame's start restores it.
  {
    test_support::OtherThreadForegroundThief thief;
    ASSERT_TRUE(test_support::PumpUntil(
        [&] { return display_.Device().BackSurface().Interface()->IsLost() == DDERR_SURFACELOST; },
        5000))
        << "the flip chain was not lost";
  }
  SetForegroundWindow(host_.Handle());
  ASSERT_TRUE(test_support::PumpUntil(
      [&] {
        display_.NewFrame();
        return display_.Device().BackSurface().Interface()->IsLost() == DD_OK;
      },
      5000));
  ExpectTextAsCanvas("full screen, restored");
  display_.Close();

  display_.SetFullScreen(false);
  Open();
  ExpectTextAsCanvas("windowed again");
}

// A display short of memory for stamps, or whose stamps cannot be read back: the text is written
// on the canvas all the same.
TEST_F(ClockDisplayText, TextWhoseStampCannotBeMadeIsWrittenOnTheCanvas) {
  for (const char* failing : {"CreateSurface", "Lock (stamp)"}) {
    Open();
    {
      const std::string prefix = failing;
      const test_support::InjectedResults no_memory(
          [prefix](std::string_view call, HRESULT result) -> HRESULT {
            return call.starts_with(prefix) ? DDERR_OUTOFMEMORY : result;
          });
      ExpectTextAsCanvas(failing);
    }
    display_.Close();
  }
}

}  // namespace
