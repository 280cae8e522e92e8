#pragma once
// The badge of the shield prop on the player's head, shown while the prop is in use.

#include "engine/core/Component.h"

class DunPai : public engine::Component {
 public:
  /// Hides itself once the prop is spent; follows the head.
  void LateUpdate() override;
};
