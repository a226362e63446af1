// What the saver does with a person's input: character keys, mouse buttons and mouse moves.
#pragma once

#include <cstdint>

namespace velmora {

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
};

}  // namespace velmora
