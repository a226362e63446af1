// The program's rectangle as the Windows RECT and back: the one place where they convert.
#pragma once

#include <windows.h>

#include "base/geometry.h"

namespace velmora {

inline RECT ToRECT(const Rect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

inline Rect FromRECT(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace velmora
