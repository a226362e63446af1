// The saver's input rules.
#include "saver/saver_input.h"

#include <cstdlib>

namespace velmora {

SaverInputAction ActionForCharacter(char32_t character) {
  if (character == U'f' || character == U'F') return SaverInputAction::ToggleFps;
  if (character == U'\t') return SaverInputAction::None;
  return SaverInputAction::Close;
}

bool MouseMoveTracker::Move(int32_t x, int32_t y) {
  // 64-bit differences: positions far apart cannot overflow.
  const bool far = std::llabs(static_cast<int64_t>(LastMouseX) - x) > 10 ||
                   std::llabs(static_cast<int64_t>(LastMouseY) - y) > 10;
  const bool closes = far && !FirstMouseMove;
  LastMouseX = x;
  LastMouseY = y;
  FirstMouseMove = false;
  return closes;
}

}  // namespace velmora
