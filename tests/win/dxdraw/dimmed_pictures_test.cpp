// Pictures made dimmed on real DirectDraw surfaces: the surface's own pixels at 50 and 10 percent,
// windowed (the desktop's 32-bit format) and full screen (16 bits), and the darkest pixels kept
// clear of the colour key, so that a transparent blit still draws them.
#include <windows.h>

#include <ddraw.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bitmap/dimming.h"
#include "bitmap/image.h"
#include "dxdraw/dx_draw_win.h"
#include "dxdraw/surface_win.h"
#include "support/host_window_win.h"
#include "winui/display_window.h"

namespace {

using velmora::bitmap::Image;
using velmora::dxdraw::DisplayKind;
using velmora::dxdraw::TDirectDrawSurface;
using velmora::dxdraw::TDXDraw;

// The surface's pixels as its format stores them, row by row.
std::vector<uint32_t> RawPixels(TDirectDrawSurface& surface) {
  surface.ReleaseCanvas();
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  std::vector<uint32_t> pixels;
  if (FAILED(surface.Interface()->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr)))
    return pixels;
  const auto* bytes = static_cast<const uint8_t*>(desc.lpSurface);
  const uint32_t depth = desc.ddpfPixelFormat.dwRGBBitCount;
  const uint32_t used = desc.ddpfPixelFormat.dwRBitMask | desc.ddpfPixelFormat.dwGBitMask |
                        desc.ddpfPixelFormat.dwBBitMask;
  for (DWORD y = 0; y < desc.dwHeight; ++y) {
    const uint8_t* row = bytes + static_cast<size_t>(y) * desc.lPitch;
    for (DWORD x = 0; x < desc.dwWidth; ++x) {
      uint32_t value = 0;
      if (depth == 16) value = reinterpret_cast<const uint16_t*>(row)[x];
      if (depth == 32) value = reinterpret_cast<const uint32_t*>(row)[x];
      pixels.push_back(value & used);
    }
  }
  surface.Interface()->Unlock(nullptr);
  return pixels;
}

// The desktop's format holds every 8-bit value: the pixels are exactly the dimmed colours.
TEST(DimmedPictures, WindowedSurfaceHoldsTheDimmedColoursAndKeepsTheDarkestDrawn) {
  test_support::HostWindow host(320, 240, {.title = L"Display host"});
  velmora::winui::DisplayWindow window(host.Handle());
  TDXDraw display(window);
  display.Initialize(DisplayKind::Windowed);
  ASSERT_EQ(display.BackSurface().ColourFloor(), (velmora::bitmap::ChannelFloor{1, 1, 1}));
  const struct {
    uint32_t colour, at50, at10;
  } cases[] = {
      {0x000000, 0x000000, 0x000000}, {0x010101, 0x010101, 0x010101},
      {0xFFFFFF, 0x808080, 0x1A1A1A}, {0x00F000, 0x007800, 0x001800},
      {0x804020, 0x402010, 0x0D0603}, {0x030000, 0x020000, 0x010000},
  };
  Image image{static_cast<int32_t>(std::size(cases)), 1, {}};
  for (const auto& c : cases) image.pixels.push_back(c.colour);
  TDirectDrawSurface picture(display);
  TDirectDrawSurface& back = display.BackSurface();
  for (const int32_t percent : {100, 50, 10}) {
    picture.LoadSurfaceImage(image, percent);
    const std::vector<uint32_t> raw = RawPixels(picture);
    ASSERT_EQ(raw.size(), std::size(cases));
    // Drawn with the colour key over red: only black lets the red through.
    back.FillSurface(0xFF0000);
    back.BlitSurface({0, 0}, picture.PictureRect(), picture, true);
    const std::vector<uint32_t> drawn = RawPixels(back);
    for (size_t i = 0; i < std::size(cases); ++i) {
      const uint32_t want =
          percent == 100 ? cases[i].colour : (percent == 50 ? cases[i].at50 : cases[i].at10);
      EXPECT_EQ(raw[i], want) << std::hex << cases[i].colour << " at " << std::dec << percent;
      EXPECT_EQ(drawn[i], cases[i].colour == 0 ? 0xFF0000 : want)
          << std::hex << cases[i].colour << " drawn at " << std::dec << percent;
    }
  }
  display.Finalize();
}

constexpr uint32_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
  return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
}

// 16 bits full screen: GDI drops each channel's low bits (Wine's conversion, measured here too),
// so the dimmed darkest pixels must stay at 8, 4 and 8 to stay clear of the key.
TEST(DimmedPictures, FullScreenSixteenBitSurfaceKeepsEveryShownPixelClearOfTheKey) {
  test_support::HostWindow host(640, 480, {.title = L"Display host"});
  SetForegroundWindow(host.Handle());
  velmora::winui::DisplayWindow window(host.Handle());
  TDXDraw display(window);
  display.Initialize(DisplayKind::FullScreen);
  ASSERT_EQ(display.BackSurface().ColourFloor(), (velmora::bitmap::ChannelFloor{8, 4, 8}))
      << "a 5-6-5 format";
  const struct {
    uint32_t colour, at100, at50, at10;  // as the surface stores them
  } cases[] = {
      {0x000000, 0, 0, 0},
      {0x070307, 0, 0, 0},  // the key already at full brightness, as ever
      {0x080408, Rgb565(8, 4, 8), Rgb565(8, 4, 8), Rgb565(8, 4, 8)},
      {0x280000, Rgb565(40, 0, 0), Rgb565(20, 0, 0), Rgb565(8, 0, 0)},
      {0x000700, Rgb565(0, 7, 0), Rgb565(0, 4, 0), Rgb565(0, 4, 0)},
      {0xFFFFFF, 0xFFFF, Rgb565(128, 128, 128), Rgb565(26, 26, 26)},
      {0x00FF00, Rgb565(0, 255, 0), Rgb565(0, 128, 0), Rgb565(0, 26, 0)},
  };
  Image image{static_cast<int32_t>(std::size(cases)), 1, {}};
  for (const auto& c : cases) image.pixels.push_back(c.colour);
  TDirectDrawSurface picture(display);
  for (const int32_t percent : {100, 50, 10}) {
    picture.LoadSurfaceImage(image, percent);
    const std::vector<uint32_t> raw = RawPixels(picture);
    ASSERT_EQ(raw.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
      const uint32_t want =
          percent == 100 ? cases[i].at100 : (percent == 50 ? cases[i].at50 : cases[i].at10);
      EXPECT_EQ(raw[i], want) << std::hex << cases[i].colour << " at " << std::dec << percent;
    }
  }
  display.Finalize();
}

}  // namespace
