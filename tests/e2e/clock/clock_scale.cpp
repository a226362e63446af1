// Measuring the resting clock's numeral circle at a given system scale (see clock_scale.h).
#include "e2e/clock/clock_scale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/clock/clock_run.h"
#include "e2e/harness/saver_fixtures.h"

namespace clock_e2e {
namespace {

// Light grey or white: the text's pixels. Wine may smooth the text's edges, so a one-pixel stroke
// of "I" can land on two columns of grey and none of pure white; the dots are coloured.
bool IsText(COLORREF c) {
  return c != CLR_INVALID && GetRValue(c) >= 128 && GetRValue(c) == GetGValue(c) &&
         GetGValue(c) == GetBValue(c);
}

// The leftmost text column among rows [top, bottom) and columns [left, right).
std::optional<int> LeftmostText(const e2e::Screenshot& shot, int left, int right, int top,
                                int bottom) {
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom; ++y)
      if (IsText(shot.At(x, y))) return x;
  return std::nullopt;
}

}  // namespace

SystemDpi::SystemDpi(DWORD dpi) {
  RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                  KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
  DWORD size = sizeof(old_);
  DWORD type = 0;
  had_old_ = RegQueryValueExW(key_, L"LogPixels", nullptr, &type, reinterpret_cast<BYTE*>(&old_),
                              &size) == ERROR_SUCCESS &&
             type == REG_DWORD;
  RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                 sizeof(dpi));
}

SystemDpi::~SystemDpi() {
  if (had_old_) {
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_),
                   sizeof(old_));
  } else {
    RegDeleteValueW(key_, L"LogPixels");
  }
  RegCloseKey(key_);
}

// IX's text starts r pixels left of the centre and III's r pixels right of it, both with their
// top edge on the centre's row and both with an I first, so their leftmost text columns lie 2r
// apart. Nothing else white or grey lies on those rows; a hand's dot may cover part of a
// numeral, never its whole height.
std::optional<ClockSize> RestingClockSize(const e2e::Screenshot& shot, POINT centre) {
  const int top = centre.y, bottom = centre.y + 60;
  const auto nine = LeftmostText(shot, 0, centre.x, top, bottom);
  const auto three = LeftmostText(shot, centre.x + 1, shot.width, top, bottom);
  if (!nine || !three) return std::nullopt;
  int highest = bottom, lowest = top - 1;
  for (int y = top; y < bottom; ++y)
    for (int x = *three; x < *three + 60; ++x)
      if (IsText(shot.At(x, y))) {
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
      }
  return ClockSize{(*three - *nine) / 2, lowest - highest + 1};
}

std::optional<ClockSize> RestingClockSizeAt(DWORD dpi, const char* screenshot, DWORD start_ms,
                                            DWORD settle_ms, DWORD exit_ms) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, RestingSettings({"all_monitors=0"}));
  const SystemDpi system_dpi(dpi);
  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  if (!saver_e2e::WaitForSaverWindow(saver, start_ms)) return std::nullopt;
  const POINT centre = RestingCentre();
  std::optional<ClockSize> last, size;
  e2e::WaitUntil(
      [&] {
        const std::optional<ClockSize> now = RestingClockSize(e2e::CaptureScreen(), centre);
        if (now && last && *now == *last) size = now;
        last = now;
        if (!size) Sleep(1000);
        return size.has_value();
      },
      settle_ms);
  e2e::SaveScreenshot(screenshot);
  e2e::TypeCharacter(L'q');
  EXPECT_TRUE(saver.WaitForExit(exit_ms)) << "the saver at " << dpi << " dpi did not close";
  return size;
}

}  // namespace clock_e2e
