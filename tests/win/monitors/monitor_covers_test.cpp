// The covers over the monitors the clock does not take, given layouts through a monitor list of
// the test's own: their windows, places and z-order, how they follow changes, what they do with
// input, and that nothing of them is left.
#include "monitors/monitor_covers_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "monitors/cover_layout.h"
#include "support/host_window_win.h"
#include "support/message_pump_win.h"
#include "support/monitor_areas.h"

namespace {

using velmora::Point;
using velmora::Rect;
using velmora::RectAt;
using velmora::monitors::MonitorArea;

// Stands in for the system's monitor list, so a test can lay out monitors the machine does not
// have. The covers are given a reference to it and their Update takes no list, so a layout has to
// be stored here before Update is called.
class FakeMonitorList : public velmora::monitors::MonitorList {
 public:
  std::optional<std::vector<velmora::monitors::MonitorArea>> Monitors() const override {
    return monitors;
  }
  // Without a value, the list cannot be had at all; an empty vector is an answer, that of no
  // monitors. The covers treat the two differently: the first leaves existing covers alone.
  std::optional<std::vector<velmora::monitors::MonitorArea>> monitors;
};

using test_support::Other;
using test_support::Primary;
using test_support::WindowArea;

// Keeps the order of `windows`, so comparing the result with a list of areas also checks the
// order.
std::vector<Rect> Areas(const std::vector<HWND>& windows) {
  std::vector<Rect> areas;
  for (HWND window : windows) areas.push_back(WindowArea(window));
  return areas;
}

// True when `window` lies below `above` in the z-order.
bool Below(HWND window, HWND above) {
  // The walk starts at the window just under `above` and goes down until GetWindow gives null at
  // the bottom, so a window never counts as below itself.
  for (HWND next = GetWindow(above, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
    if (next == window) return true;
  }
  return false;
}

// Counts top-level windows, the covers and the clock alike, so tests compare a count from before
// with one from after. The callback captures nothing, as a Windows callback must be a plain
// function; the count reaches it through the LPARAM.
size_t VisibleWindowsOfThisThread() {
  size_t count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        if (IsWindowVisible(window)) ++*reinterpret_cast<size_t*>(data);
        // FALSE here would end the enumeration at the first window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// The clock's window as the covers meet it: topmost, white, on the primary at the origin.
class MonitorCoversTest : public ::testing::Test {
 protected:
  // The clock and the list are declared before the covers, so they are built first and destroyed
  // last. Handlers() runs before the members that record input are built, which works because its
  // lambdas only keep `this` and touch those members when input arrives.
  MonitorCoversTest()
      : clock_(400, 300,
               {.topmost = true,
                .background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                .title = L"Clock"}),
        covers_(list_, Handlers()) {
    // Puts the clock in front first, so that a test can tell whether showing covers took the
    // foreground from it.
    SetForegroundWindow(clock_.Handle());
  }

  velmora::monitors::CoverInputHandlers Handlers() {
    velmora::monitors::CoverInputHandlers handlers;
    handlers.OnKeyPress = [this](char32_t key) { keys_.push_back(key); };
    handlers.OnMouseDown = [this] {
      ++presses_;
      // Clears the covers from inside a cover's own message, so the window being clicked is
      // destroyed while its message is still being handled.
      if (close_on_press_) covers_.Clear();
    };
    handlers.OnMouseMove = [this](Point origin, Point client) {
      moves_.push_back({origin, client});
    };
    return handlers;
  }

  // Passes on the covers' answer: true when covers stand afterwards or stood before, so removing
  // the last one still gives true, and false when there were none and none were made.
  bool Update(std::optional<std::vector<velmora::monitors::MonitorArea>> monitors) {
    list_.monitors = std::move(monitors);
    return covers_.Update(clock_.Handle());
  }

  // One reported pointer move: the cover's top left corner on the screen, and the pointer within
  // that cover. Their sum is the place on the screen: (-800, 100) and (799, 5) give (-1, 105).
  struct Move {
    Point origin;
    Point client;
  };
  test_support::HostWindow clock_;
  FakeMonitorList list_;
  velmora::monitors::MonitorCovers covers_;
  std::vector<char32_t> keys_;
  int presses_ = 0;
  bool close_on_press_ = false;
  std::vector<Move> moves_;
};

TEST_F(MonitorCoversTest, CoverEveryOtherMonitorExactlyBelowTheClock) {
  struct Case {
    std::string name;
    std::vector<velmora::monitors::MonitorArea> monitors;
  };
  const std::vector<Case> cases = {
      {"side by side", {Primary(0, 0, 400, 300), Other(400, 0, 1280, 1024)}},
      {"stacked", {Primary(0, 0, 400, 300), Other(0, 300, 400, 300)}},
      {"left of the primary, lower down", {Primary(0, 0, 400, 300), Other(-800, 100, 800, 600)}},
      {"three, the primary listed last",
       {Other(-1280, -200, 1280, 1024), Other(400, 0, 1080, 1920), Primary(0, 0, 400, 300)}},
      {"larger than the primary, over it", {Primary(0, 0, 400, 300), Other(0, 0, 1024, 768)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = VisibleWindowsOfThisThread();
    EXPECT_TRUE(Update(c.monitors));
    const std::vector<HWND> windows = covers_.Windows();
    // The expected places come from the layout function itself, so this checks that the windows
    // follow it, not that its layout is right.
    EXPECT_EQ(Areas(windows), velmora::monitors::CoverAreas(c.monitors));
    // Exactly one visible window more for each cover: no helper window may show beside them.
    EXPECT_EQ(VisibleWindowsOfThisThread(), before + windows.size());
    for (HWND window : windows) {
      const LONG style = GetWindowLongW(window, GWL_STYLE);
      const LONG ex_style = GetWindowLongW(window, GWL_EXSTYLE);
      EXPECT_TRUE(IsWindowVisible(window));
      EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD), 0);
      EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
      EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0) << "no taskbar entry";
      EXPECT_NE(ex_style & WS_EX_NOACTIVATE, 0);
      EXPECT_TRUE(Below(window, clock_.Handle()));
    }
    EXPECT_EQ(GetForegroundWindow(), clock_.Handle());
    // Without this, the next case would count these covers in `before` and would start from
    // existing windows instead of none.
    covers_.Clear();
  }
}

TEST_F(MonitorCoversTest, OneMonitorGetsNoWindow) {
  const size_t before = VisibleWindowsOfThisThread();
  // In turn: a lone monitor, a second one showing the same area as the primary, a second one
  // without any size, and no monitors at all. No covers stood before any of them, so each update
  // answers false.
  for (const auto& monitors : std::vector<std::vector<velmora::monitors::MonitorArea>>{
           {Primary(0, 0, 1024, 768)},
           {Primary(0, 0, 1024, 768), Other(0, 0, 1024, 768)},
           {Primary(0, 0, 1024, 768), Other(1024, 0, 0, 0)},
           {}}) {
    EXPECT_FALSE(Update(monitors));
    EXPECT_TRUE(covers_.Windows().empty());
  }
  EXPECT_EQ(VisibleWindowsOfThisThread(), before);
}

TEST_F(MonitorCoversTest, FollowMonitorsAddedMovedAndRemoved) {
  const auto primary = Primary(0, 0, 400, 300);
  ASSERT_TRUE(Update({{primary, Other(400, 0, 800, 600)}}));
  const std::vector<HWND> first = covers_.Windows();
  ASSERT_EQ(first.size(), 1u);

  // Added on the left: the cover on the right stays the same window.
  ASSERT_TRUE(Update({{primary, Other(400, 0, 800, 600), Other(-640, 0, 640, 480)}}));
  std::vector<HWND> now = covers_.Windows();
  ASSERT_EQ(now.size(), 2u);
  // Looks the handle up anywhere in the list, as the new cover on the left may come before it.
  EXPECT_NE(std::find(now.begin(), now.end(), first[0]), now.end());
  EXPECT_EQ(WindowArea(first[0]), RectAt(400, 0, 800, 600));

  // The right one moved below the primary, the left one unplugged.
  ASSERT_TRUE(Update({{primary, Other(0, 300, 800, 600)}}));
  now = covers_.Windows();
  EXPECT_EQ(Areas(now), (std::vector<Rect>{RectAt(0, 300, 800, 600)}));

  // Back to the clock's monitor alone: true, as there were covers, and none is left.
  const std::vector<HWND> last = covers_.Windows();
  EXPECT_TRUE(Update({{primary}}));
  EXPECT_TRUE(covers_.Windows().empty());
  for (HWND window : last) EXPECT_FALSE(IsWindow(window));
  // The same layout again, but now with no cover to remove, so the answer turns to false.
  EXPECT_FALSE(Update({{primary}}));
}

TEST_F(MonitorCoversTest, ListTheSystemCannotGiveChangesNothing) {
  EXPECT_FALSE(Update(std::nullopt));
  EXPECT_TRUE(covers_.Windows().empty());
  ASSERT_TRUE(Update({{Primary(0, 0, 400, 300), Other(400, 0, 800, 600)}}));
  const std::vector<HWND> windows = covers_.Windows();
  // True because the cover from before still stands; the handles and the area checked next show
  // that it was neither remade nor moved.
  EXPECT_TRUE(Update(std::nullopt));
  EXPECT_EQ(covers_.Windows(), windows);
  EXPECT_EQ(Areas(windows), (std::vector<Rect>{RectAt(400, 0, 800, 600)}));
}

TEST_F(MonitorCoversTest, HundredsOfMonitorsGetTheLimitAndAllGo) {
  std::vector<velmora::monitors::MonitorArea> monitors = {Primary(0, 0, 400, 300)};
  // A row of 300 monitors side by side, from x = 400 to x = 120000. None overlaps another or the
  // primary, so without the limit each would need a cover of its own.
  for (int32_t i = 1; i <= 300; ++i) monitors.push_back(Other(400 * i, 0, 400, 300));
  ASSERT_TRUE(Update(monitors));
  const std::vector<HWND> windows = covers_.Windows();
  EXPECT_EQ(windows.size(), velmora::monitors::kMaxCovers);
  covers_.Clear();
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window));
}

