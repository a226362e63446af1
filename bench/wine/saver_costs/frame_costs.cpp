// The tables of frames measured in one process: the frame and its parts against the bare loop,
// and the frame with each background.
#include "saver_costs/frame_costs.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "present/text_stamps_win.h"
#include "saver_costs/background_picture.h"
#include "saver_costs/frame_loop.h"
#include "saver_costs/saver_reach.h"

namespace saver_costs {
namespace {

// The saver under measurement and what its rows draw with.
class FrameBench {
 public:
  FrameBench()
      : form_(*OpenWindowedSaver()),
        display_(*form_.DXDraw1),
        back_(display_.BackSurface()),
        settings_(form_.State.Settings),
        stamps_(display_) {
    SetPaced(form_, false);
    LoadNumeralPictures(form_, velmora::Image{9, 8, std::vector<uint32_t>(9 * 8, 0x2080FF)});
    UseBackground(form_, Background(64, 64));
    settings_.Background = settings_.BackgroundMove = settings_.ShowFps = true;
  }

  std::vector<Run> PartRuns();
  std::vector<Run> BackgroundRuns(const std::vector<velmora::Image>& pictures);
  int Width() const { return display_.SurfaceWidth(); }
  int Height() const { return display_.SurfaceHeight(); }
  void DrawChangesOnly() { SetDrawWhole(form_, false); }

 private:
  // The bare loop, with `steps` between its fill and its present.
  void FillAndPresent(const std::function<void()>& steps) {
    if (!display_.SurfaceReady()) return;
    back_.FillSurface(0);
    steps();
    PresentWhole(form_);
  }
  // The saver's frame as the form draws it, without a background.
  void SaverFrame(bool pictures, bool whole, bool read_out = true) {
    settings_.Pictures = pictures;
    settings_.ShowFps = read_out;
    settings_.Background = false;
    SetDrawWhole(form_, whole);
    form_.DXTimer1Timer(0);
  }
  // The saver's frame with `picture` as its background (none: nullptr); a new picture makes its
  // surfaces before the round's frames count.
  void BackgroundFrame(const velmora::Image* picture, bool drifting);

  void Texts();
  void StampedTexts();
  void Dots();

  TForm1& form_;
  dxdraw::TDXDraw& display_;
  dxdraw::TDirectDrawSurface& back_;
  velmora::SaverSettings& settings_;
  present::TextStamps stamps_;
  const velmora::Image* background_ = nullptr;
};

void FrameBench::Texts() {
  back_.WriteText({0, 0}, L"FPS: 0");
  back_.ReleaseCanvas();
  for (int i = 0; i < 12; ++i) back_.WriteText({300 + 8 * i, 100 + 30 * i}, L"VIII");
  back_.ReleaseCanvas();
}

void FrameBench::StampedTexts() {
  stamps_.Write({0, 0}, L"FPS: 0");
  for (int i = 0; i < 12; ++i) stamps_.Write({300 + 8 * i, 100 + 30 * i}, L"VIII");
}

void FrameBench::Dots() {
  dxdraw::TDirectDrawSurface& dot = DotSurface(form_);
  for (int i = 0; i < 46; ++i) back_.BlitSurface({10 * i, 300}, dot.PictureRect(), dot, true);
}

std::vector<Run> FrameBench::PartRuns() {
  const auto canvas = [this] {
    back_.SurfaceCanvas();
    back_.ReleaseCanvas();
  };
  return {
      {"bare fill + present", [this] { FillAndPresent([] {}); }, {}},
      {"present alone, no fill",
       [this] {
         if (display_.SurfaceReady()) PresentWhole(form_);
       },
       {}},
      {"  + taking and giving back the canvas (no text)",
       [=, this] { FillAndPresent(canvas); },
       {}},
      {"  + 64 x 64 background, resting",
       [this] { FillAndPresent([this] {
                  DrawBackground(form_, {0, 0});
                }); },
       {}},
      {"  + 64 x 64 background, drifting",
       [this] { FillAndPresent([this] {
                  DrawBackground(form_, {0.3, 0.3});
                }); },
       {}},
      {"  + read-out and 12 numerals as text", [this] { FillAndPresent([this] { Texts(); }); }, {}},
      {"  + the same text from stamps", [this] { FillAndPresent([this] { StampedTexts(); }); }, {}},
      {"  + 46 transparent dot blits", [this] { FillAndPresent([this] { Dots(); }); }, {}},
      {"the time of day alone (GetLocalTime), no present",
       [] {
         SYSTEMTIME now;
         GetLocalTime(&now);
       },
       {}},
      {"saver frame, text numerals", [this] { SaverFrame(false, false); }, {}},
      {"saver frame, picture numerals", [this] { SaverFrame(true, false); }, {}},
      {"saver frame, picture numerals, no read-out",
       [this] { SaverFrame(true, false, false); },
       {}},
      {"  the same drawn and copied whole, text", [this] { SaverFrame(false, true); }, {}},
      {"  the same drawn and copied whole, pictures", [this] { SaverFrame(true, true); }, {}},
  };
}

void FrameBench::BackgroundFrame(const velmora::Image* picture, bool drifting) {
  settings_.Background = picture != nullptr;
  if (picture && picture != background_) {
    UseBackground(form_, *picture);
    background_ = picture;
  }
  settings_.BackgroundMove = drifting;
  form_.DXTimer1Timer(0);
}

// Each size resting, as the saver's settings have it unless asked, and drifting.
std::vector<Run> FrameBench::BackgroundRuns(const std::vector<velmora::Image>& pictures) {
  settings_.Pictures = false;
  settings_.ShowFps = true;
  std::vector<Run> runs = {
      {"saver frame, no background", [this] { BackgroundFrame(nullptr, false); }, {}}};
  for (const bool drifting : {false, true}) {
    for (const velmora::Image& picture : pictures) {
      const std::string size =
          picture.width == Width() && picture.height == Height()
              ? "of the surface's size"
              : std::to_string(picture.width) + " x " + std::to_string(picture.height);
      runs.push_back({"background " + size + (drifting ? ", drifting" : ", resting"),
                      [this, &picture, drifting] { BackgroundFrame(&picture, drifting); },
                      {}});
    }
  }
  return runs;
}

}  // namespace

void MeasureFramesChild(double seconds) {
  FrameBench bench;
  std::printf("surface %d x %d\n", bench.Width(), bench.Height());
  std::vector<Run> parts = bench.PartRuns();
  TakeTurns(parts, seconds);
  PrintRuns("frame (unpaced, best of 5 rounds)", "x bare", parts);
  bench.DrawChangesOnly();

  const std::vector<velmora::Image> pictures = {Background(1, 1), Background(3, 5),
                                                Background(64, 64),
                                                Background(bench.Width(), bench.Height())};
  std::vector<Run> backgrounds = bench.BackgroundRuns(pictures);
  TakeTurns(backgrounds, seconds);
  PrintRuns("background (unpaced, best of 5 rounds)", "x none", backgrounds);
  ExitProcess(0);
}

}  // namespace saver_costs
