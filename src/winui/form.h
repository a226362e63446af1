// A top-level window with event handlers: the base of the saver form and the setup dialog.
// Messages reach HandleMessage; an exception escaping it goes to the error display and the
// message gets its default processing.
#pragma once

#include <windows.h>

#include <string>

#include "winui/window_object.h"

namespace velmora::winui {

struct FormStyle {
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD ex_style = 0;
  int client_width = 640;
  int client_height = 480;
  std::string caption;  // UTF-8
  bool centred = false;
  // Made at its client size, maximised when first shown: until then it reports its design size.
  bool maximized = false;
  HBRUSH background = nullptr;  // nullptr: COLOR_BTNFACE
  bool hide_pointer = false;    // no pointer over the client area; otherwise the arrow
  // A window that stays above its owner, goes with it, and leaves no button on the task bar.
  HWND owner = nullptr;
};

class Form : public WindowObject {
 public:
  ~Form() override;
  // Runs FormCreate under the error display; called by the application once the form is built.
  void RunCreate();
  // Shows the window as its style asks (maximised, centred, ...).
  virtual void Show();
  // Closes the form as the user would: the window is destroyed; closing the main form ends
  // the application's loop.
  void Close();

  // Lets a form take keys before translation (Tab and Enter in a dialog). True: handled.
  virtual bool PreTranslateMessage(MSG& msg);

  void SetCaption(const std::string& caption_utf8);

 protected:
  Form() = default;
  // Makes the window; derived constructors call it first.
  void CreateFormWindow(const FormStyle& style);
  virtual void FormCreate() {}
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam);
  const FormStyle& Style() const { return style_; }

 private:
  void WindowDestroyed() override;
  FormStyle style_;
};

}  // namespace velmora::winui
