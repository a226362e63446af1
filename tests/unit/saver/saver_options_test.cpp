// Settings become the saver's run-time flags and motion factors.
#include "saver/saver_options.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SaverOptions, EverySettingGoesToItsPlace) {
  SaverSettings settings;
  settings.FullScreen = true;
  settings.ShowFps = true;
  settings.Pictures = false;
  settings.Background = false;
  settings.BackgroundMove = true;
  settings.Auto = false;
  settings.DelayMs = 350;
  settings.AmplitudePixels = 77;
  settings.LagPercent = 65;
  SaverFlags flags;
  ClockModel model;
  model.Smoothing = 0.5;
  const SaverWindowOptions options = ApplySaverSettings(settings, flags, model);
  EXPECT_TRUE(options.full_screen);
  EXPECT_EQ(options.target_interval_ms, 350u);
  EXPECT_TRUE(flags.fps);
  EXPECT_FALSE(flags.pictures);
  EXPECT_FALSE(flags.background);
  EXPECT_TRUE(flags.bg_move);
  EXPECT_FALSE(model.AutoLag);
  EXPECT_EQ(model.Amplitude, 77);
  EXPECT_DOUBLE_EQ(model.Lag, 0.65);
  EXPECT_EQ(model.Smoothing, 0.5);  // not the settings' business
}

TEST(SaverOptions, DefaultsAndDelaysThatNeverFire) {
  SaverFlags flags;
  ClockModel model;
  const SaverWindowOptions defaults = ApplySaverSettings(SaverSettings{}, flags, model);
  EXPECT_FALSE(defaults.full_screen);
  EXPECT_EQ(defaults.target_interval_ms, 200u);
  EXPECT_TRUE(flags.background);
  EXPECT_TRUE(model.AutoLag);
  EXPECT_DOUBLE_EQ(model.Lag, 0.8);

  for (int32_t delay : {0, -1, INT32_MIN}) {
    SaverSettings settings;
    settings.DelayMs = delay;
    EXPECT_EQ(ApplySaverSettings(settings, flags, model).target_interval_ms, 0u) << delay;
  }
}

}  // namespace
}  // namespace velmora
