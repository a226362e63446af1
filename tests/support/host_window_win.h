// A plain top-level window of the test program: the stand-in for a screen-saver host's preview
// window, a window for the display to draw in, or a cover over the screen.
#pragma once

#include <windows.h>

#include <string>

#include "base/geometry.h"

namespace test_support {

struct HostWindowOptions {
  int left = 0;
  int top = 0;
  bool topmost = false;
  HBRUSH background = nullptr;  // nullptr: the window paints no background
  DWORD extra_style = 0;        // besides WS_POPUP | WS_VISIBLE
  const wchar_t* title = L"";
};

class HostWindow {
 public:
  HostWindow(int width, int height, const HostWindowOptions& options = {});
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND Handle() const { return handle_; }
  // The handle as a screen-saver host writes it on a command line: 32 bits, in decimal, or as
  // "$" and eight hexadecimal digits.
  std::wstring Decimal() const;
  std::wstring Hexadecimal() const;
  void Destroy();

 private:
  HWND handle_ = nullptr;
};

// The display settings page's preview window, as tests play it: grey, on top, at (100, 100).
class PreviewHostWindow : public HostWindow {
 public:
  PreviewHostWindow(int width, int height);
};

// Where `window` lies on the screen.
velmora::Rect WindowArea(HWND window);

// The preview's child window inside `host`, if there is one.
HWND PreviewChildOf(HWND host);
// The same once it is shown, which it is only as its creation completes; nullptr before.
HWND ShownPreviewChildOf(HWND host);

// A visible, topmost window of this process that takes the foreground while it lives, as
// another program would; the window it took it from gets it back when it goes.
class ForegroundThief {
 public:
  ForegroundThief();
  ~ForegroundThief();
  ForegroundThief(const ForegroundThief&) = delete;
  ForegroundThief& operator=(const ForegroundThief&) = delete;
  HWND Handle() const { return window_.Handle(); }
  // Ends the theft now: the window goes, and `owner` (if given) is restored and brought back.
  void GiveBack(HWND owner);

 private:
  HostWindow window_;
};

// A window of another thread that takes the foreground while it lives, serving its own
// messages: this application loses its activation as it would to another program, and with it
// a full-screen display its exclusive mode.
class OtherThreadForegroundThief {
 public:
  OtherThreadForegroundThief();
  // Waits for the window's thread to end, serving this thread's messages meanwhile.
  ~OtherThreadForegroundThief();
  OtherThreadForegroundThief(const OtherThreadForegroundThief&) = delete;
  OtherThreadForegroundThief& operator=(const OtherThreadForegroundThief&) = delete;

 private:
  static DWORD WINAPI Run(void* stop);
  HANDLE stop_ = nullptr;
  HANDLE thread_ = nullptr;
};

}  // namespace test_support
