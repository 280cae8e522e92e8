#pragma once
// A match without a screen: a scene with the application object, the SDK bridge over its
// desktop simulator, the match driver with a recording HUD, the camera rig, the frame-rate
// guard and the toxin warning, over a fresh in-memory store, a frozen wall clock and a
// seeded generator. Headless runs and the match tests are built on it. One at a time.

#include <cstdint>
#include <memory>

#include "arena/ArenaTypes.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "headless/RecordingHud.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class SnakeCamera;
class SnakeGame;

class MatchRig {
 public:
  /// Where every rig starts its wall clock: 2026-01-01 00:00 UTC.
  static constexpr int64_t kClockBase = 1767225600000;
  /// A revive offer still open this long after its video was asked for had none to show.
  static constexpr double kNoFillGiveUp = 3;

  /// `crowd`: AI waves built this many times over; `video`: the simulator's answer to a
  /// rewarded video.
  explicit MatchRig(uint64_t seed, int crowd = 1,
                    KestrelPlatBridge::SimAnswer video = KestrelPlatBridge::SimAnswer::Close);
  ~MatchRig();
  MatchRig(const MatchRig&) = delete;
  MatchRig& operator=(const MatchRig&) = delete;

  SnakeGame& game() { return *game_; }
  engine::Scene& scene() { return *scene_; }
  RecordingHud& hud() { return hud_; }
  SnakeCamera& cameraRig() { return *cameraRig_; }
  engine::Camera& camera() { return *camera_; }

  /// One frame of `dt` seconds: the wall clock moves with the simulated time first.
  void Frame(float dt = 1.0f / 60.0f);
  /// Frames until `seconds` more of simulated time have passed.
  void Run(double seconds, float dt = 1.0f / 60.0f);
  /// Simulated seconds so far.
  double seconds() const { return seconds_; }

  /// What a player would do at the end of a frame: take the revive's video (skip it when
  /// no video came), and replay from the game-over dialog.
  void AnswerDialogs();

 private:
  static void ResetRunState();

  std::unique_ptr<engine::Scene> scene_;
  engine::Camera* camera_ = nullptr;
  SnakeCamera* cameraRig_ = nullptr;
  SnakeGame* game_ = nullptr;
  RecordingHud hud_;
  double seconds_ = 0;
  double reviveAskedAt_ = -1;
};
