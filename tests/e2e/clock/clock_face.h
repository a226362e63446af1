// What a settled saver frame must show, worked out independently of the program: where each
// picture lands for a time of day when every point of the clock rests on one centre, and a
// check of a screen capture against that, probe pixel by probe pixel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "e2e/harness/harness.h"

namespace clock_e2e {

// A picture the frame draws: its size, and the colour at its middle pixel.
struct Stamp {
  int width = 5;
  int height = 5;
  COLORREF middle = RGB(0, 0, 0);
};

// The saver's built-in dots (bright cores) for the hands and the centre.
inline constexpr Stamp kGreenDot{5, 5, RGB(0, 255, 0)};
inline constexpr Stamp kYellowDot{5, 5, RGB(255, 255, 0)};
inline constexpr Stamp kRedDot{5, 5, RGB(255, 0, 0)};

struct FacePictures {
  Stamp centre = kGreenDot;
  Stamp second = kGreenDot;
  Stamp minute = kYellowDot;
  Stamp hour = kRedDot;
  // Empty: numerals as text.
  std::vector<Stamp> numerals;
};

// The built-in dots at `brightness=50`: each channel at half, rounded half up (255 is 128).
inline FacePictures HalfBrightDots() {
  FacePictures dots;
  dots.centre = dots.second = {5, 5, RGB(0, 128, 0)};
  dots.minute = {5, 5, RGB(128, 128, 0)};
  dots.hour = {5, 5, RGB(128, 0, 0)};
  return dots;
}

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};
TimeOfDay Now();
// `time` moved by `seconds` (may be negative), wrapping over midnight.
TimeOfDay Shifted(TimeOfDay time, int seconds);

// Top-left corner of numeral i's text at rest on (cx, cy), and the area its text lies in.
POINT NumeralTextCorner(int i, int cx, int cy);
RECT NumeralTextArea(int i, int cx, int cy);

// Empty when the capture shows the face for `time` at rest on (cx, cy); otherwise what differs.
std::string FaceDifferences(const e2e::Screenshot& shot, const FacePictures& pictures,
                            TimeOfDay time, int cx, int cy);
// As above for any of the times a second around `time`, since a capture lags the frame.
std::string FaceDifferencesNear(const e2e::Screenshot& shot, const FacePictures& pictures,
                                TimeOfDay time, int cx, int cy);
// Pure white pixels in the area of numeral i's text, for text numerals.
int WhitePixelsAtNumeral(const e2e::Screenshot& shot, int i, int cx, int cy);

// The brightest grey (red, green and blue equal) in the areas of the twelve numerals' text: the
// text numerals' colour at its full strength; 0 when there is none.
int BrightestTextAtNumerals(const e2e::Screenshot& shot, int cx, int cy);

// Light grey or white: the text's pixels. Wine may smooth the text's edges, so a one-pixel stroke
// of "I" can land on two columns of grey and none of pure white; the dots are coloured.
bool IsTextPixel(COLORREF c);
// Such pixels in the area of numeral i's text.
int TextPixelsAtNumeral(const e2e::Screenshot& shot, int i, int cx, int cy);

}  // namespace clock_e2e
