// The few drawing calls the preview face needs, so that the face can be drawn on GDI in the
// program and on a recording canvas in tests.
#pragma once

#include <cstdint>

namespace velmora::preview {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kGreen{0, 128, 0};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Right and bottom edges are outside the rectangle.
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class PreviewCanvas {
 public:
  virtual ~PreviewCanvas() = default;
  virtual void FillRect(const PixelRect& rect, Colour colour) = 0;
  // Solid, one pixel wide.
  virtual void SetPenColour(Colour colour) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // Paints from the current point up to, but not including, (x, y), which becomes current.
  virtual void LineTo(int x, int y) = 0;
};

}  // namespace velmora::preview
