/*
 * Expands a 64-bit seed into four 32-bit words of state and steps them with integer operations, so
 * equal seeds give equal sequences.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Rng::Seed(uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_[0] = uint32_t(a);
  s_[1] = uint32_t(a >> 32);
  s_[2] = uint32_t(b);
  s_[3] = uint32_t(b >> 32);
  // An all-zero state would stay zero forever, since Next only shifts, xors and rotates it.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Rng::Next() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

float Rng::Value() {
  // 24 bits spread over [0, 1] inclusive, so both ends can come out.
  return float(Next() >> 8) / float((1u << 24) - 1);
}

int Rng::Range(int a, int b) {
  if (b <= a) return a;
  // Taken in 64 bits because b - a can overflow int. For a = -2, b = 3 the span is 5 and results
  // run from -2 to 2.
  uint32_t span = uint32_t(int64_t(b) - int64_t(a));
  return int(int64_t(a) + int64_t(Next() % span));
}

}  // namespace engine
