// Keeping one window of the saver's over each of a list of monitor areas (a cover or a monitor's
// clock): a window already over a wanted area stays, the others move to the areas left, and the
// rest go or are made; each is stacked against the saver's own window.
#pragma once

#include <windows.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/geometry_win.h"

namespace velmora::monitors {

inline bool OverlapsWindow(const Rect& area, HWND window) {
  RECT window_area;
  if (!window || !GetWindowRect(window, &window_area)) return false;
  return !IsEmpty(Intersection(area, FromRECT(window_area)));
}

// `Window` has Handle(), Area(), Place(area, above) and Close().
template <class Window>
class MonitorWindows {
 public:
  // Makes a window over an area, hidden; Place shows it. Throws when it cannot be made.
  using Make = std::function<std::unique_ptr<Window>(const Rect& area)>;

  explicit MonitorWindows(Make make) : make_(std::move(make)) {}
  ~MonitorWindows() { Clear(); }
  MonitorWindows(const MonitorWindows&) = delete;
  MonitorWindows& operator=(const MonitorWindows&) = delete;

  // One window over each of `wanted`, stacked against `saver`; a window that cannot be made is
  // left out, and one whose window the system took is made anew. Gives the windows made or moved
  // now, in the order of `wanted`.
  std::vector<Window*> Update(HWND saver, std::vector<Rect> wanted) {
    closed_.clear();
    std::erase_if(windows_, [](const auto& window) { return !window->Handle(); });
    std::vector<std::unique_ptr<Window>> spare;
    for (auto& window : windows_) {
      const auto match = std::find(wanted.begin(), wanted.end(), window->Area());
      if (match != wanted.end()) {
        wanted.erase(match);
      } else {
        spare.push_back(std::move(window));
      }
    }
    std::erase(windows_, nullptr);
    std::vector<Window*> placed;
    bool raise_saver = false;
    for (const Rect& area : wanted) {
      std::unique_ptr<Window> window;
      if (!spare.empty()) {
        window = std::move(spare.back());
        spare.pop_back();
      } else {
        try {
          window = make_(area);
        } catch (const std::exception&) {
          // The saver runs on without this monitor's window.
          continue;
        }
      }
      // A window that overlaps the saver's goes on top, and the saver's is raised above it
      // afterwards: under Wine, only raising the saver's window restacks the windows as X shows
      // them, and a window put below it but left above it in X is raised again at the next mouse
      // event. A window beside the saver's goes below it, and the saver's is left alone.
      const bool overlaps = OverlapsWindow(area, saver);
      window->Place(area, overlaps ? nullptr : saver);
      raise_saver = raise_saver || overlaps;
      placed.push_back(window.get());
      windows_.push_back(std::move(window));
    }
    if (raise_saver) {
      SetWindowPos(saver, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return placed;
  }

  // Removes every window. Safe inside a window's own input handler: its object lives on until
  // the next Update or the end.
  void Clear() {
    for (auto& window : windows_) {
      window->Close();
      closed_.push_back(std::move(window));
    }
    windows_.clear();
  }

  // True when Update(saver, wanted) would keep every window as it is.
  bool Keeps(std::vector<Rect> wanted) const {
    if (wanted.size() != windows_.size()) return false;
    for (const auto& window : windows_) {
      const auto match = std::find(wanted.begin(), wanted.end(), window->Area());
      if (!window->Handle() || match == wanted.end()) return false;
      wanted.erase(match);
    }
    return true;
  }

  const std::vector<std::unique_ptr<Window>>& All() const { return windows_; }
  bool Empty() const { return windows_.empty(); }

  std::vector<HWND> Windows() const {
    std::vector<HWND> windows;
    for (const auto& window : windows_) {
      if (window->Handle()) windows.push_back(window->Handle());
    }
    return windows;
  }

 private:
  Make make_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<Window>> closed_;
};

}  // namespace velmora::monitors
