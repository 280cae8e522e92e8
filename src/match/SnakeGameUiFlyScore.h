#pragma once
// The container of the score pop-ups, centred on the player's head on screen: gains drift
// away along the snake's heading and fade, toxin losses fall behind the head and grow.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class SnakeFood;
class SnakeBody;

class SnakeGameUiFlyScore : public engine::Component {
 public:
  /// Seconds a pop-up moves and fades.
  static constexpr float kFlyTime = 1;
  /// Animates a gain pop-up at the size it was spawned with; `food` is not read. `dir` is
  /// the snake's heading.
  void ShowScore(const SnakeFood* food, engine::Vec3 dir, engine::SceneObject* popup);
  /// Animates a loss pop-up behind the head.
  void ShowSubScore(engine::Vec3 dir, engine::SceneObject* popup);
};
