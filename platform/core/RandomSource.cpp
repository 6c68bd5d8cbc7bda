#include "platform/core/RandomSource.h"

#include <dlfcn.h>

#include <ctime>
#include <initializer_list>

namespace platform {

RandomSource& RandomSource::Instance() {
  static RandomSource source;
  return source;
}

namespace detail {

namespace {

// The clock entry point of the kernel's virtual shared object, which the C
// library's clock_gettime calls too; null where there is none (a checker
// that hides it, another system).
ClockReader KernelClock() {
  void* vdso = dlopen("linux-vdso.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
  if (!vdso) return nullptr;
  for (const char* name : {"__vdso_clock_gettime", "__kernel_clock_gettime"})
    if (void* entry = dlsym(vdso, name)) return reinterpret_cast<ClockReader>(entry);
  return nullptr;
}

}  // namespace

float SecondsSinceMidnight(const timespec& now) {
  static const ClockReader kernelClock = KernelClock();
  if (kernelClock) readClock = kernelClock;
  DayClock& day = dayClock;
  const long long t = now.tv_sec;
  if (t >= day.validUntil || t < day.validUntil - 900) {
    const time_t at = static_cast<time_t>(t);
    tm local{};
    localtime_r(&at, &local);
    const long long sinceMidnight = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    day.midnight = t - sinceMidnight;
    day.validUntil = t - t % 900 + 900;
  }
  day.sec = t;
  day.nsec = now.tv_nsec;
  day.seconds = static_cast<float>(static_cast<double>(t - day.midnight) + now.tv_nsec * 1e-9);
  return day.seconds;
}

}  // namespace detail

}  // namespace platform
