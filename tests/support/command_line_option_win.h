// Options of a test or measured-run program's own command line ("--name=value"), with the Unix
// paths the test scripts pass turned into paths Wine opens.
#pragma once

#include <string>

namespace test_support {

// A Unix path ("/work/...") as Wine maps it under Z:; any other path as it is.
std::wstring WindowsPath(std::wstring path);

// The value of the last "--name=" on this program's command line, as a path (WindowsPath);
// empty when there is none.
std::wstring CommandLineOption(const std::wstring& name);

}  // namespace test_support
