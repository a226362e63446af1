// The worker-thread class: synchronised steps, the finish notification, and destroying a
// thread that has not finished.
#include "winui/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "support/message_pump_win.h"

namespace {

class SyncingThread : public velmora::winui::Thread {
 public:
  std::atomic<bool> caught{false};
  std::string message;  // written on the worker, read once it has finished
  DWORD step_thread = 0;

 protected:
  void Execute() override {
    try {
      Synchronize([this] {
        step_thread = GetCurrentThreadId();
        throw std::runtime_error("step failed");
      });
    } catch (const std::runtime_error& error) {
      message = error.what();
      caught = true;
    }
  }
};

TEST(Thread, StepRunsOnTheMainThreadAndItsErrorReachesTheWorker) {
  SyncingThread thread;
  DWORD notified_on = 0;
  thread.OnTerminate = [&] { notified_on = GetCurrentThreadId(); };
  thread.Start();
  ASSERT_TRUE(test_support::PumpUntil([&] { return notified_on != 0; }, 3000));
  EXPECT_EQ(thread.step_thread, GetCurrentThreadId());
  EXPECT_TRUE(thread.caught);
  EXPECT_EQ(thread.message, "step failed");
  EXPECT_EQ(notified_on, GetCurrentThreadId());
  EXPECT_TRUE(test_support::PumpUntil([&] { return thread.Finished(); }, 3000));
}

class LoopingThread : public velmora::winui::Thread {
 public:
  std::atomic<int> steps{0};

 protected:
  void Execute() override {
    while (!Terminated()) Synchronize([this] { ++steps; });
  }
};

TEST(Thread, WaitingServesTheStepTheWorkerIsBlockedOn) {
  LoopingThread thread;
  thread.Start();
  Sleep(100);  // the worker is now blocked, asking for a step
  EXPECT_EQ(thread.steps, 0);
  thread.Terminate();
  thread.WaitFor();  // must not hang
  EXPECT_EQ(thread.steps, 1);
  EXPECT_TRUE(thread.Finished());
}

}  // namespace
