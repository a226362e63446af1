// The application object: title, main form, message loop with idle processing, and the
// general error display for exceptions that escape an event handler.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::winui {

class Form;

class Application {
 public:
  static Application& Instance();

  void Initialize();
  void SetTitle(std::string title_utf8);

  // Creates a form of type F; the first one created becomes the main form. F's constructor
  // makes its window, then FormCreate runs under the error display.
  template <class F, class... Args>
  F* CreateForm(Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    F* raw = form.get();
    AdoptForm(std::move(form));
    return raw;
  }

  // Runs the loop until the main form closes (or Terminate). Shows the main form first.
  void Run();
  void Terminate();
  // The end of a mode, after the loop: every form goes, the last made first, each with its
  // controls, timers and display, while this object's lists of forms and idle handlers (and the
  // timers' registry) still exist. Nothing of the mode is left for the program's exit.
  void Shutdown();

  // For tests: the forms it owns and the idle handlers it runs, to show that a mode leaves none.
  size_t FormCount() const { return owned_forms_.size(); }
  size_t IdleHandlerCount() const { return idle_handlers_.size(); }

  // Called once per pass of the idle processing while the loop has no message. A handler
  // returns true when it wants to run again without waiting for a message (a frame timer).
  using IdleHandler = std::function<bool()>;
  int AddIdleHandler(IdleHandler handler);
  void RemoveIdleHandler(int id);

  // For tests: how the loop sleeps while it has no message and no idle work, WaitMessage unless a
  // test gives another (to wait as another system's WaitMessage does). Reset by Shutdown.
  using MessageWait = std::function<void()>;
  void SetMessageWait(MessageWait wait) { message_wait_ = std::move(wait); }

  // While set, the loop sleeps in this wait when it has no idle work (the one wait for a message,
  // a display's refresh or a loop timer's deadline, which then runs the timers due and draws what
  // is due): it returns whether a message may be waiting, so that the loop looks for messages only
  // then; nothing when it has no wait now, and the loop waits for a message as it does without
  // one. Reset by Shutdown.
  using LoopWait = std::function<std::optional<bool>()>;
  void SetLoopWait(LoopWait wait) { loop_wait_ = std::move(wait); }

  // True while a window of this process is the foreground window. Asked of the system once, then
  // again only after activation has moved between programs (WM_ACTIVATEAPP to one of this
  // program's windows), as a frame timer asks at each frame.
  bool Active() const;
  void ActivationChanged() { active_.reset(); }

  // The general error display: modal box, error icon, OK, the title as caption.
  void ShowException(const std::exception& error);
  void ShowErrorMessage(const std::string& message_utf8);

  // Runs a handler; an exception that escapes it goes to the error display.
  template <class Handler>
  void Guarded(Handler&& handler) {
    try {
      handler();
    } catch (const std::exception& error) {
      ShowException(error);
    }
  }

  // Forms register themselves so that the loop can offer them dialog keys. A form's window
  // destroyed ends the loop when it is the main form's; a form object destroyed only leaves.
  void FormCreated(Form* form);
  void FormWindowDestroyed(Form* form);
  void FormGone(Form* form);

 private:
  Application() = default;
  void AdoptForm(std::unique_ptr<Form> form);
  bool RunIdleHandlers();
  bool PreTranslate(MSG& msg);

  std::string title_;
  Form* main_form_ = nullptr;
  std::vector<std::unique_ptr<Form>> owned_forms_;
  std::vector<Form*> live_forms_;
  struct IdleEntry {
    int id;
    IdleHandler handler;
  };
  std::vector<IdleEntry> idle_handlers_;
  int next_idle_id_ = 1;
  MessageWait message_wait_;
  LoopWait loop_wait_;
  bool terminated_ = false;
  mutable std::optional<bool> active_;
};

}  // namespace velmora::winui
