#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace platform {

// The one process-wide pseudo-random generator. Inline: the character source
// reseeds and draws for every cell of a page.
class RandomSource {
 public:
  static RandomSource& Instance();

  // Next number in [0, 1) as a single-precision value.
  float Rnd() {
    // 24 random bits give every float step of [0, 1) and never 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
  }
  // The integer part of Rnd() * n, worked in double precision, for 0 <= n <
  // 2^29, without leaving whole numbers: Rnd() is m / 2^24 exactly (m < 2^24),
  // and m * n / 2^24 is exact in a double, so its integer part is
  // (m * n) >> 24. Takes the same draw as Rnd().
  int Below(int n) {
    return static_cast<int>(((Next() >> 40) * static_cast<std::uint64_t>(n)) >> 24);
  }
  // Mixes the time (seconds since midnight) into the state. Reseeding with an
  // unchanged time does not restart the sequence: draws within one clock tick differ.
  void Randomize(float seconds) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    state_ = std::rotl(state_, 17) ^ (static_cast<std::uint64_t>(bits) * 0xd6e8feb86659fd93ULL);
    Next();
  }
  // Tests start from a known state.
  void Seed(std::uint64_t state) { state_ = state; }

 private:
  std::uint64_t Next() {
    // splitmix64: every state is a valid one, so mixing in arbitrary bits is safe.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

namespace detail {
// The last reading of the clock and the seconds since midnight worked out for
// it, and the UTC second at which the local day began, valid from the quarter
// hour before `validUntil` (time-zone offsets change only on quarter-hour
// bounds). The window thread's alone, as the generator is.
struct DayClock {
  long long sec = -1;
  long nsec = 0;
  float seconds = 0;
  long long midnight = 0;
  long long validUntil = 0;
};
inline DayClock dayClock;
// How the clock is read: the C library's clock_gettime until the first reading
// puts the kernel's own entry point in its place, which saves the library's
// indirection on every cell.
using ClockReader = int (*)(clockid_t, timespec*);
inline ClockReader readClock = &clock_gettime;
// The seconds since midnight of a reading that differs from the last one; the
// local midnight is worked out anew (under the time-zone lock) once a quarter hour.
float SecondsSinceMidnight(const timespec& now);
}  // namespace detail

// Seconds since midnight, local time, as the time-of-day clock gives it.
// Inline and cheap enough to read for every cell of a page: one read of the
// coarse clock (which ticks about as often as the desktop's time of day, so
// most readings equal the last and reuse its seconds), no lock, and no
// time-zone lookup but once a quarter hour.
inline float TimerSeconds() {
  timespec now{};
  detail::readClock(CLOCK_REALTIME_COARSE, &now);
  const detail::DayClock& day = detail::dayClock;
  if (now.tv_sec == day.sec && now.tv_nsec == day.nsec) [[likely]]
    return day.seconds;
  return detail::SecondsSinceMidnight(now);
}

}  // namespace platform
