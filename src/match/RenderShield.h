#pragma once
// The bubble round a shielded snake's front ("Shield" pool), following its fifth segment.

#include "arena/ArenaViews.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}
class SnakeObj;

class RenderShield : public engine::Component, public IShieldView {
 public:
  engine::SpriteRenderer* render = nullptr;  ///< the bubble sprite (template child)
  SnakeObj* follower = nullptr;              ///< the shielded snake while in view

  /// The snake came into view: follow it, drawn above its head.
  void OnInCamera(SnakeObj& snake);
  /// Forget the snake and go back to the pool.
  void OnOutCamera();
  /// Follows while the snake lives and is in view.
  void LateUpdate() override;

 private:
  void Sync();
};
