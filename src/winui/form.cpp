// Top-level form windows: one window class, messages routed to the form object.
#include "winui/form.h"

#include "winui/application.h"
#include "winui/text.h"
#include "winui/win32_error.h"
#include "winui/window_class.h"

namespace winui {
namespace {

constexpr wchar_t kFormClassName[] = L"VelmoraForm";

}  // namespace

Form::~Form() {
  if (hwnd_) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

void Form::CreateFormWindow(const FormStyle& style) {
  style_ = style;
  RegisterWindowClassOnce(kFormClassName, &Form::WindowProc,
                          LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)), nullptr);
  RECT frame = {0, 0, style.client_width, style.client_height};
  AdjustWindowRectEx(&frame, style.style, FALSE, style.ex_style);
  const std::wstring caption = Widen(style.caption);
  hwnd_ =
      CreateWindowExW(style.ex_style, kFormClassName, caption.c_str(), style.style, CW_USEDEFAULT,
                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                      nullptr, GetModuleHandleW(nullptr), this);
  if (!hwnd_) ThrowLastError("CreateWindowExW");
  Application::Instance().FormCreated(this);
}

void Form::RunCreate() {
  Application::Instance().Guarded([this] { FormCreate(); });
}

void Form::Show() {
  if (!hwnd_) return;
  if (style_.centred) {
    RECT window;
    GetWindowRect(hwnd_, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(hwnd_, (style_.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
}

void Form::Close() {
  if (hwnd_) DestroyWindow(hwnd_);
}

bool Form::Visible() const {
  return hwnd_ && IsWindowVisible(hwnd_);
}

bool Form::PreTranslateMessage(MSG&) {
  return false;
}

void Form::SetCaption(const std::string& caption_utf8) {
  style_.caption = caption_utf8;
  if (hwnd_) SetWindowTextW(hwnd_, Widen(caption_utf8).c_str());
}

LRESULT Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefaultHandling(message, wparam, lparam);
}

LRESULT Form::DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    // The class has no brush of its own: each form paints its own background colour.
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(reinterpret_cast<HDC>(wparam), &client,
             style_.background ? style_.background : GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* form = static_cast<Form*>(create->lpCreateParams);
    form->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!form) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    form->hwnd_ = nullptr;
    Application::Instance().FormDestroyed(form);
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  LRESULT result = 0;
  bool handled = false;
  try {
    result = form->HandleMessage(message, wparam, lparam);
    handled = true;
  } catch (const std::exception& error) {
    Application::Instance().ShowException(error);
  }
  return handled ? result : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace winui
