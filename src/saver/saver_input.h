// What the saver does with a person's input: character keys, mouse buttons and mouse moves, on
// the clock's window and on the covers of the other monitors alike.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace velmora::saver {

enum class SaverInputAction { None, ToggleFps, Close };

// A character key: "f" or "F" toggles the frame-rate read-out, Tab (taken for focus movement)
// does nothing, and every other character closes the saver.
SaverInputAction ActionForCharacter(char32_t character);

// Mouse moves close the saver when they jump more than 10 pixels on either axis from the last
// move, except the very first move, which only sets the starting point.
struct MouseMoveTracker {
  bool FirstMouseMove = true;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;

  // Records the move; true when it closes the saver.
  bool Move(int32_t x, int32_t y);
  // The system put the pointer at (x, y) (the monitors changed): the next move is judged from
  // there, as no person moved it.
  void PointerPlaced(int32_t x, int32_t y);
};

// A mouse move that one of the saver's windows reports at `client` in its client area, whose
// top-left corner lies at `client_origin` on the screen. The move rule judges the pointer on the
// screen, so that passing from one window onto the next is no jump.
SaverInputAction ActionForMouseMove(MouseMoveTracker& mouse, Point client_origin, Point client);

}  // namespace velmora::saver
