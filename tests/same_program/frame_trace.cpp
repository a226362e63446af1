// Prints, line by line, everything the clock computes that a person sees: the motion model's
// numbers as their exact bits, every drawing of a run of full-screen frames at its position, and
// the preview's dots and hand ends through a whole day. Each build of the program prints the same
// lines, or the builds are not the same program; a test compares the 32- and 64-bit prints.
// Given a monitor's size, a number of frames and settings in the settings file's form, it prints
// in the same lines what that run of the saver draws (trace_arguments.h).
#include <bit>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "clock/display_scale.h"
#include "preview/preview_face.h"
#include "support/clock_run.h"
#include "support/saver_run.h"
#include "trace_arguments.h"

namespace {

using test_support::Drawn;
using velmora::TimeOfDay;

void PrintBits(const char* name, double value) {
  std::printf(" %s=%016llx", name, static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
}

void PrintDrawn(const Drawn& drawn) {
  static const char* const kKinds[] = {"fill", "background", "text", "blit", "present"};
  std::printf("  %s", kKinds[drawn.kind]);
  switch (drawn.kind) {
    case Drawn::Blit:
      std::printf(" picture %d at %d,%d", static_cast<int>(drawn.picture), drawn.at.x, drawn.at.y);
      break;
    case Drawn::Text:
      std::printf(" \"%s\" at %d,%d", drawn.text.c_str(), drawn.at.x, drawn.at.y);
      break;
    case Drawn::Background:
      PrintBits("x", drawn.offset.x);
      PrintBits("y", drawn.offset.y);
      break;
    default:
      break;
  }
  std::printf("\n");
}

void PrintModel(const velmora::clock::ClockModel& model) {
  std::printf("  model target %d,%d seed %u", model.TargetX, model.TargetY, model.RandomSeed);
  PrintBits("smoothing", model.Smoothing);
  PrintBits("cx", model.CentreX);
  PrintBits("cy", model.CentreY);
  std::printf("\n  chain");
  for (const auto& point : model.NumeralPoints) {
    PrintBits("x", point.X);
    PrintBits("y", point.Y);
  }
  for (const auto& point : model.HandPoints) {
    PrintBits("x", point.X);
    PrintBits("y", point.Y);
  }
  std::printf("\n");
}

struct Run {
  test_support::ClockRun clock;
  int dpi = 96;
};

// Settings at their defaults, at their ends and in between, on the display sizes the saver meets.
const Run kRuns[] = {
    {{800, 600, 0.8, true, 200, true, false, false, 1}},
    {{800, 600, 0.8, true, 200, false, true, false, 2}},
    {{1024, 768, 0.25, false, 50, true, true, true, 3}},
    {{1920, 1080, 0.95, false, 1000, false, false, true, 0xDEADBEEF}},
    {{640, 475, 0.5, true, 0, true, false, true, 4}},
    // Scaled screens: a factor that is not a whole number (1.25), one of a half (1.5, pictures
    // twice their size) and 2.
    {{1280, 800, 0.8, true, 200, true, true, true, 5}, 120},
    {{2880, 1800, 0.25, false, 50, false, true, true, 6}, 144},
    {{3840, 2160, 0.8, true, 200, true, false, true, 7}, 192},
};

// 300 frames, the measured rate changing every 100.
const test_support::RunPace kPace = {300, 100, {60, 15, 144, 1000, 1, 0}};

void PrintRun(const test_support::ClockRun& run) {
  std::printf("run %dx%d lag", run.width, run.height);
  PrintBits("", run.lag);
  std::printf(" auto %d amplitude %d pictures %d fps %d background %d seed %u\n", run.auto_lag,
              run.amplitude, run.pictures, run.fps, run.background, run.seed);
}

void PrintFrame(int frame, const TimeOfDay& time, const std::vector<Drawn>& drawn,
                const velmora::clock::ClockMotion& clock) {
  std::printf(" frame %d at %02d:%02d:%02d\n", frame, time.hour, time.minute, time.second);
  for (const Drawn& d : drawn) PrintDrawn(d);
  PrintModel(clock.model);
}

void TraceFrames(const Run& trace) {
  PrintRun(trace.clock);
  // Said only where it is not 96, so that the unscaled runs print as they always have.
  if (trace.dpi != velmora::clock::kBaseDpi) std::printf(" dpi %d\n", trace.dpi);
  test_support::RunClockFrames(trace.clock, velmora::clock::ScaleForDpi(trace.dpi), kPace,
                               PrintFrame);
}

// The run of the saver the arguments describe, headed by its settings as the saver takes them.
void TraceSaverRun(const frame_trace::TraceArguments& arguments) {
  const velmora::settings::SaverSettings& settings = arguments.run.settings;
  const velmora::settings::SaverSettings drawn = test_support::WithoutPictureFolder(settings);
  PrintRun({arguments.run.width, arguments.run.height, settings.LagPercent * 0.01, settings.Auto,
            settings.AmplitudePixels, drawn.Pictures, drawn.ShowFps, drawn.Background, 0});
  std::printf(" settings");
  for (const velmora::settings::SettingField& field : velmora::settings::kSettingFields) {
    std::printf(" %.*s=%d", static_cast<int>(field.key.size()), field.key.data(),
                field.flag ? static_cast<int>(settings.*field.flag) : settings.*field.number);
  }
  const int start = arguments.run.start_second;
  std::printf("\n frames %d at %d a second from %02d:%02d:%02d, no picture folder\n",
              arguments.frames, arguments.run.frames_per_second, start / 3600, start / 60 % 60,
              start % 60);
  test_support::RunSaverFrames(arguments.run, arguments.frames, PrintFrame);
}

void TracePreview(int width, int height) {
  std::printf("preview %dx%d\n", width, height);
  for (int i = 1; i <= 12; ++i) {
    const auto dot = velmora::preview::HourDot(i, width, height);
    std::printf("  dot %d at %d,%d\n", i, dot.x, dot.y);
  }
  for (int seconds = 0; seconds < 86400; seconds += 13) {
    const TimeOfDay time{seconds / 3600, seconds / 60 % 60, seconds % 60};
    const auto ends = velmora::preview::HandEndsAt(time, width, height);
    std::printf("  %02d:%02d:%02d centre %d,%d hour %d,%d minute %d,%d second %d,%d\n", time.hour,
                time.minute, time.second, ends.centre.x, ends.centre.y, ends.hour.x, ends.hour.y,
                ends.minute.x, ends.minute.y, ends.second.x, ends.second.y);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    try {
      TraceSaverRun(frame_trace::ReadTraceArguments({argv + 1, argv + argc}));
      return 0;
    } catch (const frame_trace::TraceArgumentError& error) {
      std::fprintf(stderr, "velmora_frame_trace: %s\n%s", error.what(), frame_trace::kUsage);
      return 2;
    }
  }
  for (const Run& run : kRuns) TraceFrames(run);
  // The Display Settings' little monitor, a host of odd size, and a large one.
  TracePreview(152, 112);
  TracePreview(101, 77);
  TracePreview(1000, 700);
  return 0;
}
