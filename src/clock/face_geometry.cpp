// Pure geometry of the full-screen clock face.
#include "clock/face_geometry.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/rounding.h"

namespace velmora::clock {
namespace {

using CosineTable = std::array<double, 256>;

const CosineTable& Cosines() {
  // Built on the first call and shared by every later one; the language makes this initialisation
  // happen once even with several threads.
  static const CosineTable table = [] {
    CosineTable entries{};
    for (int j = 0; j < 256; ++j) entries[j] = std::cos(2 * std::numbers::pi * j / 256);
    return entries;
  }();
  return table;
}

// Non-negative remainder, so that negative angles land in the table too.
int32_t Mod256(int64_t k) {
  // C++ remainders keep the dividend's sign: -1 gives -1, then 255; the outer remainder brings 256
  // and above back into range.
  return static_cast<int32_t>(((k % 256) + 256) % 256);
}

}  // namespace

double TableCos(int32_t k) {
  return Cosines()[Mod256(k)];
}

double TableSin(int32_t k) {
  // Sine is cosine three quarters of a turn (192) further on; widening first keeps the sum from
  // overflowing near the 32-bit limit.
  return Cosines()[Mod256(static_cast<int64_t>(k) + 192)];
}

ChainPoint CirclePoint(double x, double y, double r, int32_t k) {
  // Screen y grows downward, hence the minus: k = 0 gives (x, y - r).
  return {x + r * TableSin(k), y - r * TableCos(k)};
}

int32_t NumeralAngle(int i) {
  return Mod256(RoundHalfEven(i * 21.33));
}

int32_t HourAngle(int hour, int minute) {
  // At 15:30, 319.995 + 10.68 rounds to 331 and wraps to 75, the same as 3:30.
  return Mod256(RoundHalfEven(hour * 21.333 + minute * 0.356));
}

int32_t MinuteAngle(int minute) {
  return Mod256(RoundHalfEven(minute * 4.2667));
}

int32_t SecondAngle(int second) {
  return Mod256(RoundHalfEven(second * 4.2667));
}

std::string_view RomanNumeral(int i) {
  static constexpr std::array<std::string_view, 12> kNumerals = {
      "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  // Must precede the unchecked index below, where i = 0 would wrap to a huge size_t.
  if (i < 1 || i > 12) throw std::out_of_range("Roman numeral out of range");
  return kNumerals[static_cast<size_t>(i - 1)];
}

}  // namespace velmora::clock
