#pragma once
#include <cstdint>

namespace platform {

// The one process-wide pseudo-random generator.
class RandomSource {
 public:
  static RandomSource& Instance();

  // Next number in [0, 1) as a single-precision value.
  float Rnd();
  // Mixes the time (seconds since midnight) into the state. Reseeding with an
  // unchanged time does not restart the sequence: draws within one clock tick differ.
  void Randomize(float seconds);
  // Tests start from a known state.
  void Seed(std::uint64_t state) { state_ = state; }

 private:
  std::uint64_t Next();
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

// Seconds since midnight, local time, as the time-of-day clock gives it.
float TimerSeconds();

}  // namespace platform
