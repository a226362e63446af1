// The face at rest, drawn as a list of stamped rectangles in the frame's order, and compared with
// a screen capture at the middle pixel of every stamp that nothing drawn later covers.
#include "e2e/clock/clock_face.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace clock_e2e {
namespace {

constexpr int kColourTolerance = 6;

// Angles in 1/256 of a turn, 0 up, clockwise.
double Sin256(int k) {
  return std::sin(2 * std::numbers::pi * (k % 256) / 256.0);
}
double Cos256(int k) {
  return std::cos(2 * std::numbers::pi * (k % 256) / 256.0);
}
int RoundEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

int NumeralAngle(int i) {
  return RoundEven(i * 21.33) % 256;
}
int HourAngle(TimeOfDay t) {
  return RoundEven(t.hour * 21.333 + t.minute * 0.356) % 256;
}
int SixtiethAngle(int value) {
  return RoundEven(value * 4.2667) % 256;
}

struct Placed {
  RECT area;
  COLORREF middle;
  std::string name;
};

void Place(std::vector<Placed>& drawn, const Stamp& stamp, int left, int top,
           const std::string& name) {
  drawn.push_back({{left, top, left + stamp.width, top + stamp.height}, stamp.middle, name});
}

std::vector<Placed> Layout(const FacePictures& pictures, TimeOfDay time, int cx, int cy) {
  std::vector<Placed> drawn;
  for (size_t n = 0; n < pictures.numerals.size(); ++n) {
    const int i = static_cast<int>(n) + 1;
    const Stamp& p = pictures.numerals[n];
    const int k = NumeralAngle(i);
    Place(drawn, p, RoundEven(cx - p.width / 2 + 200 * Sin256(k)),
          RoundEven(cy - p.height / 2 - 200 * Cos256(k)), "numeral " + std::to_string(i));
  }
  const Stamp& c = pictures.centre;
  Place(drawn, c, RoundEven(cx - c.width / 2 + pictures.second.width * 0.5),
        RoundEven(cy - c.height / 2 + pictures.second.height * 0.5), "centre");
  const int hour = HourAngle(time);
  const int minute = SixtiethAngle(time.minute);
  const int second = SixtiethAngle(time.second);
  for (int i = 1; i <= 15; ++i) {
    const std::string index = " dot " + std::to_string(i);
    Place(drawn, pictures.hour, RoundEven(cx + 8 * i * Sin256(hour)),
          RoundEven(cy - 8 * i * Cos256(hour)), "hour" + index);
    Place(drawn, pictures.minute, RoundEven(cx + 12 * i * Sin256(minute)),
          RoundEven(cy - 12 * i * Cos256(minute)), "minute" + index);
    Place(drawn, pictures.second, RoundEven(cx + 15 * i * Sin256(second)),
          RoundEven(cy - 15 * i * Cos256(second)), "second" + index);
  }
  return drawn;
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= kColourTolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= kColourTolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= kColourTolerance;
}

std::string Hex(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof(text), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

}  // namespace

TimeOfDay Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, now.wSecond};
}

TimeOfDay Shifted(TimeOfDay time, int seconds) {
  const int day = 24 * 3600;
  const int total =
      ((time.hour * 3600 + time.minute * 60 + time.second + seconds) % day + day) % day;
  return {total / 3600, total / 60 % 60, total % 60};
}

POINT NumeralTextCorner(int i, int cx, int cy) {
  const int k = NumeralAngle(i);
  return {RoundEven(cx + 200 * Sin256(k)), RoundEven(cy - 200 * Cos256(k))};
}

std::string FaceDifferences(const e2e::Screenshot& shot, const FacePictures& pictures,
                            TimeOfDay time, int cx, int cy) {
  const std::vector<Placed> drawn = Layout(pictures, time, cx, cy);
  std::ostringstream differences;
  for (size_t n = 0; n < drawn.size(); ++n) {
    const Placed& item = drawn[n];
    const POINT middle = {item.area.left + (item.area.right - item.area.left) / 2,
                          item.area.top + (item.area.bottom - item.area.top) / 2};
    bool covered = false;
    for (size_t later = n + 1; later < drawn.size() && !covered; ++later)
      covered = PtInRect(&drawn[later].area, middle) != FALSE;
    if (covered) continue;
    const COLORREF seen = shot.At(middle.x, middle.y);
    if (!Near(seen, item.middle))
      differences << item.name << " at (" << middle.x << ", " << middle.y << "): " << Hex(seen)
                  << " instead of " << Hex(item.middle) << "\n";
  }
  return differences.str();
}

std::string FaceDifferencesNear(const e2e::Screenshot& shot, const FacePictures& pictures,
                                TimeOfDay time, int cx, int cy) {
  std::string closest;
  for (int shift : {0, -1, 1, -2}) {
    const std::string differences = FaceDifferences(shot, pictures, Shifted(time, shift), cx, cy);
    if (differences.empty()) return "";
    if (closest.empty() || differences.size() < closest.size()) closest = differences;
  }
  return closest;
}

RECT NumeralTextArea(int i, int cx, int cy) {
  const POINT corner = NumeralTextCorner(i, cx, cy);
  return {corner.x, corner.y, corner.x + 30, corner.y + 14};
}

int WhitePixelsAtNumeral(const e2e::Screenshot& shot, int i, int cx, int cy) {
  return shot.Count(NumeralTextArea(i, cx, cy), RGB(255, 255, 255));
}

int BrightestTextAtNumerals(const e2e::Screenshot& shot, int cx, int cy) {
  int brightest = 0;
  for (int i = 1; i <= 12; ++i) {
    const RECT area = NumeralTextArea(i, cx, cy);
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = shot.At(x, y);
        if (c != CLR_INVALID && GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c))
          brightest = std::max(brightest, static_cast<int>(GetRValue(c)));
      }
  }
  return brightest;
}

bool IsTextPixel(COLORREF c) {
  return c != CLR_INVALID && GetRValue(c) >= 128 && GetRValue(c) == GetGValue(c) &&
         GetGValue(c) == GetBValue(c);
}

int TextPixelsAtNumeral(const e2e::Screenshot& shot, int i, int cx, int cy) {
  return shot.Count(NumeralTextArea(i, cx, cy), IsTextPixel);
}

}  // namespace clock_e2e
