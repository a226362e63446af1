// DirectDraw result codes as exceptions.
#include "dxdraw/dx_error_win.h"

#include <cstdio>
#include <string>

namespace velmora::dxdraw {
namespace {

ResultFilter& Filter() {
  static ResultFilter filter;
  return filter;
}

std::string Message(std::string_view call, HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(result));
  return std::string(call) + " failed (" + code + ")";
}

}  // namespace

DirectDrawError::DirectDrawError(std::string_view call, HRESULT result)
    : std::runtime_error(Message(call, result)) {}

HRESULT CallResult(HRESULT result, std::string_view call) {
  return Filter() ? Filter()(call, result) : result;
}

void ThrowIfFailed(HRESULT result, std::string_view call) {
  if (FAILED(result)) throw DirectDrawError(call, result);
}

void CheckDD(HRESULT result, std::string_view call) {
  ThrowIfFailed(CallResult(result, call), call);
}

void SetResultFilter(ResultFilter filter) {
  Filter() = std::move(filter);
}

}  // namespace velmora::dxdraw
