#pragma once
// The one random generator of the game. Everything that draws a random number goes through
// it, so a match is a function of its seed. Conventions: a decimal drawn from [a, b] may
// take both ends; an integer drawn from a to b takes a .. b-1.

#include <cstdint>

namespace engine {

/// A seedable xoshiro128** generator with the game's range conventions.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);
  /// 32 random bits.
  uint32_t Next();
  /// A decimal in [0, 1], both ends included.
  float Value();
  /// A decimal in [a, b], both ends included.
  float Range(float a, float b) { return a + (b - a) * Value(); }
  /// An integer in a .. b-1; returns a when b <= a.
  int Range(int a, int b);

 private:
  uint32_t s_[4];
};

/// The class-wide generator used by game code.
class Random {
 public:
  static void InitState(uint64_t seed) { rng().Seed(seed); }
  static float Range(float a, float b) { return rng().Range(a, b); }
  static int Range(int a, int b) { return rng().Range(a, b); }
  static float value() { return rng().Value(); }
  static Rng& rng() {
    static Rng r;
    return r;
  }
};

}  // namespace engine
