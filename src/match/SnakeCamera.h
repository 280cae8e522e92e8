#pragma once
// The arena camera rig: it follows the head of the player's snake and eases its zoom
// toward a target that widens as the snake grows (and with the enlarge power-up). A short
// shake when the player dies or kills is kept apart from the rig's position: only the drawn
// view moves, never what the match culls by.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}
class SnakeObj;

class SnakeCamera : public engine::Component {
 public:
  static constexpr float kDefaultOrtho = 3.6f;  ///< the normal view: half-height in world units
  static constexpr float kEnlargeOrtho = 6.0f;  ///< the enlarge power-up's wider view
  static constexpr float kStartOrtho = 9.6f;    ///< where a match start zooms in from

  /// The camera whose orthographic size is driven (scene reference, not owned).
  engine::Camera* Camera = nullptr;
  /// The snake whose head the rig follows; the player's during a match. Not owned; the match
  /// driver clears it before the snake goes away.
  SnakeObj* follower = nullptr;
  float targetOrtho = kDefaultOrtho;  ///< base zoom target
  float changeSpeed = 1.2f;           ///< share of the zoom gap closed per second
  float TargetSpace = 1;              ///< zoom factor that grows with the player's snake

  /// Shake strengths, in world units at the default zoom, and how long a shake lasts.
  static constexpr float kDeathShake = 0.22f;
  static constexpr float kKillShake = 0.12f;
  static constexpr float kShakeSeconds = 0.35f;

  /// Leaving a match: no follower, default zoom target, rig back at the origin.
  void OrthoReset();
  /// Match start and revive: the view jumps wide (9.6) and eases in to 3.6.
  void OrthoPlayStart();
  /// The enlarge power-up starts / ends.
  void OrthoBotStart();
  void OrthoBotOver();

  /// Starts a shake of `strength` (world units at the default zoom) that dies away over
  /// kShakeSeconds; a stronger shake running keeps its strength. Nothing with the player's
  /// reduced-motion option on.
  void Shake(float strength);
  /// Where the drawn view sits relative to the rig this frame (zero without a shake).
  engine::Vec3 ShakeOffset() const { return shakeOffset_; }

  /// After every update of the frame: zoom step, shake step, then follow.
  void LateUpdate() override;
  /// The zoom step for `dt` seconds (what LateUpdate does with the frame time).
  void StepZoom(float dt);
  /// The shake step for `dt` seconds; turning reduced motion on stops a running shake.
  void StepShake(float dt);

 private:
  float shakeStrength_ = 0;
  float shakeLeft_ = 0;  ///< seconds
  engine::Vec3 shakeOffset_{};
};
