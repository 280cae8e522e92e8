#pragma once
// Shared steps of the match tests: a rig with a match started, and the blunt ways a test
// ends a snake's life or moves a clock.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arena/SnakeObj.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "headless/MatchRig.h"
#include "match/Autopilot.h"
#include "match/SnakeGame.h"

/// A match rig for one test; the mode's match is started by Start.
class MatchTest : public ::testing::Test {
 protected:
  explicit MatchTest(KestrelPlatBridge::SimAnswer video = KestrelPlatBridge::SimAnswer::Close)
      : rig(7, 1, video) {}

  SnakeGame& game() { return rig.game(); }
  SnakeData& data() { return SnakeData::Ins(); }

  void Start(PlayMold mode) {
    game().GameStart(mode);
    rig.Frame();
  }
  /// Marks the snake dead; the next frame resolves the death as a collision would.
  void Kill(SnakeObj* s) {
    ASSERT_NE(s, nullptr);
    s->isDie = true;
    rig.Frame();
  }
  void KillPlayer() { Kill(game().character); }
  /// Every AI snake dies in the same frame.
  void KillAllAI() {
    for (SnakeObj* s : game().snakes)
      if (!s->isCharacter) s->isDie = true;
    rig.Frame();
  }
  /// One frame with the bot steering the player's snake (so it stays alive).
  void SteeredFrame(float dt = 1.0f / 60.0f) {
    Autopilot::Decision d;
    if (Autopilot::Decide(game(), &d) && d.steer.SqrLength() > 0) game().JoystickExecuted(d.steer);
    rig.Frame(dt);
  }
  /// Frames for `seconds` with the bot keeping the player's snake alive.
  void Survive(double seconds) {
    double end = rig.seconds() + seconds - 1e-9;
    while (rig.seconds() < end) SteeredFrame();
  }
  /// Steered frames until `done` holds (true) or `maxSeconds` have passed (false).
  template <class F>
  bool SurviveUntil(F done, double maxSeconds) {
    double end = rig.seconds() + maxSeconds;
    while (!done()) {
      if (rig.seconds() >= end) return false;
      SteeredFrame();
    }
    return true;
  }
  /// Puts the match clock at `seconds` left (the label is redrawn at the next second).
  void SetClock(float seconds) {
    game().timeLast = seconds;
    game().timeLastSec = int(seconds);
  }
  /// The analytics events sent through the bridge, as (category, parameters).
  static std::vector<std::pair<std::string, std::string>> Analytics() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& c : KestrelPlatBridge::KestrelDeviceSim::Ins().Calls()) {
      if (c.method != "AnalysisLog" || c.args.size() < 2) continue;
      out.emplace_back(std::get<std::string>(c.args[0]), std::get<std::string>(c.args[1]));
    }
    return out;
  }

  MatchRig rig;
};
