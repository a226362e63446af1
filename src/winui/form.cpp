// Top-level form windows: one window class, messages routed to the form object.
#include "winui/form.h"

#include "winui/application.h"
#include "base/unicode.h"
#include "winui/win32_error.h"
#include "winui/window_class.h"

namespace velmora::winui {
namespace {

constexpr wchar_t kFormClassName[] = L"VelmoraForm";

}  // namespace

Form::~Form() {
  DestroyBoundWindow();
  Application::Instance().FormGone(this);
}

void Form::CreateFormWindow(const FormStyle& style) {
  style_ = style;
  RegisterWindowClassOnce(kFormClassName, &WindowObject::WindowProc,
                          LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)), nullptr);
  RECT frame = {0, 0, style.client_width, style.client_height};
  AdjustWindowRectEx(&frame, style.style, FALSE, style.ex_style);
  const std::wstring caption = velmora::Widen(style.caption);
  if (!CreateWindowExW(style.ex_style, kFormClassName, caption.c_str(), style.style, CW_USEDEFAULT,
                       CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                       style.owner, nullptr, GetModuleHandleW(nullptr),
                       static_cast<WindowObject*>(this)))
    ThrowLastError("CreateWindowExW");
  Application::Instance().FormCreated(this);
}

void Form::RunCreate() {
  Application::Instance().Guarded([this] { FormCreate(); });
}

void Form::Show() {
  if (!Handle()) return;
  if (style_.centred) {
    RECT window;
    GetWindowRect(Handle(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(Handle(), style_.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(Handle());
}

void Form::Close() {
  if (Handle()) DestroyWindow(Handle());
}

bool Form::PreTranslateMessage(MSG&) {
  return false;
}

void Form::SetCaption(const std::string& caption_utf8) {
  style_.caption = caption_utf8;
  if (Handle()) SetWindowTextW(Handle(), velmora::Widen(caption_utf8).c_str());
}

LRESULT Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefaultHandling(message, wparam, lparam);
}

LRESULT Form::DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    // The class has no brush of its own: each form paints its own background colour.
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(reinterpret_cast<HDC>(wparam), &client,
             style_.background ? style_.background : GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  if (message == WM_SETCURSOR && style_.hide_pointer && HidePointerOverClient(lparam)) return TRUE;
  return DefWindowProcW(Handle(), message, wparam, lparam);
}

void Form::WindowDestroyed() {
  Application::Instance().FormWindowDestroyed(this);
}

}  // namespace velmora::winui
