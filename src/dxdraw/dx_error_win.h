// DirectDraw failures become exceptions in one place, naming the call and the result code.
#pragma once

#include <windows.h>

#include <string_view>

namespace dxdraw {

// Throws std::runtime_error "<call> failed (0x8876017C)" when `result` is a failure.
void CheckDD(HRESULT result, std::string_view call);

}  // namespace dxdraw
