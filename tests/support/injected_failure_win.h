// DirectDraw failing where a test wants it to: the DirectDraw layer's results replaced while an
// injection lives (velmora::dxdraw::SetResultFilter), DirectDraw's own again when it goes, also
// when an assertion ends the test early. The layer links with the Win32 layer; this header only
// needs it included.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxdraw/dx_error_win.h"

namespace test_support {

class InjectedFailure {
 public:
  // The calls named ("Lock (present)", "CreateSurface (322x240)", ...) give `failure`.
  InjectedFailure(std::vector<std::string> calls, HRESULT failure) {
    velmora::dxdraw::SetResultFilter(
        [calls = std::move(calls), failure](std::string_view call, HRESULT result) {
          for (const std::string& failing : calls)
            if (call == failing) return failure;
          return result;
        });
  }
  // Any filter of the test's own.
  explicit InjectedFailure(velmora::dxdraw::ResultFilter filter) {
    velmora::dxdraw::SetResultFilter(std::move(filter));
  }
  ~InjectedFailure() { velmora::dxdraw::SetResultFilter({}); }
  InjectedFailure(const InjectedFailure&) = delete;
  InjectedFailure& operator=(const InjectedFailure&) = delete;
};

}  // namespace test_support
