// DirectDraw result codes as exception messages.
#include "dxdraw/dx_error_win.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace dxdraw {

void CheckDD(HRESULT result, std::string_view call) {
  if (SUCCEEDED(result)) return;
  char code[16];
  std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(result));
  throw std::runtime_error(std::string(call) + " failed (" + code + ")");
}

}  // namespace dxdraw
