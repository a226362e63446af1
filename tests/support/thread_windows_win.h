// The calling thread's own top-level windows, to check that a test or a mode leaves none behind.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test_support {

// This thread's top-level windows, shown or not, without the system's input-method windows: the
// default "IME" window the system gives a thread while it has windows, and the windows of the
// input method itself (classes with CS_IME). Wine makes its input method's window on the first
// thread that opens the input method and keeps it until the process ends, whatever that thread
// made or destroyed.
std::vector<HWND> ThreadWindows();

// The windows of `now` that are not in `before`.
std::vector<HWND> WindowsAdded(const std::vector<HWND>& before, const std::vector<HWND>& now);

// The classes of `windows`, to say what was left.
std::wstring ClassNames(const std::vector<HWND>& windows);

}  // namespace test_support
