// The saver's frames on one monitor as the saver drives them, for the frame trace and the wear
// map: its settings applied as the saver applies them, on a saver without a picture folder (the
// built-in dots at their own sizes, the numerals in text, no background picture), the frame timer
// at a steady rate that its counter measures, the target timer every `delay` ms between frames,
// and the time of day going on with the frames. Portable.
#pragma once

#include <cstdint>

#include "settings/settings.h"
#include "support/clock_run.h"
#include "support/recording_frame_target.h"

namespace test_support {

struct SaverRun {
  velmora::settings::SaverSettings settings;
  int32_t width = 0;
  int32_t height = 0;
  int32_t frames_per_second = 60;
  int32_t start_second = 10 * 3600;  // the time of day of the first frame, in seconds
};

// The built-in pictures' own sizes for the roles they take when there is no picture folder.
void GiveBuiltinPictureSizes(RecordingFrameTarget& target);

// The settings as such a saver draws with them: no numeral pictures, no background.
velmora::settings::SaverSettings WithoutPictureFolder(velmora::settings::SaverSettings settings);

// Composes `frames` frames of the run and calls `visit` after each (frame 0 at start_second).
void RunSaverFrames(const SaverRun& run, int frames, const FrameVisit& visit);

}  // namespace test_support
