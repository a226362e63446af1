// Unwritable files without Windows: no write permission, and no root in the process that writes.
#ifndef _WIN32

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/unwritable_file.h"

namespace test_support {
namespace {

// The ids of "nobody", which owns none of the tests' files.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

}  // namespace

bool WithUnwritableFile(const std::string& path, const std::function<bool()>& attempt) {
  struct stat status = {};
  if (stat(path.c_str(), &status) != 0) throw std::runtime_error("no file " + path);
  // Readable by all, so that the child can still read it once it is nobody.
  if (chmod(path.c_str(), S_IRUSR | S_IRGRP | S_IROTH) != 0) {
    throw std::runtime_error("cannot make " + path + " read-only");
  }
  bool result = false;
  if (geteuid() != 0) {
    result = attempt();
  } else {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0) _exit(2);
      _exit(attempt() ? 1 : 0);
    }
    int child_status = 0;
    if (waitpid(child, &child_status, 0) != child || !WIFEXITED(child_status) ||
        WEXITSTATUS(child_status) > 1) {
      throw std::runtime_error("the attempt could not run without root's rights");
    }
    result = WEXITSTATUS(child_status) == 1;
  }
  chmod(path.c_str(), status.st_mode & 07777);
  return result;
}

}  // namespace test_support

#endif
