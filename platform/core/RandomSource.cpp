#include "platform/core/RandomSource.h"

#include <ctime>

namespace platform {

RandomSource& RandomSource::Instance() {
  static RandomSource source;
  return source;
}

float TimerSeconds() {
  // A local-time conversion takes the time-zone lock, so the UTC second of
  // the last local midnight is worked out once per quarter hour (offsets
  // change only on quarter-hour boundaries) and reused until then. The coarse
  // clock ticks about as often as the desktop's time of day.
  static long long midnight = 0;    // UTC second at which the local day began
  static long long validUntil = 0;  // first second of the next quarter hour
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  const long long t = now.tv_sec;
  if (t >= validUntil || t < validUntil - 900) {
    const time_t at = static_cast<time_t>(t);
    tm local{};
    localtime_r(&at, &local);
    const long long sinceMidnight = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    midnight = t - sinceMidnight;
    validUntil = t - t % 900 + 900;
  }
  return static_cast<float>(static_cast<double>(t - midnight) + now.tv_nsec * 1e-9);
}

}  // namespace platform
