#pragma once
// The soft additive glow under one piece of remains ("DieBreath" pool), in the colour of
// the food kind, following its food view's place and size.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}
class RenderFood;

class RenderDieBreath : public engine::Component {
 public:
  engine::SpriteRenderer* render = nullptr;  ///< the glow sprite (template child)
  RenderFood* food = nullptr;                ///< the food view it glows under
  uint32_t foodShown = 0;                    ///< that view's `shown` count when bound

  /// Binds the glow to a food view (scale 0 until the first copy).
  void Bind(RenderFood* view);
  /// Goes back to the pool once its food view no longer shows that food; else copies it.
  void LateUpdate() override;
};
