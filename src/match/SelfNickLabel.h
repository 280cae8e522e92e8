#pragma once
// The player's nickname over the head of its snake, for the first seconds of a match and
// after a revive, so the player finds their own snake among the others. It sits on the
// HUD canvas and follows the head through the drawn camera.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine
class SnakeObj;

class SelfNickLabel : public engine::Component {
 public:
  /// Seconds the name shows after the player's snake is built; the last kFadeSeconds fade.
  static constexpr float kShowSeconds = 3.5f;
  static constexpr float kFadeSeconds = 0.6f;
  /// How far above the head the name sits, in canvas units.
  static constexpr float kLift = 44;

  engine::Text* label = nullptr;     ///< a child of this object (scene reference)
  engine::Camera* camera = nullptr;  ///< the camera the arena is drawn through

  /// Follows the player's snake: a new snake (match start, revive) shows the name again.
  void LateUpdate() override;
  /// The name's opacity `age` seconds after the snake was built (0 once it has gone).
  static float Alpha(float age);

 private:
  const SnakeObj* shownFor_ = nullptr;
  uint32_t generation_ = 0;
  float age_ = kShowSeconds;
};
