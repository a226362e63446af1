// DirectDraw failures become exceptions in one place, naming the call and the result code. Every
// result passes one filter on the way, so that tests can make the display fail where DirectDraw
// itself would not.
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace velmora::dxdraw {

// "<call> failed (0x887601C2)".
class DirectDrawError : public std::runtime_error {
 public:
  DirectDrawError(std::string_view call, HRESULT result);
};

// The result of a DirectDraw call as the layer goes on with it: the call's own, unless a filter
// replaces it.
HRESULT CallResult(HRESULT result, std::string_view call);
// Throws DirectDrawError when the (filtered) result is a failure.
void CheckDD(HRESULT result, std::string_view call);
// Throws DirectDrawError when `result`, already filtered, is a failure.
void ThrowIfFailed(HRESULT result, std::string_view call);

// For tests: replaces results by the call's name ("Restore (primary)", "Blt (present)", ...);
// an empty filter gives DirectDraw's own results again. UI thread only.
using ResultFilter = std::function<HRESULT(std::string_view call, HRESULT result)>;
void SetResultFilter(ResultFilter filter);

}  // namespace velmora::dxdraw
