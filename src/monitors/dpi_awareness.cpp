// Each mode's awareness of the display scale, and each monitor's dots per inch at it.
#include "monitors/dpi_awareness.h"

#include <limits>

namespace velmora::monitors {
namespace {

constexpr AwarenessRequest kPerMonitorRequests[] = {
    AwarenessRequest::ContextPerMonitorV2,
    AwarenessRequest::ContextPerMonitor,
    AwarenessRequest::ShellPerMonitor,
    AwarenessRequest::SystemAware,
};
constexpr AwarenessRequest kSystemRequests[] = {AwarenessRequest::SystemAware};

DpiAwareness AwarenessOf(AwarenessRequest request) {
  return request == AwarenessRequest::SystemAware ? DpiAwareness::System : DpiAwareness::PerMonitor;
}

int32_t Dpi(uint32_t dpi) {
  constexpr uint32_t kLargest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(dpi > kLargest ? kLargest : dpi);
}

}  // namespace

DpiAwareness WantedAwareness(SaverMode mode) {
  return mode == SaverMode::Saver ? DpiAwareness::PerMonitor : DpiAwareness::System;
}

std::span<const AwarenessRequest> RequestsFor(DpiAwareness wanted) {
  switch (wanted) {
    case DpiAwareness::PerMonitor:
      return kPerMonitorRequests;
    case DpiAwareness::System:
      return kSystemRequests;
    case DpiAwareness::Unaware:
      break;
  }
  return {};
}

AwarenessOutcome BecomeDpiAware(DpiAwareness wanted, DpiSystem& system) {
  AwarenessOutcome outcome;
  for (const AwarenessRequest request : RequestsFor(wanted)) {
    const RequestAnswer answer = system.Request(request);
    if (answer == RequestAnswer::Taken) {
      outcome.taken = request;
      break;
    }
    if (answer == RequestAnswer::AlreadySet) {
      outcome.already_set = true;
      break;
    }
  }
  // The system's own word where it has one: SetProcessDPIAware may say true and change nothing
  // (Wine's does, on a process already per-monitor aware), and "set already" says nothing of
  // which.
  if (const std::optional<DpiAwareness> current = system.CurrentAwareness()) {
    outcome.awareness = *current;
  } else if (outcome.taken) {
    outcome.awareness = AwarenessOf(*outcome.taken);
  }
  return outcome;
}

int32_t MonitorDpi(DpiAwareness awareness, DpiSystem& system, MonitorId monitor) {
  switch (awareness) {
    case DpiAwareness::Unaware:
      return clock::kBaseDpi;
    case DpiAwareness::PerMonitor:
      if (const std::optional<uint32_t> dpi = system.EffectiveMonitorDpi(monitor)) return Dpi(*dpi);
      break;
    case DpiAwareness::System:
      break;
  }
  return Dpi(system.SystemDpi());
}

clock::DisplayScale MonitorScale(DpiAwareness awareness, DpiSystem& system, MonitorId monitor) {
  return clock::ScaleForDpi(MonitorDpi(awareness, system, monitor));
}

}  // namespace velmora::monitors
