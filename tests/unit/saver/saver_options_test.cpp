// Settings become the saver's run-time flags and motion factors.
#include "saver/saver_options.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SaverOptions, EverySettingGoesToItsPlace) {
  SaverSettings settings = DefaultSettings();
  settings.FullScreen = true;
  settings.ShowFps = true;
  settings.Pictures = false;
  settings.Background = false;
  settings.BackgroundMove = true;
  settings.Auto = false;
  settings.DelayMs = 350;
  settings.AmplitudePixels = 77;
  settings.LagPercent = 65;
  SaverState state;
  SaverFlags& flags = state.Flags;
  ClockModel& model = state.Model;
  model.Smoothing = 0.5;
  const SaverWindowOptions options = ApplySaverSettings(settings, state);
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
  SaverState state;
  const SaverFlags& flags = state.Flags;
  const ClockModel& model = state.Model;
  const SaverWindowOptions defaults = ApplySaverSettings(DefaultSettings(), state);
  EXPECT_FALSE(defaults.full_screen);
  EXPECT_EQ(defaults.target_interval_ms, 200u);
  EXPECT_TRUE(flags.background);
  EXPECT_TRUE(model.AutoLag);
  EXPECT_DOUBLE_EQ(model.Lag, 0.8);

  for (int32_t delay : {0, -1, INT32_MIN}) {
    SaverSettings settings = DefaultSettings();
    settings.DelayMs = delay;
    EXPECT_EQ(ApplySaverSettings(settings, state).target_interval_ms, 0u) << delay;
  }
}

}  // namespace
}  // namespace velmora
