// The screen-saver host's side of the preview, played by the test: a window of the usual
// preview size whose handle goes on Velmora's command line, and a wait that keeps serving
// the window's messages, as the host's own thread would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace preview_e2e {

class HostWindow {
 public:
  HostWindow(int width, int height);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND Handle() const { return handle_; }
  // The handle as the host writes it on the command line: 32 bits, in decimal.
  std::wstring Decimal() const;
  std::wstring Hexadecimal() const;  // "$" and eight digits
  void Destroy();

 private:
  HWND handle_ = nullptr;
};

// Serves this thread's messages until `condition` holds; false when `timeout_ms` ran out.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeout_ms);

// The preview's child window inside `host`, if there is one.
HWND PreviewChildOf(HWND host);

}  // namespace preview_e2e
