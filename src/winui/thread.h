// A small worker-thread class: starts running, may free itself when its body returns, has a
// terminated flag, and runs a step on the main thread while the worker waits (Synchronize).
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace velmora::winui {

class Thread {
 public:
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // A running thread that does not free itself is asked to stop and waited for. A derived
  // class whose body uses its own members should stop and wait in its own destructor.
  virtual ~Thread();

  // Starts the body on a new thread. Call once the object is fully built, so that the body
  // sees the most derived object.
  void Start();
  // The object deletes itself on the worker after its body returns; the creator must not
  // touch it after that can happen.
  void SetFreeOnTerminate(bool free) { free_on_terminate_ = free; }
  // The stop request: sets the flag and returns at once.
  void Terminate() { terminated_.store(true); }
  bool Terminated() const { return terminated_.load(); }
  // For tests: whether the body has returned.
  bool Finished() const { return finished_.load(); }
  // Waits until the body has returned, serving sent messages meanwhile so that a worker
  // waiting in Synchronize can get on. Not for a thread that frees itself.
  void WaitFor();

  // Called on the main thread after the body returns, through Synchronize.
  std::function<void()> OnTerminate;

  // For tests: thread objects not yet destroyed, in the whole process.
  static int LiveCount();

 protected:
  // The first thread object made creates the hidden window that serves Synchronize, on the
  // constructing thread; that thread is the "main thread" from then on.
  Thread();
  virtual void Execute() = 0;
  // Finish notification: runs OnTerminate on the main thread when one is set.
  virtual void DoTerminate();
  // Runs `step` on the main thread while it waits for messages, and blocks until it has run.
  // An exception thrown by the step comes out here, on the worker.
  void Synchronize(const std::function<void()>& step);

 private:
  static unsigned __stdcall ThreadEntry(void* self);

  HANDLE handle_ = nullptr;
  DWORD worker_id_ = 0;
  bool free_on_terminate_ = false;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
};

// Builds a T, then starts it, so that the worker never runs beside an unfinished constructor.
template <class T, class... Args>
T* StartThread(bool free_on_terminate, Args&&... args) {
  auto thread = std::make_unique<T>(std::forward<Args>(args)...);
  thread->SetFreeOnTerminate(free_on_terminate);
  thread->Start();  // a thread that cannot start is freed here
  return thread.release();
}

}  // namespace velmora::winui
