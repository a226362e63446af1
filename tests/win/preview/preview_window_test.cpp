// The preview hosted in this process, on real GDI: a host window of the usual preview size,
// the child that covers it, the clock's pixels for the time of day, and the two ways it ends.
#include "preview/preview_window_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "preview/preview_face.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "support/window_pixels_win.h"
#include "winui/thread.h"

namespace {

using test_support::Pixels;
using velmora::Point;
using velmora::TimeOfDay;

constexpr char kPreviewClass[] = "Zarvic2ScreenSaverPreview";

// A top-level window standing in for the display settings page's preview window.
using HostWindow = test_support::PreviewHostWindow;

// Runs the preview on `host` until it ends; `act` runs once, `after_ms` into the loop, from
// a timer served by the preview's own loop. A second timer ends a preview that hangs.
void RunPreviewWith(HWND host, UINT after_ms, void (*act)(HWND host)) {
  static void (*pending)(HWND) = nullptr;
  pending = act;
  SetTimer(host, 1, after_ms, [](HWND window, UINT, UINT_PTR id, DWORD) {
    KillTimer(window, id);
    pending(window);
  });
  SetTimer(host, 2, 10000, [](HWND window, UINT, UINT_PTR id, DWORD) {
    KillTimer(window, id);
    ADD_FAILURE() << "the preview did not end";
    DestroyWindow(window);
  });
  velmora::preview::RunPreviewOn(host);
  if (IsWindow(host)) {
    KillTimer(host, 1);
    KillTimer(host, 2);
  }
}

// Lets the worker of the ended preview see its stop and free itself.
void WaitForWorkersToEnd(int live_before) {
  EXPECT_TRUE(test_support::PumpUntil(
      [&] { return velmora::winui::Thread::LiveCount() == live_before; }, 3000));
}

double DistanceToSegment(Point a, Point b, int x, int y) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((x - a.x) * dx + (y - a.y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

// Empty when the pixels are the clock for `time`; otherwise what is wrong.
std::string FaceMismatch(const Pixels& pixels, const TimeOfDay& time) {
  const int width = pixels.width, height = pixels.height;
  const auto ends = velmora::preview::HandEndsAt(time, width, height);
  const struct {
    COLORREF colour;
    Point end;
    const char* name;
  } hands[] = {{RGB(255, 0, 0), ends.hour, "hour"},
               {RGB(255, 255, 0), ends.minute, "minute"},
               {RGB(0, 128, 0), ends.second, "second"}};
  int green_count = 0;
  double green_reach = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF colour = pixels.At(x, y);
      const std::string where = " at " + std::to_string(x) + "," + std::to_string(y);
      if (colour == RGB(0, 0, 0)) continue;
      if (colour == RGB(255, 255, 255)) {
        bool is_dot = false;
        for (int i = 1; i <= 12; ++i)
          is_dot |= velmora::preview::HourDot(i, width, height) == Point{x, y};
        if (!is_dot) return "white pixel off the dots" + where;
        continue;
      }
      bool on_hand = false;
      for (const auto& hand : hands) {
        if (colour != hand.colour) continue;
        if (DistanceToSegment(ends.centre, hand.end, x, y) > 1.0) {
          return std::string(hand.name) + " colour off its hand" + where;
        }
        on_hand = true;
      }
      if (!on_hand) return "unexpected colour " + std::to_string(colour) + where;
      if (colour == RGB(0, 128, 0)) {
        ++green_count;
        green_reach = std::max(green_reach, std::hypot(x - ends.centre.x, y - ends.centre.y));
      }
    }
  }
  for (int i = 1; i <= 12; ++i) {
    const Point dot = velmora::preview::HourDot(i, width, height);
    if (pixels.At(dot.x, dot.y) != RGB(255, 255, 255)) {
      return "dot " + std::to_string(i) + " is not white";
    }
  }
  // The second hand lies on top: all of it shows, up to but not including its end.
  const int steps =
      std::max(std::abs(ends.second.x - ends.centre.x), std::abs(ends.second.y - ends.centre.y));
  if (green_count != steps) {
    return "second hand has " + std::to_string(green_count) + " pixels, not " +
           std::to_string(steps);
  }
  const double length = std::hypot(ends.second.x - ends.centre.x, ends.second.y - ends.centre.y);
  if (steps > 0 && green_reach < length - 1.5) return "second hand too short";
  return "";
}

TimeOfDay ShiftedBy(TimeOfDay time, int by_seconds) {
  const int seconds =
      ((time.hour * 3600 + time.minute * 60 + time.second + by_seconds) % 86400 + 86400) % 86400;
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

struct Observed {
  HWND child = nullptr;
  std::string class_name;
  std::string caption;
  LONG_PTR style = 0;
  RECT child_rect = {};
  RECT host_rect = {};
  Pixels pixels;
  Pixels pixels_after_paint;
  TimeOfDay time;
};
Observed observed;

// Pixels are accepted from the frame of the time they were taken or of the second before.
void ExpectClockFace(const Pixels& pixels, const TimeOfDay& time) {
  ASSERT_EQ(pixels.width, 152);
  ASSERT_EQ(pixels.height, 112);
  const std::string now = FaceMismatch(pixels, time);
  const std::string before = FaceMismatch(pixels, ShiftedBy(time, -1));
  EXPECT_TRUE(now.empty() || before.empty())
      << "at " << time.hour << ":" << time.minute << ":" << time.second << ": " << now
      << "; a second before: " << before;
}

TEST(PreviewWindow, CoversTheHostAndDrawsTheClockForTheTime) {
  const int live_before = velmora::winui::Thread::LiveCount();
  HostWindow host(152, 112);
  ASSERT_NE(host.Handle(), nullptr);
  observed = {};
  // Two and a half frames in; the host going away ends the preview, as on the settings page.
  RunPreviewWith(host.Handle(), 1250, [](HWND host_window) {
    HWND child = test_support::PreviewChildOf(host_window);
    observed.child = child;
    char text[64] = {};
    GetClassNameA(child, text, sizeof text);
    observed.class_name = text;
    GetWindowTextA(child, text, sizeof text);
    observed.caption = text;
    observed.style = GetWindowLongPtrA(child, GWL_STYLE);
    GetWindowRect(child, &observed.child_rect);
    GetWindowRect(host_window, &observed.host_rect);
    observed.pixels = test_support::CaptureClientArea(child);
    SYSTEMTIME now;
    GetLocalTime(&now);
    observed.time = {now.wHour, now.wMinute, now.wSecond};
    test_support::SaveBitmap("preview_in_process",
                             test_support::CaptureScreenRect(observed.host_rect));
    DestroyWindow(host_window);
  });
  WaitForWorkersToEnd(live_before);

  ASSERT_NE(observed.child, nullptr);
  EXPECT_FALSE(IsWindow(observed.child));
  EXPECT_EQ(observed.class_name, kPreviewClass);
  EXPECT_EQ(observed.caption, "Tolvane");
  const LONG_PTR wanted = WS_CHILD | WS_VISIBLE | WS_DISABLED;
  EXPECT_EQ(observed.style & wanted, wanted);
  EXPECT_EQ(observed.child_rect.left, observed.host_rect.left);
  EXPECT_EQ(observed.child_rect.top, observed.host_rect.top);
  EXPECT_EQ(observed.child_rect.right - observed.child_rect.left, 152);
  EXPECT_EQ(observed.child_rect.bottom - observed.child_rect.top, 112);

  ExpectClockFace(observed.pixels, observed.time);
  // and the check can tell one time from another
  EXPECT_FALSE(FaceMismatch(observed.pixels, ShiftedBy(observed.time, 20 * 60 + 15)).empty());
}

TEST(PreviewWindow, DamageIsNotRepaintedAtOnceButByTheNextTimedDraw) {
  const int live_before = velmora::winui::Thread::LiveCount();
  HostWindow host(152, 112);
  observed = {};
  RunPreviewWith(host.Handle(), 700, [](HWND host_window) {
    HWND child = test_support::PreviewChildOf(host_window);
    observed.child = child;
    // Something covered the preview and went away: its pixels are spoilt and it is invalid.
    HDC dc = GetDC(child);
    const RECT all = {0, 0, 152, 112};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    ReleaseDC(child, dc);
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);  // the paint request is handled here, before anything else can run
    observed.pixels_after_paint = test_support::CaptureClientArea(child);
    SetTimer(host_window, 3, 700, [](HWND window, UINT, UINT_PTR id, DWORD) {
      KillTimer(window, id);
      observed.pixels = test_support::CaptureClientArea(observed.child);
      SYSTEMTIME now;
      GetLocalTime(&now);
      observed.time = {now.wHour, now.wMinute, now.wSecond};
      DestroyWindow(window);
    });
  });
  WaitForWorkersToEnd(live_before);
  ASSERT_NE(observed.child, nullptr);
  const Pixels& spoilt = observed.pixels_after_paint;
  ASSERT_EQ(spoilt.colours.size(), 152u * 112u);
  EXPECT_EQ(std::count(spoilt.colours.begin(), spoilt.colours.end(), spoilt.At(0, 0)), 152 * 112);
  EXPECT_NE(spoilt.At(0, 0), RGB(0, 0, 0));
  ExpectClockFace(observed.pixels, observed.time);
}

// Far larger than any bitmap the system makes, so that the screen snapshot cannot be taken: the
// clock is drawn all the same, and its black face fills what the screen shows of the host.
TEST(PreviewWindow, AHostTooLargeForTheSnapshotStillGetsItsClock) {
  const int live_before = velmora::winui::Thread::LiveCount();
  HostWindow host(40000, 40000);
  observed = {};
  RunPreviewWith(host.Handle(), 700, [](HWND host_window) {
    observed.child = test_support::PreviewChildOf(host_window);
    GetWindowRect(observed.child, &observed.child_rect);
    const RECT corner = {observed.child_rect.left, observed.child_rect.top,
                         observed.child_rect.left + 200, observed.child_rect.top + 200};
    observed.pixels = test_support::CaptureScreenRect(corner);
    DestroyWindow(host_window);
  });
  WaitForWorkersToEnd(live_before);
  ASSERT_NE(observed.child, nullptr);
  EXPECT_EQ(observed.child_rect.right - observed.child_rect.left, 40000);
  const Pixels& corner = observed.pixels;
  ASSERT_EQ(corner.colours.size(), 200u * 200u);
  EXPECT_EQ(std::count(corner.colours.begin(), corner.colours.end(), RGB(0, 0, 0)), 200 * 200);
}

TEST(PreviewWindow, ClosingTheChildEndsThePreviewAndLeavesTheHost) {
  const int live_before = velmora::winui::Thread::LiveCount();
  HostWindow host(152, 112);
  observed = {};
  RunPreviewWith(host.Handle(), 300, [](HWND host_window) {
    observed.child = test_support::PreviewChildOf(host_window);
    PostMessageA(observed.child, WM_CLOSE, 0, 0);
  });
  WaitForWorkersToEnd(live_before);
  ASSERT_NE(observed.child, nullptr);
  EXPECT_FALSE(IsWindow(observed.child));
  EXPECT_TRUE(IsWindow(host.Handle()));
}

}  // namespace