TEST_F(MonitorCoversTest, PaintBlackOverTheirMonitorWhileTheClockStaysOnTop) {
  // A lit desktop under everything; the clock white at (0, 0) to (400, 300).
  test_support::HostWindow desktop(
      1024, 768, {.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))});
  // At the bottom of the z-order it shows only where neither a cover nor the clock lies, which
  // gives uncovered pixels a known grey.
  SetWindowPos(desktop.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_TRUE(Update({{Primary(0, 0, 400, 300), Other(0, 0, 600, 450), Other(600, 0, 300, 200)}}));
  // The windows paint when their messages are handled, so the pixels are read only after pumping.
  test_support::PumpFor(500);
  // The whole screen's context, not a window's, so each pixel shows whichever window is on top
  // there.
  HDC screen = GetDC(nullptr);
  struct Probe {
    int x, y;
    COLORREF colour;
  };
  // The covers span (0, 0) to (600, 450) and (600, 0) to (900, 200), right and bottom edges
  // excluded. So (599, 449) and (899, 199) are their last black pixels, while (600, 450), (900,
  // 100) and (700, 200) lie just outside and stay grey.
  const std::vector<Probe> probes = {
      {200, 150, RGB(255, 255, 255)},  // the clock, above the cover around it
      {450, 100, RGB(0, 0, 0)},       {5, 440, RGB(0, 0, 0)},
      {599, 449, RGB(0, 0, 0)},       {700, 100, RGB(0, 0, 0)},
      {899, 199, RGB(0, 0, 0)},       {600, 450, RGB(192, 192, 192)},
      {900, 100, RGB(192, 192, 192)}, {700, 200, RGB(192, 192, 192)},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(GetPixel(screen, probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
  }
  ReleaseDC(nullptr, screen);
}

TEST_F(MonitorCoversTest, InputGoesToTheSaversHandlers) {
  ASSERT_TRUE(Update({{Primary(0, 0, 400, 300), Other(-800, 100, 800, 600)}}));
  HWND cover = covers_.Windows().at(0);

  // SendMessageW runs the window's procedure before it returns, so the handlers' records can be
  // checked at once, without pumping.
  SendMessageW(cover, WM_CHAR, L'f', 0);
  SendMessageW(cover, WM_CHAR, L'x', 0);
  EXPECT_EQ(keys_, (std::vector<char32_t>{U'f', U'x'}));

  // The double click is among them because a window that takes double clicks gets it in place of
  // the second press; it has to count as a press too.
  for (UINT press :
       {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_XBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    SendMessageW(cover, press, 0, MAKELPARAM(10, 10));
  }
  EXPECT_EQ(presses_, 5);

  // Moves come with the cover's place on the screen.
  SendMessageW(cover, WM_MOUSEMOVE, 0, MAKELPARAM(799, 5));
  ASSERT_EQ(moves_.size(), 1u);
  EXPECT_EQ(moves_[0].origin, (Point{-800, 100}));
  EXPECT_EQ(moves_[0].client, (Point{799, 5}));

  // A click does not take the activation from the clock; the pointer is hidden.
  EXPECT_EQ(SendMessageW(cover, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(cover),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  // TRUE ends the handling of the message, so no default cursor is set afterwards and the pointer
  // stays hidden.
  EXPECT_EQ(SendMessageW(cover, WM_SETCURSOR, reinterpret_cast<WPARAM>(cover),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_EQ(GetCursor(), nullptr);
}

TEST_F(MonitorCoversTest, AClickThatClosesTheSaverTakesTheCoversWithIt) {
  ASSERT_TRUE(
      Update({{Primary(0, 0, 400, 300), Other(400, 0, 800, 600), Other(-640, 0, 640, 480)}}));
  // Copied before the click, as the covers' list is empty once the handler has cleared it.
  const std::vector<HWND> windows = covers_.Windows();
  close_on_press_ = true;
  // The clicked cover is destroyed during this call, together with the one that was not clicked.
  // The covers' code must therefore get back out of the handler without needing the window again.
  SendMessageW(windows[0], WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(presses_, 1);
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(covers_.Windows().empty());
  // Made anew on the next update.
  EXPECT_TRUE(Update({{Primary(0, 0, 400, 300), Other(400, 0, 800, 600)}}));
  EXPECT_EQ(covers_.Windows().size(), 1u);
}

}  // namespace
