// SaverForm over the monitors: its clocks and covers fitted to the monitor list, each clock at
// its monitor's scale and on its monitor's DirectDraw device.
#include "saver/saver_form_win.h"

#include "monitors/clock_layout.h"
#include "monitors/monitor_scale_win.h"
#include "saver/clock_devices.h"

namespace velmora::saver {
namespace {

// Spreads the monitors' clocks' seeds apart from the primary's (0) and from each other's.
constexpr uint32_t kSeedStep = 2654435761u;

}  // namespace

bool SaverForm::FitMonitors() {
  const bool had_others = !MonitorClocks->Empty() || !Covers->Windows().empty();
  // A list the system cannot give leaves everything as it is.
  const std::optional<std::vector<monitors::MonitorArea>> monitors = Monitors->Monitors();
  if (!monitors) return had_others;
  // Full screen, the primary's display mode changes and the other monitors stay black.
  const bool clock_on_every_monitor = State.settings.AllMonitors && !State.settings.FullScreen;
  const monitors::SaverLayout layout = monitors::LayOutSaver(*monitors, clock_on_every_monitor);
  const std::vector<velmora::Rect> others(
      layout.clocks.empty() ? layout.clocks.end() : layout.clocks.begin() + 1, layout.clocks.end());
  const bool has_covers = Covers->Update(Handle(), layout.covers);
  if (MonitorClocks->Keeps(others)) return had_others || has_covers || !MonitorClocks->Empty();
  // Every display closes while the clocks' windows change, and opens again afterwards: under
  // Wine, moving or removing a window over the primary's while its display presents can hang.
  // With a retry due, the displays that did open before the failure close too, and the retry
  // makes them all.
  const bool open = DisplaysOpen(run_state_);
  LetDisplaysGo();
  for (MonitorClock* clock : MonitorClocks->Update(Handle(), others)) StartMonitorClock(*clock);
  if (open) MakeDisplay();
  return had_others || has_covers || !MonitorClocks->Empty();
}

void SaverForm::ChooseDevices() {
  const std::vector<monitors::MonitorArea> monitors =
      Monitors->Monitors().value_or(std::vector<monitors::MonitorArea>{});
  // The primary's clock covers the primary monitor, whatever its window's size; each other clock
  // its own monitor.
  const std::vector<velmora::Rect> primary = monitors::LayOutSaver(monitors, false).clocks;
  std::vector<velmora::Rect> areas = {primary.empty() ? velmora::Rect{} : primary.front()};
  for (const auto& window : MonitorClocks->All()) areas.push_back(window->Area());
  const std::vector<std::optional<dxdraw::MonitorDevice>> devices = ChooseClockDevices(
      monitors, areas, Devices->Devices().value_or(std::vector<dxdraw::ListedDevice>{}));
  const std::vector<SaverClock*> clocks = Clocks();
  for (size_t i = 0; i < clocks.size() && i < devices.size(); ++i)
    clocks[i]->Display().SetDevice(devices[i]);
}

void SaverForm::StartMonitorClock(MonitorClock& clock) {
  // Each monitor at its own scale, where the system tells it.
  clock.Clock().Start({.settings = State.settings,
                       .background = background_ ? &*background_ : nullptr,
                       .seed = kSeedStep * ++clocks_started_,
                       .scale = monitors::AreaMonitorScale(clock.Area())});
}

void SaverForm::FollowScaleChange(SaverClock& clock, const clock::DisplayScale& scale) {
  if (State.settings.FullScreen) return;
  clock.FollowScaleChange(State.settings, scale);
}

}  // namespace velmora::saver
