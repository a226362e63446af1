// Loading the clock's pictures: each group of files is tried in its own guarded block, and a
// missing or unreadable file quietly takes that group's fall-back.
#include "clock/clock_pictures.h"

#include <exception>

namespace velmora::clock {
namespace {

void LoadHands(PictureLoader& loader, const std::wstring& folder) {
  try {
    loader.LoadSurfaceFile(ClockPicture::Second, folder + L"pict/s.bmp");
    loader.LoadSurfaceFile(ClockPicture::Minute, folder + L"pict/m.bmp");
    loader.LoadSurfaceFile(ClockPicture::Hour, folder + L"pict/h.bmp");
    return;
  } catch (const std::exception&) {
  }
  // The three hands come as a set: one missing file replaces the ones that did load too.
  loader.LoadSurfaceImage(ClockPicture::Second, BuiltinPicture::GreenDot);
  loader.LoadSurfaceImage(ClockPicture::Minute, BuiltinPicture::YellowDot);
  loader.LoadSurfaceImage(ClockPicture::Hour, BuiltinPicture::RedDot);
}

void LoadCentre(PictureLoader& loader, const std::wstring& folder) {
  try {
    loader.LoadSurfaceFile(ClockPicture::Centre, folder + L"pict/0.bmp");
    return;
  } catch (const std::exception&) {
  }
  loader.LoadSurfaceImage(ClockPicture::Centre, BuiltinPicture::GreenDot);
}

bool LoadNumerals(PictureLoader& loader, const std::wstring& folder) {
  try {
    for (int n = 1; n <= 12; ++n) {
      loader.LoadSurfaceFile(FacePicture(n), folder + L"pict/" + std::to_wstring(n) + L".bmp");
    }
  } catch (const std::exception&) {
    // A face with some numerals missing would look broken: draw all of them as text instead.
    return false;
  }
  return true;
}

}  // namespace

bool LoadClockPictures(PictureLoader& loader, const std::wstring& module_folder) {
  LoadHands(loader, module_folder);
  LoadCentre(loader, module_folder);
  return LoadNumerals(loader, module_folder);
}

}  // namespace velmora::clock
