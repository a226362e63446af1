// Settings become the saver's state and its motion factors.
#include "saver/saver_options.h"

#include <gtest/gtest.h>

namespace velmora::saver {
namespace {

TEST(SaverOptions, TheStateKeepsTheSettingsAndEachModelTakesItsFactors) {
  settings::SaverSettings settings = settings::DefaultSettings();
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
  ApplySaverSettings(settings, state);
  EXPECT_EQ(state.settings, settings);

  clock::ClockModel model;
  model.Smoothing = 0.5;
  ApplyMotionSettings(settings, model);
  EXPECT_FALSE(model.AutoLag);
  EXPECT_EQ(model.Amplitude, 77);
  EXPECT_DOUBLE_EQ(model.Lag, 0.65);
  EXPECT_EQ(model.Smoothing, 0.5);  // not the settings' business

  ApplyMotionSettings(settings::DefaultSettings(), model);
  EXPECT_TRUE(model.AutoLag);
  EXPECT_DOUBLE_EQ(model.Lag, 0.8);
}

TEST(SaverOptions, AModelOnAScaledScreenTakesTheAmplitudeAtItsScaleAndTheRestAsSet) {
  settings::SaverSettings settings = settings::DefaultSettings();
  settings.AmplitudePixels = 77;
  settings.LagPercent = 65;
  clock::ClockModel model;
  ApplyMotionSettings(settings, model, clock::ScaleForDpi(192));
  EXPECT_EQ(model.Amplitude, 154);
  EXPECT_DOUBLE_EQ(model.Lag, 0.65);  // a share, not a length
  ApplyMotionSettings(settings, model, clock::ScaleForDpi(120));
  EXPECT_EQ(model.Amplitude, 96);  // 96.25
}

// A clock whose monitor changes scale keeps the lag its frame rate gave it: only its reach
// follows the scale.
TEST(SaverOptions, ANewScaleChangesTheAmplitudeAlone) {
  settings::SaverSettings settings = settings::DefaultSettings();
  settings.AmplitudePixels = 77;
  settings.LagPercent = 65;
  clock::ClockModel model;
  ApplyMotionSettings(settings, model);
  model.Lag = 0.78;  // as a measured rate sets it with AutoLag
  ApplyAmplitude(settings, model, clock::ScaleForDpi(192));
  EXPECT_EQ(model.Amplitude, 154);
  EXPECT_DOUBLE_EQ(model.Lag, 0.78);
  EXPECT_TRUE(model.AutoLag);
}

TEST(SaverOptions, TargetTimerIntervalOfDelaysThatNeverFire) {
  const struct {
    int32_t delay;
    uint32_t interval;
  } cases[] = {{200, 200u}, {1, 1u}, {INT32_MAX, 2147483647u}, {0, 0u}, {-1, 0u}, {INT32_MIN, 0u}};
  for (const auto& c : cases) EXPECT_EQ(TargetTimerInterval(c.delay), c.interval) << c.delay;
}

}  // namespace
}  // namespace velmora::saver
