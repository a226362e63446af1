// The preview clock's worker as tests and measured runs start and stop it: started to free itself
// when its body returns, as the preview starts it, and stopped by asking it to end and serving
// this thread's messages (the draw it may wait on among them) until it has freed itself. The
// worker's class links with the Win32 layer; this header only needs it included.
#pragma once

#include <windows.h>

#include <utility>

#include "preview/saver_thread_win.h"
#include "support/message_pump_win.h"
#include "winui/thread.h"

namespace test_support {

template <class Worker = velmora::preview::TSaverThread>
class PreviewWorker {
 public:
  // How long a stop waits by default: a busy machine can hold a thread for seconds.
  static constexpr DWORD kStopMs = 20000;

  template <class... Arguments>
  explicit PreviewWorker(Arguments&&... arguments)
      : live_before_(velmora::winui::Thread::LiveCount()),
        worker_(velmora::winui::StartThread<Worker>(true, std::forward<Arguments>(arguments)...)) {}
  // A worker still running is stopped and waited for, so that it never outlives what it draws on.
  ~PreviewWorker() { Stop(); }
  PreviewWorker(const PreviewWorker&) = delete;
  PreviewWorker& operator=(const PreviewWorker&) = delete;

  // The worker, until it is asked to stop: from then on it may free itself at any time.
  Worker* operator->() const { return worker_; }

  // The stop request; returns at once.
  void Terminate() {
    if (terminated_) return;
    terminated_ = true;
    worker_->Terminate();
  }
  // Waits, serving messages, until the worker has freed itself; false when it had not within
  // `timeout_ms`.
  bool WaitUntilGone(DWORD timeout_ms = kStopMs) const {
    return PumpUntil([&] { return velmora::winui::Thread::LiveCount() == live_before_; },
                     timeout_ms);
  }
  bool Stop(DWORD timeout_ms = kStopMs) {
    Terminate();
    return WaitUntilGone(timeout_ms);
  }

 private:
  int live_before_;
  Worker* worker_;
  bool terminated_ = false;
};

}  // namespace test_support
