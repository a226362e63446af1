// Serving the calling thread's messages while a test waits, as a program's main thread would.
#pragma once

#include <windows.h>

#include <functional>

namespace test_support {

// Dispatches messages (sent ones included) until `condition` holds or `timeout_ms` ran out; a
// WM_QUIT left behind by a loop under test is passed over. False on time-out.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeout_ms);

// Dispatches messages for `ms` milliseconds.
void PumpFor(DWORD ms);

// Dispatches the messages that are there now, without waiting.
void PumpWaitingMessages();

}  // namespace test_support
