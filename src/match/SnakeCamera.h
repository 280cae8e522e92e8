#pragma once
// The arena camera rig: it follows the head of the player's snake and eases its zoom
// toward a target that widens as the snake grows (and with the enlarge power-up).

#include "engine/core/Component.h"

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

  /// Leaving a match: no follower, default zoom target, rig back at the origin.
  void OrthoReset();
  /// Match start and revive: the view jumps wide (9.6) and eases in to 3.6.
  void OrthoPlayStart();
  /// The enlarge power-up starts / ends.
  void OrthoBotStart();
  void OrthoBotOver();

  /// After every update of the frame: zoom step, then follow.
  void LateUpdate() override;
  /// The zoom step for `dt` seconds (what LateUpdate does with the frame time).
  void StepZoom(float dt);
};
