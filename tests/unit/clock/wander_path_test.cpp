// The wandering clock's path on every monitor from 1 x 1 to 7680 x 4320 at scales 1 to 5: inside
// its area, at its speed, never jumping, and over the whole area within ten minutes.
#include "clock/wander_path.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clock/display_scale.h"
#include "clock/wander_target.h"
#include "support/recording_frame_target.h"

namespace velmora::clock {
namespace {

constexpr uint32_t kSecondClockSeed = 2654435761u;

struct Monitor {
  int32_t width, height;
};

const Monitor kMonitors[] = {
    {1, 1},       {2, 3},       {300, 300},   {439, 441},   {441, 439},
    {500, 500},   {640, 480},   {800, 600},   {1024, 768},  {1366, 768},
    {1920, 1080}, {1080, 1920}, {2560, 1440}, {3440, 1440}, {3840, 2160},
    {5120, 2880}, {7680, 4320}, {7680, 100},  {100, 4320},
};
const int32_t kDpis[] = {96, 120, 144, 192, 240, 288, 384, 480};

// The area a clock with 30 x 24 numerals (enlarged by the scale's multiple) and the default
// amplitude wanders on this monitor.
WanderArea AreaOn(const Monitor& monitor, const DisplayScale& scale) {
  test_support::RecordingFrameTarget target;
  for (int i = 1; i <= 12; ++i)
    target.sizes[FacePicture(i)] = {30 * scale.picture_multiple, 24 * scale.picture_multiple};
  const TargetRange range =
      WanderTargetRange(monitor.width, monitor.height, NumeralReachOf(target, scale, true));
  return WanderAreaOf(monitor.width, monitor.height, range, ScaledAmplitude(50, scale));
}

std::string Named(const Monitor& monitor, const DisplayScale& scale) {
  return std::to_string(monitor.width) + "x" + std::to_string(monitor.height) + " at " +
         std::to_string(scale.dpi) + " dpi";
}

// Ten minutes of the path from `from`, every 20 ms.
std::vector<WanderPoint> TenMinutes(uint32_t seed, const WanderArea& area, double factor,
                                    double from) {
  std::vector<WanderPoint> points;
  for (int i = 0; i <= 30000; ++i)
    points.push_back(WanderPosition(seed, area, factor, from + i * 0.02));
  return points;
}

TEST(WanderPath, StaysInsideItsAreaAtItsSpeedWithoutAJump) {
  for (const Monitor& monitor : kMonitors) {
    for (const int32_t dpi : kDpis) {
      const DisplayScale scale = ScaleForDpi(dpi);
      const WanderArea area = AreaOn(monitor, scale);
      SCOPED_TRACE(Named(monitor, scale));
      ASSERT_LE(area.left, area.right);
      ASSERT_LE(area.top, area.bottom);
      ASSERT_GE(area.left, 0);
      ASSERT_LE(area.right, monitor.width);
      const WanderCourse course = PlanWander(0, area, scale.factor);
      const WanderPoint start = WanderPosition(0, area, scale.factor, 0);
      EXPECT_NEAR(start.x, (area.left + area.right) / 2, 1e-9);
      EXPECT_NEAR(start.y, (area.top + area.bottom) / 2, 1e-9);
      if (area.Width() <= 0 && area.Height() <= 0) {
        // A monitor smaller than the clock: the path stays in the middle.
        EXPECT_EQ(course.round_seconds, 0);
        const WanderPoint later = WanderPosition(0, area, scale.factor, 321.5);
        EXPECT_EQ(later.x, start.x);
        EXPECT_EQ(later.y, start.y);
        continue;
      }
      EXPECT_GE(course.speed, kWanderSlowest * scale.factor - 1e-9);
      EXPECT_LE(course.speed, kWanderFastest * scale.factor + 1e-9);
      EXPECT_LE(course.round_seconds, kWanderRoundSeconds + 1e-6);
      const std::vector<WanderPoint> points = TenMinutes(0, area, scale.factor, 1234.5);
      double longest = 0;
      double shortest = 1e300;
      for (size_t i = 0; i < points.size(); ++i) {
        const WanderPoint& p = points[i];
        ASSERT_GE(p.x, area.left - 1e-9);
        ASSERT_LE(p.x, area.right + 1e-9);
        ASSERT_GE(p.y, area.top - 1e-9);
        ASSERT_LE(p.y, area.bottom + 1e-9);
        if (i == 0) continue;
        const double step = std::hypot(p.x - points[i - 1].x, p.y - points[i - 1].y) / 0.02;
        longest = std::max(longest, step);
        // A step over a bounce is shorter than the way the point went; the rest are its speed.
        const bool near_a_side =
            p.x - area.left < 1 || area.right - p.x < 1 || p.y - area.top < 1 ||
            area.bottom - p.y < 1 || points[i - 1].x - area.left < 1 ||
            area.right - points[i - 1].x < 1 || points[i - 1].y - area.top < 1 ||
            area.bottom - points[i - 1].y < 1;
        if (!near_a_side) shortest = std::min(shortest, step);
      }
      EXPECT_LE(longest, course.speed * (1 + 1e-9));
      if (shortest < 1e300) {
        EXPECT_NEAR(shortest, course.speed, course.speed * 1e-6);
      }
    }
  }
}

TEST(WanderPath, ComesWithinHalfItsSpacingOfEveryPointOfItsAreaInTenMinutes) {
  for (const Monitor& monitor : kMonitors) {
    for (const int32_t dpi : kDpis) {
      const DisplayScale scale = ScaleForDpi(dpi);
      const WanderArea area = AreaOn(monitor, scale);
      if (area.Width() <= 0 && area.Height() <= 0) continue;
      SCOPED_TRACE(Named(monitor, scale));
      for (const uint32_t seed : {0u, kSecondClockSeed}) {
        const WanderCourse course = PlanWander(seed, area, scale.factor);
        // Passes as close as the numeral circle's diameter, so that the circle sweeps every
        // point, on monitors of up to 2560 x 1440 pixels at 96 dpi (as many at any scale); on
        // larger ones a round at the fastest is too short for it.
        if (monitor.width * monitor.height / (scale.factor * scale.factor) <= 2560 * 1440) {
          EXPECT_LE(course.spacing, kWanderSpacing * scale.factor);
        }
        // A grid over the area, a quarter of the spacing apart (or a pixel, on a thin one).
        const double mesh = std::max(course.spacing / 4, 1.0);
        const int columns = static_cast<int>(area.Width() / mesh) + 1;
        const int rows = static_cast<int>(area.Height() / mesh) + 1;
        std::vector<bool> reached(static_cast<size_t>(columns) * rows, false);
        const double reach = course.spacing / 2 + course.speed * 0.02;
        for (const WanderPoint& p : TenMinutes(seed, area, scale.factor, 777.0)) {
          const int c0 = std::max(0, static_cast<int>((p.x - area.left - reach) / mesh));
          const int c1 =
              std::min(columns - 1, static_cast<int>((p.x - area.left + reach) / mesh) + 1);
          const int r0 = std::max(0, static_cast<int>((p.y - area.top - reach) / mesh));
          const int r1 = std::min(rows - 1, static_cast<int>((p.y - area.top + reach) / mesh) + 1);
          for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
              if (std::hypot(area.left + c * mesh - p.x, area.top + r * mesh - p.y) <= reach)
                reached[static_cast<size_t>(r) * columns + c] = true;
        }
        int missed = 0;
        for (const bool r : reached) missed += r ? 0 : 1;
        EXPECT_EQ(missed, 0) << "of " << reached.size() << " points, seed " << seed;
      }
    }
  }
}

TEST(WanderPath, EachClockGoesItsOwnWay) {
  // The primary's clock and the next three monitors' (their seeds as the saver gives them).
  const WanderArea area{200, 200, 1720, 880};
  std::vector<WanderPoint> seen;
  for (uint32_t n = 0; n < 4; ++n)
    seen.push_back(WanderPosition(kSecondClockSeed * n, area, 1, 30));
  for (size_t i = 0; i < seen.size(); ++i)
    for (size_t j = i + 1; j < seen.size(); ++j)
      EXPECT_GT(std::hypot(seen[i].x - seen[j].x, seen[i].y - seen[j].y), 10) << i << ", " << j;
}

}  // namespace
}  // namespace velmora::clock
