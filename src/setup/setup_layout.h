// Where the setup dialog's controls sit, in pixels at 96 dots per inch, and how the dialog
// scales at other settings. The control table is in tab order.
#pragma once

#include <string_view>

#include "base/geometry.h"

namespace velmora::setup {

inline constexpr int kSetupClientWidth = 449;
inline constexpr int kSetupClientHeight = 186;
// The dialog's font: "MS Sans Serif", 8 point, whose text is 13 pixels high at 96 dpi. It is a
// bitmap font of the system's code page, which may lack the Cyrillic letters: then the first of
// its TrueType successors that has every letter of the dialog's texts takes its place.
inline constexpr std::string_view kSetupFontName = "MS Sans Serif";
inline constexpr std::string_view kSetupFallbackFontNames[] = {"Microsoft Sans Serif", "Tahoma"};
inline constexpr int kSetupFontPoints = 8;
inline constexpr int kDesignTextHeight = 13;
inline constexpr int kDesignDpi = 96;

// Design places of the controls. Labels size themselves to their text: the right-aligned ones
// keep their right edge, the others their left edge.
namespace layout {
inline constexpr Rect LanguageBox = RectAt(8, 8, 129, 17);
inline constexpr Rect FullScreenBox = RectAt(8, 24, 169, 17);
inline constexpr Rect ShowFpsBox = RectAt(8, 40, 137, 17);
inline constexpr Rect PicturesBox = RectAt(8, 56, 177, 17);
inline constexpr Rect BackgroundBox = RectAt(8, 72, 177, 17);
inline constexpr Rect BackgroundMoveBox = RectAt(8, 88, 169, 17);
inline constexpr Rect AllMonitorsBox = RectAt(8, 104, 169, 17);
// Its text is longer than the column is wide beside the brightness row: it breaks onto a second
// line, its first line on the column's row.
inline constexpr Rect WanderBox = RectAt(8, 120, 177, 30);
inline constexpr Rect AutoBox = RectAt(255, 8, 65, 17);
inline constexpr Rect DelayLabel = RectAt(219, 31, 30, 13);
inline constexpr Rect DelayField = RectAt(255, 27, 49, 22);
inline constexpr Rect DelayUnitLabel = RectAt(316, 32, 13, 13);
inline constexpr Rect AmplitudeLabel = RectAt(200, 57, 49, 13);
inline constexpr Rect AmplitudeField = RectAt(255, 53, 49, 22);
inline constexpr Rect AmplitudeUnitLabel = RectAt(316, 58, 26, 13);
inline constexpr Rect LagLabel = RectAt(228, 83, 21, 13);
inline constexpr Rect LagField = RectAt(255, 79, 49, 22);
inline constexpr Rect LagUnitLabel = RectAt(316, 85, 8, 13);
inline constexpr Rect BrightnessLabel = RectAt(197, 109, 52, 13);
inline constexpr Rect BrightnessField = RectAt(255, 105, 49, 22);
inline constexpr Rect BrightnessUnitLabel = RectAt(316, 111, 8, 13);
inline constexpr Rect OkButton = RectAt(352, 7, 89, 25);
inline constexpr Rect CancelButton = RectAt(352, 36, 89, 25);
inline constexpr Rect HelpButton = RectAt(352, 65, 89, 25);
inline constexpr Rect CreditPanel = RectAt(4, 157, 441, 26);
}  // namespace layout

// The help window, scaled as the dialog is: its text above, OK at the bottom right.
inline constexpr int kHelpClientWidth = 600;
inline constexpr int kHelpClientHeight = 460;
namespace help_layout {
inline constexpr Rect HelpText = RectAt(8, 8, 584, 411);
inline constexpr Rect OkButton = RectAt(503, 427, 89, 25);
}  // namespace help_layout

// Integer scaling by text height, as numerator over denominator.
struct LayoutScale {
  int Numerator = 1;
  int Denominator = 1;
  int Apply(int pixels) const;
  // Left, top, width and height each scaled on their own.
  Rect Apply(const Rect& rect) const;
};

// At the design dpi nothing scales; elsewhere by the font's text height over 13.
LayoutScale ScaleFor(int dpi, int text_height);

// Character height of the dialog font (negative, as for a LOGFONT) at `dpi`.
int SetupFontHeight(int dpi);

}  // namespace velmora::setup
