// Motion state of the full-screen clock: a random target, a smoothed centre, and one line of
// 27 follower points (12 numeral points, then 15 hand points) behind it. Plain arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora::clock {

struct ChainPoint {
  double X = 0;
  double Y = 0;
};

struct ClockModel {
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  double CentreX = 0;
  double CentreY = 0;
  // Indexed 1 to 12 and 1 to 15 through NumeralPoint() and HandPoint().
  std::array<ChainPoint, 12> NumeralPoints{};
  std::array<ChainPoint, 15> HandPoints{};
  double Smoothing = 0.97;
  // Lag, AutoLag and Amplitude come from the settings when the saver starts.
  double Lag = 0;
  bool AutoLag = false;
  int32_t Amplitude = 0;
  uint32_t RandomSeed = 0;

  ChainPoint& NumeralPoint(int i) { return NumeralPoints.at(static_cast<std::size_t>(i - 1)); }
  const ChainPoint& NumeralPoint(int i) const {
    return NumeralPoints.at(static_cast<std::size_t>(i - 1));
  }
  ChainPoint& HandPoint(int i) { return HandPoints.at(static_cast<std::size_t>(i - 1)); }
  const ChainPoint& HandPoint(int i) const {
    return HandPoints.at(static_cast<std::size_t>(i - 1));
  }

  void ResetClockModel(int32_t width, int32_t height);
  void JumpTarget(int32_t width, int32_t height);
  void AdjustSmoothing(int32_t framesPerSecond);
  void StepCentre();
  void StepNumeralPoint(int i);  // 1 to 12
  void StepHandPoint(int i);     // 1 to 15
  int32_t RandomBelow(int32_t n);
  static double FollowStep(double leader, double follower, double factor);
};

}  // namespace velmora::clock
