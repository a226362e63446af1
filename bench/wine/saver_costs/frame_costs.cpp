// The tables of frames measured in one process: the frame and its parts against the bare loop,
// and the frame with each background.
#include "saver_costs/frame_costs.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"
#include "clock/builtin_pictures.h"
#include "present/text_stamps_win.h"
#include "saver_costs/background_picture.h"
#include "saver_costs/frame_loop.h"
#include "saver_costs/saver_reach.h"
#include "support/bitmap_writer.h"
#include "support/message_pump_win.h"
#include "support/temporary_folder.h"

namespace saver_costs {
namespace {

// A folder with twelve numeral pictures of 9 x 8 pixels in its "pict" folder, so that the picture
// numerals can be timed.
class NumeralPictures {
 public:
  NumeralPictures() : folder_("velmora_numerals") {
    std::filesystem::create_directories(folder_.PathOf("pict"));
    const std::vector<uint8_t> picture =
        test_support::BitmapFileBytes(9, 8, std::vector<uint32_t>(9 * 8, 0x2080FF));
    for (int n = 1; n <= 12; ++n) folder_.Write("pict/" + std::to_string(n) + ".bmp", picture);
  }
  // The folder, ending with its separator.
  std::wstring Folder() const { return folder_.Path().wstring() + L"\\"; }

 private:
  test_support::TemporaryFolder folder_;
};

// The saver under measurement and what its rows draw with: the saver as it runs (unpaced), and
// the same drawing and copying every frame whole, on which the bare loop runs too. Each row's
// form is brought in front of the other before it draws, so that its copies reach the screen.
class FrameBench {
 public:
  FrameBench()
      : tracked_(*OpenWindowedSaver({.paced = false}, numerals_.Folder())),
        whole_(*OpenWindowedSaver({.draw_whole = true, .paced = false}, numerals_.Folder())),
        device_(Display(whole_).Device()),
        back_(device_.BackSurface()),
        stamps_(device_) {
    dot_.LoadSurfaceImage(velmora::bitmap::DecodePackedBitmap(
        velmora::clock::BuiltinPictureBytes(velmora::clock::BuiltinPicture::GreenDot),
        velmora::bitmap::kLargestBuiltinPicturePixels));
    for (velmora::saver::SaverForm* form : {&tracked_, &whole_}) {
      UseBackground(*form, Background(64, 64));
      velmora::settings::SaverSettings& settings = form->State.settings;
      settings.Background = settings.BackgroundMove = settings.ShowFps = true;
    }
  }

  std::vector<Run> PartRuns();
  std::vector<Run> BackgroundRuns(const std::vector<velmora::bitmap::Image>& pictures);
  int Width() const { return device_.SurfaceWidth(); }
  int Height() const { return device_.SurfaceHeight(); }

 private:
  // `form` over the other one; once each time the rows change forms.
  void InFront(velmora::saver::SaverForm& form) {
    if (front_ == &form) return;
    SetWindowPos(form.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    test_support::PumpWaitingMessages();
    front_ = &form;
  }
  // The bare loop, with `steps` between its fill and its present of the whole surface.
  void FillAndPresent(const std::function<void()>& steps) {
    InFront(whole_);
    if (!device_.SurfaceReady()) return;
    back_.FillSurface(0);
    steps();
    Display(whole_).PresentFrame();
  }
  // The saver's frame as the form draws it, without a background.
  void SaverFrame(bool pictures, bool whole, bool read_out = true) {
    velmora::saver::SaverForm& form = whole ? whole_ : tracked_;
    velmora::settings::SaverSettings& settings = form.State.settings;
    settings.Pictures = pictures;
    settings.ShowFps = read_out;
    settings.Background = false;
    InFront(form);
    form.FrameTimerTimer(0);
  }
  // The saver's frame with `picture` as its background (none: nullptr); a new picture makes its
  // surfaces before the round's frames count.
  void BackgroundFrame(const velmora::bitmap::Image* picture, bool drifting);

  void Texts();
  void StampedTexts();
  void Dots();

  NumeralPictures numerals_;
  velmora::saver::SaverForm& tracked_;
  velmora::saver::SaverForm& whole_;
  velmora::saver::SaverForm* front_ = nullptr;
  velmora::dxdraw::TDXDraw& device_;
  velmora::dxdraw::TDirectDrawSurface& back_;
  velmora::present::TextStamps stamps_;
  // The second hand's dot, which a frame blits 46 times.
  velmora::dxdraw::TDirectDrawSurface dot_{device_};
  const velmora::bitmap::Image* background_ = nullptr;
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
  for (int i = 0; i < 46; ++i) back_.BlitSurface({10 * i, 300}, dot_.PictureRect(), dot_, true);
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
         InFront(whole_);
         if (device_.SurfaceReady()) Display(whole_).PresentFrame();
       },
       {}},
      {"  + taking and giving back the canvas (no text)",
       [=, this] { FillAndPresent(canvas); },
       {}},
      {"  + 64 x 64 background, resting",
       [this] { FillAndPresent([this] {
                  DrawBackground(whole_, {0, 0});
                }); },
       {}},
      {"  + 64 x 64 background, drifting",
       [this] { FillAndPresent([this] {
                  DrawBackground(whole_, {0.3, 0.3});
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

void FrameBench::BackgroundFrame(const velmora::bitmap::Image* picture, bool drifting) {
  velmora::settings::SaverSettings& settings = tracked_.State.settings;
  settings.Background = picture != nullptr;
  if (picture && picture != background_) {
    UseBackground(tracked_, *picture);
    background_ = picture;
  }
  settings.BackgroundMove = drifting;
  InFront(tracked_);
  tracked_.FrameTimerTimer(0);
}

// Each size resting, as the saver's settings have it unless asked, and drifting.
std::vector<Run> FrameBench::BackgroundRuns(const std::vector<velmora::bitmap::Image>& pictures) {
  tracked_.State.settings.Pictures = false;
  tracked_.State.settings.ShowFps = true;
  std::vector<Run> runs = {
      {"saver frame, no background", [this] { BackgroundFrame(nullptr, false); }, {}}};
  for (const bool drifting : {false, true}) {
    for (const velmora::bitmap::Image& picture : pictures) {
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
  {
    // Gone before the process ends, with the folder of its numeral pictures.
    FrameBench bench;
    std::printf("surface %d x %d\n", bench.Width(), bench.Height());
    std::vector<Run> parts = bench.PartRuns();
    TakeTurns(parts, seconds);
    PrintRuns("frame (unpaced, best of 5 rounds)", "x bare", parts);

    const std::vector<velmora::bitmap::Image> pictures = {
        Background(1, 1), Background(3, 5), Background(64, 64),
        Background(bench.Width(), bench.Height())};
    std::vector<Run> backgrounds = bench.BackgroundRuns(pictures);
    TakeTurns(backgrounds, seconds);
    PrintRuns("background (unpaced, best of 5 rounds)", "x none", backgrounds);
  }
  ExitProcess(0);
}

}  // namespace saver_costs
