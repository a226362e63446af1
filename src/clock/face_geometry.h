// Pure geometry of the full-screen clock face: angles in 1/256 of a turn (0 up, clockwise) and the
// cosine table behind them.
#pragma once

#include <cstdint>
#include <string_view>

#include "clock/clock_model.h"

namespace velmora::clock {

// Cosine and sine of k/256 of a turn, read from one shared 256-entry table (k taken mod 256).
double TableCos(int32_t k);
double TableSin(int32_t k);

// (x + r * TableSin(k), y - r * TableCos(k)): r pixels from (x, y) in direction k.
ChainPoint CirclePoint(double x, double y, double r, int32_t k);

inline constexpr double kNumeralRadius = 200;
inline constexpr int kHandDots = 15;
inline constexpr double kHourDotSpacing = 8;
inline constexpr double kMinuteDotSpacing = 12;
inline constexpr double kSecondDotSpacing = 15;

// Angle of numeral i (1 to 12); 12 points up.
int32_t NumeralAngle(int i);
// The hour is taken as sampled, 0 to 23; the angle wraps past a full turn.
int32_t HourAngle(int hour, int minute);
int32_t MinuteAngle(int minute);
int32_t SecondAngle(int second);

// "I" to "XII" for i from 1 to 12; throws std::out_of_range otherwise.
std::string_view RomanNumeral(int i);

}  // namespace velmora::clock
