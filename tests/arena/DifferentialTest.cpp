// The index and its scans against a plain reference (ReferenceArena.h), every decision of
// every frame of a crowded match: whom each head touches, what each snake eats, which
// threat each AI picks. Every shortcut of the index has to keep these the same.
//
// The suite runs a short match; a soak runs a long one (frames and seed from the
// environment):
//   GLOWCOIL_DIFF_FRAMES=200000 build/default/tests/arena_tests --gtest_filter='ArenaDifferential.*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "ReferenceArena.h"

namespace {
// The sanitizer builds (GCC's and Clang's) run a shorter match.
#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr int kSuiteFrames = 1500;
#else
constexpr int kSuiteFrames = 4000;
#endif

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The whole Endless table at once, plus a player steered at random who is rebuilt a second
// after each defeat. The view follows the player, so most snakes update on their stride
// frames with doubled steps; every third stretch of 1500 frames everything is in view.
ReferenceArena::Counts RunCrowd(uint64_t seed, int frames) {
  ArenaRig rig(seed);
  ReferenceArena reference(rig);
  for (const auto& wave : SnakeItems::TurnEndless) rig.BuildWave(wave);
  engine::Rng steer(seed * 7 + 1);
  int playerDue = 0;
  for (int f = 0; f < frames; ++f) {
    if (!rig.character && f >= playerDue) {
      SnakeObj* me = rig.BuildSnake({steer.Range(-6.f, 6.f), steer.Range(-6.f, 6.f), 0}, true);
      me->PlayStart(false);
    }
    if (SnakeObj* me = rig.character) {
      const engine::Vec3 h = me->head->position;
      if (std::max(std::fabs(h.x), std::fabs(h.y)) > 40)
        me->targetAngle = SnakeObj::Vector2Dir(-h.xy());
      else if (f % 45 == 0)
        me->targetAngle = steer.Range(-180.f, 180.f);
      if (f % 200 == 0) me->ChangeSpeed(steer.Range(0, 4) == 0 ? 2 : 1);
      rig.camera = h.xy();
      playerDue = f + 60;
    }
    rig.allVisible = (f / 1500) % 3 == 2;
    // Every other stretch the AI ignores every threat it sees, so snakes run into each
    // other far more often than in play.
    rig.bodyCfg.safe = (f / 1000) % 2 == 1 ? 1000.f : 0.f;
    reference.BeginFrame(f);
    rig.Frame();
    if (reference.differenceCount > 0) break;
  }
  for (const std::string& d : reference.differences) ADD_FAILURE() << d;
  if (reference.differenceCount > 0) ADD_FAILURE() << reference.differenceCount << " differences in all";
  return reference.counts;
}
}  // namespace

TEST(ArenaDifferential, CrowdedMatchDecidesAsThePlainScans) {
  const int frames = EnvInt("GLOWCOIL_DIFF_FRAMES", kSuiteFrames);
  const auto seed = uint64_t(EnvInt("GLOWCOIL_DIFF_SEED", 20260101));
  const ReferenceArena::Counts c = RunCrowd(seed, frames);
  std::printf(
      "frames %d: touch tests %ld, touches %ld, eat tests %ld, eaten %ld, threat tests %ld, threats %ld, "
      "re-registered %ld, crossed a centre line inside %ld\n",
      frames, c.touchTests, c.touches, c.eatTests, c.eaten, c.threatTests, c.threats, c.reregistered,
      c.crossedInside);
  // The run went through every rule often enough to be worth comparing (a tenth or so of
  // what a run meets).
  const double thousands = frames / 1000.0;
  EXPECT_GE(double(c.touches), 25 * thousands);
  EXPECT_GE(double(c.threats), 70 * thousands);
  EXPECT_GE(double(c.eaten), 200 * thousands);
  EXPECT_GE(double(c.crossedInside), 60 * thousands);
}
