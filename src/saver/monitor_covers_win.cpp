// Keeping one cover over each monitor that CoverAreas chooses.
#include "saver/monitor_covers_win.h"

#include <algorithm>
#include <exception>

#include "base/geometry_win.h"
#include "saver/cover_layout.h"

namespace velmora {
namespace {

bool OverlapsWindow(const Rect& area, HWND window) {
  RECT window_area;
  if (!window || !GetWindowRect(window, &window_area)) return false;
  return !IsEmpty(Intersection(area, FromRECT(window_area)));
}

}  // namespace

MonitorCovers::MonitorCovers(const MonitorList& monitors, CoverInputHandlers handlers)
    : monitors_(monitors), handlers_(std::move(handlers)) {}

MonitorCovers::~MonitorCovers() {
  Clear();
}

bool MonitorCovers::Update(HWND clock) {
  closed_.clear();
  const bool had_covers = !covers_.empty();
  const std::optional<std::vector<MonitorArea>> monitors = monitors_.Monitors();
  if (!monitors) return had_covers;
  std::vector<Rect> wanted = CoverAreas(*monitors);
  bool raise_clock = false;

  // A cover already over a wanted area stays as it is; the others move to the areas left, and
  // the rest go or are made. A cover whose window the system took is made anew.
  std::erase_if(covers_, [](const auto& cover) { return !cover->Handle(); });
  std::vector<std::unique_ptr<MonitorCover>> spare;
  for (auto& cover : covers_) {
    const auto match = std::find(wanted.begin(), wanted.end(), cover->Area());
    if (match != wanted.end()) {
      wanted.erase(match);
    } else {
      spare.push_back(std::move(cover));
    }
  }
  std::erase(covers_, nullptr);
  for (const Rect& area : wanted) {
    std::unique_ptr<MonitorCover> cover;
    if (!spare.empty()) {
      cover = std::move(spare.back());
      spare.pop_back();
    } else {
      try {
        cover = std::make_unique<MonitorCover>(area, handlers_);
      } catch (const std::exception&) {
        // The saver runs on without this monitor covered.
        continue;
      }
    }
    // A cover that overlaps the clock's window goes on top, and the clock is raised above it
    // afterwards: under Wine, only raising the clock restacks the windows as X shows them, and
    // a cover put below the clock but left above it in X is raised again at the next mouse
    // event. A cover beside the clock goes below it, and the clock is left alone.
    const bool overlaps = OverlapsWindow(area, clock);
    cover->Place(area, overlaps ? nullptr : clock);
    raise_clock = raise_clock || overlaps;
    covers_.push_back(std::move(cover));
  }
  if (raise_clock) {
    SetWindowPos(clock, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return had_covers || !covers_.empty();
}

void MonitorCovers::Clear() {
  for (auto& cover : covers_) {
    cover->Close();
    closed_.push_back(std::move(cover));
  }
  covers_.clear();
}

std::vector<HWND> MonitorCovers::Windows() const {
  std::vector<HWND> windows;
  for (const auto& cover : covers_) {
    if (cover->Handle()) windows.push_back(cover->Handle());
  }
  return windows;
}

}  // namespace velmora
