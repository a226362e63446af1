// Where the setup dialog's controls sit, in pixels at 96 dots per inch, and how the dialog
// scales at other settings. The control table is in tab order.
#pragma once

#include <array>
#include <string_view>

#include "setup/spin_rules.h"

namespace velmora {

struct LayoutRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
};

inline constexpr int kSetupClientWidth = 449;
inline constexpr int kSetupClientHeight = 140;
// The dialog's font: "MS Sans Serif", 8 point, whose text is 13 pixels high at 96 dpi.
inline constexpr std::string_view kSetupFontName = "MS Sans Serif";
inline constexpr int kSetupFontPoints = 8;
inline constexpr int kDesignTextHeight = 13;
inline constexpr int kDesignDpi = 96;

inline constexpr SpinRange kDelayRange{10, 9999, 10, 4};
inline constexpr SpinRange kAmplitudeRange{0, 500, 10, 3};
inline constexpr SpinRange kLagRange{0, 99, 1, 2};

// Design places of the controls. Labels size themselves to their text: the right-aligned ones
// keep their right edge, the others their left edge.
namespace layout {
inline constexpr LayoutRect CheckBox5{8, 8, 129, 17};
inline constexpr LayoutRect CheckBox2{8, 24, 169, 17};
inline constexpr LayoutRect CheckBox3{8, 40, 137, 17};
inline constexpr LayoutRect CheckBox4{8, 56, 177, 17};
inline constexpr LayoutRect CheckBox6{8, 72, 177, 17};
inline constexpr LayoutRect CheckBox7{8, 88, 169, 17};
inline constexpr LayoutRect CheckBoxAuto{255, 8, 65, 17};
inline constexpr LayoutRect Label1{219, 31, 30, 13};
inline constexpr LayoutRect SpinEdit1{255, 27, 49, 22};
inline constexpr LayoutRect Label2{316, 32, 13, 13};
inline constexpr LayoutRect Label3{200, 57, 49, 13};
inline constexpr LayoutRect SpinEdit2{255, 53, 49, 22};
inline constexpr LayoutRect Label4{316, 58, 26, 13};
inline constexpr LayoutRect Label5{228, 83, 21, 13};
inline constexpr LayoutRect SpinEdit3{255, 79, 49, 22};
inline constexpr LayoutRect Label6{316, 85, 8, 13};
inline constexpr LayoutRect Button1{352, 7, 89, 25};
inline constexpr LayoutRect Button2{352, 36, 89, 25};
inline constexpr LayoutRect Button3{352, 65, 89, 25};
inline constexpr LayoutRect Panel1{4, 111, 441, 26};
}  // namespace layout

// Integer scaling by text height, as numerator over denominator.
struct LayoutScale {
  int Numerator = 1;
  int Denominator = 1;
  int Apply(int pixels) const;
  LayoutRect Apply(const LayoutRect& rect) const;
};

// At the design dpi nothing scales; elsewhere by the font's text height over 13.
LayoutScale ScaleFor(int dpi, int text_height);

// Character height of the dialog font (negative, as for a LOGFONT) at `dpi`.
int SetupFontHeight(int dpi);

// A label that keeps one edge (`right_aligned`: its right edge) while its width follows its text.
LayoutRect AnchoredLabel(const LayoutRect& design, bool right_aligned, int text_width);

}  // namespace velmora
