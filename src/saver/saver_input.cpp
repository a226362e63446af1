// The saver's input rules.
#include "saver/saver_input.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::saver {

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

void MouseMoveTracker::PointerPlaced(int32_t x, int32_t y) {
  LastMouseX = x;
  LastMouseY = y;
}

namespace {

int32_t ScreenCoordinate(int32_t origin, int32_t client) {
  const int64_t sum = static_cast<int64_t>(origin) + client;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

SaverInputAction ActionForMouseMove(MouseMoveTracker& mouse, Point client_origin, Point client) {
  const bool closes = mouse.Move(ScreenCoordinate(client_origin.x, client.x),
                                 ScreenCoordinate(client_origin.y, client.y));
  return closes ? SaverInputAction::Close : SaverInputAction::None;
}

}  // namespace velmora::saver
