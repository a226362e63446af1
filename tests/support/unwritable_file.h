// A file that the code under test can read but not write, even where the tests run as root.
#pragma once

#include <functional>
#include <string>

namespace test_support {

// Runs `attempt` while the existing file at `path` can be read but not written, and returns what
// `attempt` returned. Where root writes any file, making the file read-only is not enough:
// there `attempt` runs in a child process that has given up root's rights first. On Windows the
// file is held open by a handle that lets others only read it, which binds every user. Throws
// std::runtime_error when the file cannot be made so or the attempt cannot be run.
bool WithUnwritableFile(const std::string& path, const std::function<bool()>& attempt);

}  // namespace test_support
