// The application object over a plain Win32 message loop.
#include "winui/application.h"

#include <algorithm>

#include "base/error_text.h"
#include "base/unicode.h"
#include "winui/form.h"

namespace velmora::winui {

Application& Application::Instance() {
  static Application application;
  return application;
}

void Application::Initialize() {
  terminated_ = false;
}

void Application::SetTitle(std::string title_utf8) {
  title_ = std::move(title_utf8);
}

void Application::AdoptForm(std::unique_ptr<Form> form) {
  Form* raw = form.get();
  owned_forms_.push_back(std::move(form));
  if (!main_form_) main_form_ = raw;
  raw->RunCreate();
}

void Application::FormCreated(Form* form) {
  live_forms_.push_back(form);
}

void Application::FormWindowDestroyed(Form* form) {
  std::erase(live_forms_, form);
  if (form == main_form_) Terminate();
}

void Application::FormGone(Form* form) {
  std::erase(live_forms_, form);
  if (form == main_form_) main_form_ = nullptr;
}

void Application::Shutdown() {
  // One at a time, the last made first, each destroyed while it is still listed.
  while (!owned_forms_.empty()) {
    owned_forms_.back().reset();
    owned_forms_.pop_back();
  }
  main_form_ = nullptr;
  message_wait_ = nullptr;
  loop_wait_ = nullptr;
  active_.reset();
  terminated_ = false;
}

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  PostQuitMessage(0);
}

int Application::AddIdleHandler(IdleHandler handler) {
  const int id = next_idle_id_++;
  idle_handlers_.push_back({id, std::move(handler)});
  return id;
}

void Application::RemoveIdleHandler(int id) {
  std::erase_if(idle_handlers_, [id](const IdleEntry& entry) { return entry.id == id; });
}

bool Application::RunIdleHandlers() {
  bool again = false;
  // A handler may remove handlers (a form closing inside a frame): work on a copy.
  const auto handlers = idle_handlers_;
  for (const auto& entry : handlers) {
    bool wants_more = false;
    Guarded([&] { wants_more = entry.handler(); });
    again = again || wants_more;
  }
  return again;
}

bool Application::Active() const {
  if (active_) return *active_;
  DWORD process = 0;
  HWND foreground = GetForegroundWindow();
  if (foreground) GetWindowThreadProcessId(foreground, &process);
  // No foreground window: asked again next time, as no program's activation need say so.
  if (!foreground) return false;
  active_ = process == GetCurrentProcessId();
  return *active_;
}

bool Application::PreTranslate(MSG& msg) {
  if (!msg.hwnd) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  for (Form* form : live_forms_) {
    if (form->Handle() == root) return form->PreTranslateMessage(msg);
  }
  return false;
}

void Application::Run() {
  if (main_form_ && !terminated_) main_form_->Show();
  MSG msg;
  // Whether a message may be waiting: each look for one costs a call to the system.
  bool look = true;
  for (;;) {
    bool took = false;
    while (look && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return;
      if (!PreTranslate(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      took = true;
      // The loop's wait returns at once for a message still queued: no second look for one.
      if (loop_wait_ && !terminated_) break;
    }
    look = true;
    if (RunIdleHandlers()) continue;
    if (loop_wait_) {
      // A copy: the wait's frame may end the wait (the frame timer stopped inside it).
      const LoopWait wait = loop_wait_;
      if (const std::optional<bool> message = wait()) {
        look = *message || terminated_;
        continue;
      }
    }
    // A look cut short may have left messages that WaitMessage would not wait for.
    if (took) continue;
    if (message_wait_) {
      message_wait_();
    } else {
      WaitMessage();
    }
  }
}

void Application::ShowException(const std::exception& error) {
  ShowErrorMessage(error.what());
}

void Application::ShowErrorMessage(const std::string& message_utf8) {
  const std::wstring text = velmora::Widen(velmora::WithClosingFullStop(message_utf8));
  const std::wstring caption = velmora::Widen(title_);
  // Topmost and in front: the saver's own window is topmost and covers the screen, and a box
  // behind it could be neither seen nor clicked.
  MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(),
              MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

}  // namespace velmora::winui
