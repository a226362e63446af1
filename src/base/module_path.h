// The program's own module file and its folder: the settings file and the pictures are looked up
// there, never in the current directory.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The separators that end a Windows module path's folder: a backslash, or the colon of a drive.
inline constexpr std::string_view kWindowsPathSeparators = "\\:";

// Everything up to and including the last of `separators`; empty when there is none.
std::string FolderOf(std::string_view path, std::string_view separators);

// Full path of the running module as the system reports it, however long (Windows builds).
std::wstring ModuleFileName();
// The folder of ModuleFileName(), by kWindowsPathSeparators, with its closing separator.
std::wstring ModuleFolder();

}  // namespace velmora
