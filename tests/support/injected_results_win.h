// DirectDraw failing where a test wants it to, or its calls counted: the DirectDraw layer's
// results pass a test's filter while this lives (velmora::dxdraw::SetResultFilter), and are
// DirectDraw's own again when it goes, also when an assertion ends the test early. The layer links
// with the Win32 layer; this header only needs it included.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxdraw/dx_error_win.h"

namespace test_support {

class InjectedResults {
 public:
  // The calls named ("Lock (present)", "CreateSurface (322x240)", ...) give `failure`.
  InjectedResults(std::vector<std::string> calls, HRESULT failure) {
    velmora::dxdraw::SetResultFilter(
        [calls = std::move(calls), failure](std::string_view call, HRESULT result) {
          for (const std::string& failing : calls)
            if (call == failing) return failure;
          return result;
        });
  }
  // Any filter of the test's own, which may also count the calls it sees.
  explicit InjectedResults(velmora::dxdraw::ResultFilter filter) {
    velmora::dxdraw::SetResultFilter(std::move(filter));
  }
  ~InjectedResults() { velmora::dxdraw::SetResultFilter({}); }
  InjectedResults(const InjectedResults&) = delete;
  InjectedResults& operator=(const InjectedResults&) = delete;
};

}  // namespace test_support
