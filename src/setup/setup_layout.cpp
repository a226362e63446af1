// Scaling and label placement of the setup dialog.
#include "setup/setup_layout.h"

#include <cstdint>

namespace velmora {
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

LayoutRect LayoutScale::Apply(const LayoutRect& rect) const {
  return {Apply(rect.Left), Apply(rect.Top), Apply(rect.Width), Apply(rect.Height)};
}

LayoutScale ScaleFor(int dpi, int text_height) {
  if (dpi == kDesignDpi || text_height <= 0) return {};
  return {text_height, kDesignTextHeight};
}

int SetupFontHeight(int dpi) {
  return -MultiplyDivide(kSetupFontPoints, dpi, 72);
}

LayoutRect AnchoredLabel(const LayoutRect& design, bool right_aligned, int text_width) {
  LayoutRect placed = design;
  placed.Width = text_width;
  if (right_aligned) placed.Left = design.Right() - text_width;
  return placed;
}

}  // namespace velmora
