#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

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

// Seconds since midnight, local time, as the time-of-day clock gives it.
// Cheap enough to read for every cell of a page (no lock, no time-zone lookup
// but once a quarter hour).
float TimerSeconds();

}  // namespace platform
