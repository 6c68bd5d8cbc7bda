#include "platform/core/RandomSource.h"

#include <QTime>
#include <bit>
#include <cstring>

namespace platform {

RandomSource& RandomSource::Instance() {
  static RandomSource source;
  return source;
}

std::uint64_t RandomSource::Next() {
  // splitmix64: every state is a valid one, so mixing in arbitrary bits is safe.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

float RandomSource::Rnd() {
  // 24 random bits give every float step of [0, 1) and never 1.
  return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

void RandomSource::Randomize(float seconds) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &seconds, sizeof bits);
  state_ = std::rotl(state_, 17) ^ (static_cast<std::uint64_t>(bits) * 0xd6e8feb86659fd93ULL);
  Next();
}

float TimerSeconds() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

}  // namespace platform
