// Scaling and label placement of the setup dialog.
#include "setup/setup_layout.h"

#include <cstdint>

namespace velmora::setup {
namespace {

// Rounded like the platform's MulDiv, halves away from zero.
int MultiplyDivide(int value, int numerator, int denominator) {
  if (denominator == 0) return value;
  const int64_t product = int64_t{value} * numerator;
  const int64_t half = (denominator > 0 ? denominator : -denominator) / 2;
  const int64_t rounded = product >= 0 ? product + half : product - half;
  return static_cast<int>(rounded / denominator);
}

}  // namespace

int LayoutScale::Apply(int pixels) const {
  return MultiplyDivide(pixels, Numerator, Denominator);
}

Rect LayoutScale::Apply(const Rect& rect) const {
  return RectAt(Apply(rect.left), Apply(rect.top), Apply(rect.Width()), Apply(rect.Height()));
}

LayoutScale ScaleFor(int dpi, int text_height) {
  if (dpi == kDesignDpi || text_height <= 0) return {};
  return {text_height, kDesignTextHeight};
}

int SetupFontHeight(int dpi) {
  return -MultiplyDivide(kSetupFontPoints, dpi, 72);
}

}  // namespace velmora::setup
