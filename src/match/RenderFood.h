#pragma once
// The view of one food ("FoodCandy" for ordinary food and remains, "FoodBot" for coins and
// bottles). It grows in over its first 300 ms, then breathes (stretching one way while it
// squashes the other) with its own phase, computed after the frame's updates without
// tweens. Eaten in view it shrinks into the eater's mouth in 0.35 s; timed out it fades.

#include <cstdint>

#include "arena/ArenaViews.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}
class SnakeFood;
class SnakeBody;

class RenderFood : public engine::Component, public IFoodView {
 public:
  engine::SpriteRenderer* sprite = nullptr;  ///< the food picture (template child)
  engine::SpriteRenderer* bottle = nullptr;  ///< glass behind a bottle (FoodBot template only)
  /// The colour-safe frame round a bottle (FoodBot template only).
  engine::SpriteRenderer* frame = nullptr;
  SnakeFood* food = nullptr;  ///< the food shown, null once eaten or gone
  bool isBeEat = false;
  float moveOnDieTime = 0.35f;
  engine::Vec3 moveOnDieHead;
  static constexpr float scaleMin = 0.9f;
  static constexpr float scaleMax = 1.1f;
  static constexpr float scaleTime = 1.5f;
  static constexpr float scaleTimeHalf = 0.75f;
  float scaleDelta = 0;
  static constexpr int BornTime = 300;
  static constexpr float kEatTime = 0.35f;
  /// Seconds a timed-out food takes to fade away.
  static constexpr float kFadeTime = 0.3f;
  float _scaleCenter = 1, _scaleMin = 0, _scaleMax = 0;
  float dieScale = 1;
  /// Counts the foods this view has shown, so a glow can tell its food's view was reused.
  uint32_t shown = 0;

  /// The food came into view: dress, place under its region, grow or breathe; remains get a
  /// glow under them.
  void OnInCamera(SnakeFood& food);
  /// The food left the view: back to the pool.
  void OnOutCamera();
  /// Eaten by the snake whose head is at `head`: off screen back at once, else the animation.
  void OnBeEat(engine::Vec3 head);
  /// Timed out: fade, then back to the pool.
  void OnTimeout();

  void PlayEaten(engine::Vec3 headPosition) override { OnBeEat(headPosition); }
  void PlayFadeOut() override { OnTimeout(); }

  /// Growth, breathing, the eaten animation and the fade.
  void LateUpdate() override;

  /// The x and y scale of a food `age` ms old during its growth (0 .. dieScale).
  static float GrowScale(float dieScale, float ageMs);
  /// The breathing scale (x, y) at phase `p` seconds for a food of full size `dieScale`.
  static engine::Vec2 BreatheScale(float dieScale, float p);

 private:
  void Grow(float ageMs);
  void Breathe();
  void BackToPool();
  float fadeLeft_ = -1;
};
