// Worker threads whose steps run on the main thread, through messages sent to a hidden window
// that the main thread serves while it waits for messages.
#include "winui/thread.h"

#include <process.h>

#include <exception>
#include <utility>

#include "winui/win32_error.h"
#include "winui/window_class.h"
#include "winui/window_object.h"

namespace velmora::winui {
namespace {

constexpr UINT kRunStepMessage = WM_APP + 1;
constexpr wchar_t kSyncWindowClass[] = L"VelmoraThreadSync";

std::atomic<int> live_threads{0};

struct PendingStep {
  const std::function<void()>* step;
  std::exception_ptr error;
};

// A message-only window (never shown, never enumerated, no broadcasts) that runs the steps workers
// send it on the thread that made it. A step's exception goes back to its worker.
class SyncWindow final : public WindowObject {
 public:
  SyncWindow() {
    RegisterWindowClassOnce(kSyncWindowClass, &WindowObject::WindowProc);
    if (!CreateWindowExW(0, kSyncWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         GetModuleHandleW(nullptr), static_cast<WindowObject*>(this)))
      ThrowLastError("CreateWindowExW");
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message != kRunStepMessage) return WindowObject::HandleMessage(message, wparam, lparam);
    auto* pending = reinterpret_cast<PendingStep*>(lparam);
    try {
      (*pending->step)();
    } catch (...) {
      pending->error = std::current_exception();
    }
    return 0;
  }
};

// Made by the first thread and kept, with its window, until the process ends.
SyncWindow* sync_window = nullptr;

}  // namespace

Thread::Thread() {
  if (!sync_window) sync_window = new SyncWindow;
  ++live_threads;
}

Thread::~Thread() {
  if (handle_) {
    if (GetCurrentThreadId() != worker_id_) {
      Terminate();
      WaitFor();
    }
    CloseHandle(handle_);
  }
  --live_threads;
}

void Thread::WaitFor() {
  if (!handle_) return;
  while (MsgWaitForMultipleObjects(1, &handle_, FALSE, INFINITE, QS_SENDMESSAGE) ==
         WAIT_OBJECT_0 + 1) {
    // Peeking is what runs the sent messages; nothing is taken from the queue.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

int Thread::LiveCount() {
  return live_threads.load();
}

void Thread::Start() {
  unsigned id = 0;
  const uintptr_t handle = _beginthreadex(nullptr, 0, ThreadEntry, this, CREATE_SUSPENDED, &id);
  if (handle == 0) ThrowLastError("_beginthreadex");
  handle_ = reinterpret_cast<HANDLE>(handle);
  worker_id_ = id;
  ResumeThread(handle_);
}

unsigned __stdcall Thread::ThreadEntry(void* self) {
  auto* thread = static_cast<Thread*>(self);
  // Nothing can report an error from here; a failing body just ends the thread.
  try {
    thread->Execute();
  } catch (...) {
  }
  const bool free_on_terminate = thread->free_on_terminate_;
  thread->finished_.store(true);
  try {
    thread->DoTerminate();
  } catch (...) {
  }
  if (free_on_terminate) delete thread;
  return 0;
}

void Thread::DoTerminate() {
  if (OnTerminate) Synchronize(OnTerminate);
}

void Thread::Synchronize(const std::function<void()>& step) {
  PendingStep pending{&step, nullptr};
  SendMessageW(sync_window->Handle(), kRunStepMessage, 0, reinterpret_cast<LPARAM>(&pending));
  if (pending.error) std::rethrow_exception(pending.error);
}

}  // namespace velmora::winui
