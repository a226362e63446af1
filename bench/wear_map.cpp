// Measured run: the wear the saver's clock puts on a 1920 x 1080 monitor in an hour at 60 frames a
// second, for a few settings. Each run composes the saver's own frames (the target timer, the
// follower chain, the lag from the measured rate, the time of day going on) into a recording
// target, with the built-in pictures and the numerals' text at their real sizes (no picture
// folder), and counts for every pixel the frames in which anything lit it, weighted by the
// brightness the clock is drawn at: once with each drawing's lit pixels (the wear), once with its
// whole box (as estimates that take a drawing's rectangle count). Prints the figures and writes
// each run's heat map of lit pixels, wear-NAME.png (wear/heat_map.h).
//   build/native/bench/velmora_wear_map [FOLDER [MINUTES [SHRINK]]]
// FOLDER takes the heat maps (default: the current folder), MINUTES the run's length (60), SHRINK
// the maps' reduction (4: 480 x 270).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bitmap/dimming.h"
#include "support/saver_run.h"
#include "support/settings_arguments.h"
#include "wear/heat_map.h"
#include "wear/lit_masks.h"
#include "wear/wear_counts.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kFramesPerSecond = 60;

struct WearRun {
  const char* name;  // of the heat map's file, wear-NAME.png
  std::vector<std::string> settings;
};

const WearRun kRuns[] = {
    {"defaults", {}},
    {"amplitude-0", {"amplitude=0"}},
    {"wander", {"wander=1"}},
    {"wander-brightness-50", {"wander=1", "brightness=50"}},
};

// The share of its full brightness the clock is drawn at: the settings file's value as the saver
// takes it.
double BrightnessWeight(const velmora::settings::SaverSettings& settings) {
  return velmora::bitmap::ClampedBrightness(settings.BrightnessPercent) /
         static_cast<double>(velmora::bitmap::kFullPercent);
}

std::string Joined(const std::vector<std::string>& settings) {
  std::string text;
  for (const std::string& setting : settings) text += (text.empty() ? "" : " ") + setting;
  return text.empty() ? "defaults" : text;
}

struct Row {
  std::string settings;
  double weight = 1;
  wear_map::WearFigures figures;
  int64_t over_tenth = 0, over_hundredth = 0;
  int32_t most_lit_x = 0, most_lit_y = 0;
  double seconds = 0;
};

// A run of the saver's frames counted into `counts`, summed up as a row of the table.
Row CountRun(const velmora::settings::SaverSettings& settings, const wear_map::ClockMasks& masks,
             int minutes, wear_map::WearCounts& counts) {
  Row row;
  const auto start = std::chrono::steady_clock::now();
  test_support::RunSaverFrames(
      {.settings = settings,
       .width = kWidth,
       .height = kHeight,
       .frames_per_second = kFramesPerSecond},
      minutes * 60 * kFramesPerSecond,
      [&](int, const velmora::TimeOfDay&, const std::vector<test_support::Drawn>& drawn,
          const velmora::clock::ClockMotion&) { counts.Frame(drawn, masks); });
  row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  row.weight = BrightnessWeight(settings);
  row.figures = counts.Figures();
  row.over_tenth = counts.PixelsLitOver(0.10, row.weight);
  row.over_hundredth = counts.PixelsLitOver(0.01, row.weight);
  const auto most = std::max_element(counts.Lit().begin(), counts.Lit().end());
  row.most_lit_x = static_cast<int32_t>((most - counts.Lit().begin()) % kWidth);
  row.most_lit_y = static_cast<int32_t>((most - counts.Lit().begin()) / kWidth);
  return row;
}

std::string Percent(double frames, double of, double weight) {
  if (of <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", 100.0 * frames * weight / of);
  return text;
}

void PrintHeading(const char* what) {
  std::printf("\n%s\n%-24s %9s %11s %14s %12s %11s %8s\n", what, "settings", "most lit", "at",
              "10 min, worst", "pixels >10%", "pixels >1%", "seconds");
}

void PrintRow(const Row& row) {
  const std::string at = std::to_string(row.most_lit_x) + "," + std::to_string(row.most_lit_y);
  std::printf(
      "%-24s %9s %11s %14s %12lld %11lld %8.1f\n", row.settings.c_str(),
      Percent(row.figures.most_lit, static_cast<double>(row.figures.frames), row.weight).c_str(),
      at.c_str(),
      Percent(row.figures.most_lit_window, static_cast<double>(row.figures.window_frames),
              row.weight)
          .c_str(),
      static_cast<long long>(row.over_tenth), static_cast<long long>(row.over_hundredth),
      row.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  const int minutes = argc > 2 ? std::atoi(argv[2]) : 60;
  const int shrink = argc > 3 ? std::atoi(argv[3]) : 4;
  if (minutes < 1 || shrink < 1) {
    std::fprintf(stderr, "usage: velmora_wear_map [FOLDER [MINUTES [SHRINK]]]\n");
    return 2;
  }
  std::printf(
      "%d minutes at %d frames a second on %d x %d from 10:00:00, no picture folder;\n"
      "shares weighted by the brightness; ten minutes: every window from a whole minute\n",
      minutes, kFramesPerSecond, kWidth, kHeight);
  for (const wear_map::Coverage coverage :
       {wear_map::Coverage::LitPixels, wear_map::Coverage::Boxes}) {
    const bool lit = coverage == wear_map::Coverage::LitPixels;
    PrintHeading(lit ? "Each drawing's lit pixels (the heat maps):"
                     : "Each drawing's whole box (pictures' rectangles, the text's extents):");
    const wear_map::ClockMasks masks(coverage);
    for (const WearRun& run : kRuns) {
      velmora::settings::SaverSettings settings;
      try {
        settings = test_support::SettingsFromArguments(run.settings);
      } catch (const test_support::SettingsArgumentError& error) {
        std::printf("%-24s not run: %s\n", Joined(run.settings).c_str(), error.what());
        continue;
      }
      wear_map::WearCounts counts(kWidth, kHeight, kFramesPerSecond * 60);
      Row row = CountRun(settings, masks, minutes, counts);
      row.settings = Joined(run.settings);
      PrintRow(row);
      if (!lit) continue;
      const std::string path = folder + "/wear-" + run.name + ".png";
      if (!wear_map::WritePng(path, wear_map::HeatMap(counts, row.weight, shrink))) {
        std::fprintf(stderr, "velmora_wear_map: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
