// Linux's own process files, read from a Windows program under Wine through its mapping of / to
// Z:: what the machine's kernel counts for a process, where Wine's answers fall short.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test_support {

// The whole of a file of /proc, which reports no size: read until it ends. Empty where the
// system shows no such file.
std::string ReadHostFile(const std::wstring& path);

// The /proc folders (L"Z:\\proc\\1234\\") of the machine's processes that run the Windows
// program at `program_path` in this run's Wine prefix. Under Wine each Windows process is a
// process of the machine too, whose command line names the program: found by the program's file
// and folder names (a sandbox's folder is its run's own) and by the Wine prefix in its
// environment (other runs on the machine use other prefixes). None where the program runs
// outside Wine, or WINEPREFIX is not set.
std::vector<std::wstring> HostProcessesOf(const std::wstring& program_path);

// The user and system time the kernel has counted for the process whose /proc folder is
// `proc_folder` (L"Z:\\proc\\1234\\"), in seconds; nothing where its stat line cannot be read.
std::optional<double> HostProcessCpuSeconds(const std::wstring& proc_folder);

// The process's resident anonymous memory (the heaps and the mappings no file backs, where Wine
// keeps what Windows would count as private bytes), in megabytes; nothing where its status
// cannot be read.
std::optional<double> HostProcessAnonymousMegabytes(const std::wstring& proc_folder);

// How many files the process holds open (Wine's handles to files, sockets and shared memory
// among them); nothing where its fd folder cannot be read.
std::optional<int> HostProcessOpenFiles(const std::wstring& proc_folder);

// The CPU time the X server has used so far, in seconds (Xvfb draws what the program's windows
// show), where wine-run named its process (VELMORA_XVFB_PID) and the system shows it; nothing
// otherwise.
std::optional<double> XServerCpuSeconds();

}  // namespace test_support
