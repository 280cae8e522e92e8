#pragma once
// The soft additive glow under one piece of remains ("DieBreath" pool), in a colour of the
// snake that left it, following its food view's place and size.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}
class RenderFood;
class SnakeSkin;

class RenderDieBreath : public engine::Component {
 public:
  engine::SpriteRenderer* render = nullptr;  ///< the glow sprite (template child)
  RenderFood* food = nullptr;                ///< the food view it glows under
  uint32_t foodShown = 0;                    ///< that view's `shown` count when bound

  /// Binds the glow to a food view (scale 0 until the first copy).
  void Bind(RenderFood* view);
  /// Goes back to the pool once its food view no longer shows that food; else copies it.
  void LateUpdate() override;

  /// Remembers the look of a snake that has just died (its BuildIndex is its remains'
  /// `dieObj`), so the glow of its remains takes its colours. The last kRemembered deaths
  /// are kept; build indexes start again each match, and the latest death wins.
  static void RememberDeath(int buildIndex, std::shared_ptr<const SnakeSkin> skin);
  /// The glow colour of piece `piece` of the remains of snake `dieObj`: one of its colours
  /// (white for a plain look, and for a death too long ago to be remembered).
  static engine::Color RemainsGlow(int dieObj, int piece);
  static constexpr int kRemembered = 64;
  static constexpr float kGlowAlpha = 0.34f;

 private:
  struct Death {
    int buildIndex = 0;
    std::shared_ptr<const SnakeSkin> skin;
  };
  static std::array<Death, kRemembered> deaths_;
  static int next_;
};
