// The local time of day from the system clock.
#include <windows.h>

#include "base/time_of_day.h"

namespace velmora {

TimeOfDay LocalTimeOfDay() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, now.wSecond};
}

}  // namespace velmora
