// Linux's own process files, read from a Windows program under Wine through its mapping of / to
// Z:: what the machine's kernel counts for a process, where Wine's answers fall short.
#pragma once

#include <optional>
#include <string>

namespace test_support {

// The whole of a file of /proc, which reports no size: read until it ends. Empty where the
// system shows no such file.
std::string ReadHostFile(const std::wstring& path);

// The user and system time the kernel has counted for the process whose /proc folder is
// `proc_folder` (L"Z:\\proc\\1234\\"), in seconds; nothing where its stat line cannot be read.
std::optional<double> HostProcessCpuSeconds(const std::wstring& proc_folder);

}  // namespace test_support
