// Step rules of the clock's motion: the random target, the smoothed centre and the two follower
// chains behind it.
#include "clock/clock_model.h"

namespace velmora::clock {

void ClockModel::ResetClockModel(int32_t width, int32_t height) {
  TargetX = width / 2;
  TargetY = height / 2;
  CentreX = TargetX;
  CentreY = TargetY;
  for (ChainPoint& point : NumeralPoints) point = {CentreX, CentreY};
  for (ChainPoint& point : HandPoints) point = {CentreX, CentreY};
}

void ClockModel::JumpTarget(int32_t width, int32_t height) {
  // A negative amplitude draws from the whole 32-bit range; the sums then wrap instead of
  // overflowing.
  const auto offset = [this] {
    const int64_t added = RandomBelow(Amplitude);
    const int64_t subtracted = RandomBelow(Amplitude);
    return added - subtracted;
  };
  TargetX = static_cast<int32_t>(static_cast<uint32_t>(width / 2 + offset()));
  TargetY = static_cast<int32_t>(static_cast<uint32_t>(height / 2 + offset()));
}

void ClockModel::AdjustSmoothing(int32_t framesPerSecond) {
  // Until the frame timer has measured a rate the configured factors stand.
  if (framesPerSecond == 0) return;
  double smoothing = framesPerSecond * 0.0012 + 0.85;
  if (smoothing > 0.98) smoothing = 0.98;
  Smoothing = smoothing;
  if (AutoLag) Lag = smoothing - 0.2;
}

void ClockModel::StepCentre() {
  CentreX = FollowStep(TargetX, CentreX, Smoothing);
  CentreY = FollowStep(TargetY, CentreY, Smoothing);
}

void ClockModel::StepNumeralPoint(int i) {
  const ChainPoint leader = i == 1 ? ChainPoint{CentreX, CentreY} : NumeralPoint(i - 1);
  ChainPoint& point = NumeralPoint(i);
  point.X = FollowStep(leader.X, point.X, Lag);
  point.Y = FollowStep(leader.Y, point.Y, Lag);
}

void ClockModel::StepHandPoint(int i) {
  const ChainPoint leader = i == 1 ? NumeralPoint(12) : HandPoint(i - 1);
  ChainPoint& point = HandPoint(i);
  point.X = FollowStep(leader.X, point.X, Lag);
  point.Y = FollowStep(leader.Y, point.Y, Lag);
}

int32_t ClockModel::RandomBelow(int32_t n) {
  RandomSeed = RandomSeed * 134775813u + 1u;
  const uint64_t product = uint64_t{RandomSeed} * static_cast<uint32_t>(n);
  return static_cast<int32_t>(static_cast<uint32_t>(product >> 32));
}

double ClockModel::FollowStep(double leader, double follower, double factor) {
  // Difference first, then the kept share of it, so that factor 0 lands exactly on the leader.
  const double distance = leader - follower;
  return leader - factor * distance;
}

}  // namespace velmora::clock
