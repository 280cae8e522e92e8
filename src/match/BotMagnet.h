#pragma once
// The magnet aura round the player's head while the magnet power-up runs.

#include "engine/core/Component.h"

class BotMagnet : public engine::Component {
 public:
  /// The aura, set when it is created.
  static BotMagnet* Ins() { return ins_; }
  void Awake() override { ins_ = this; }
  void OnDestroy() override {
    if (ins_ == this) ins_ = nullptr;
  }
  /// Follows the head, sized to the snake; hides itself when the magnet is off.
  void LateUpdate() override;
  /// The aura's uniform scale for a snake of scale `s`.
  static float AuraScale(float s) { return (s * 2.56f + 3) * 0.25f; }

 private:
  static inline BotMagnet* ins_ = nullptr;
};
