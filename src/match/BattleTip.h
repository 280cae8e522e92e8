#pragma once
// The HUD's toxin warning: twice a second it checks whether the player's head is in the
// toxin and switches the warning (flash, red score, danger sign, score-loss pop-up).

#include "engine/core/Component.h"

class SnakeGame;

class BattleTip : public engine::Component {
 public:
  static constexpr float kCheckInterval = 0.5f;
  /// Seconds since the last check.
  float lastTip = 0;
  /// The match driver (scene reference; SnakeGame::Ins when null).
  SnakeGame* game = nullptr;

  void Update() override;
  /// Counts `dt` seconds and checks when the interval has passed.
  void Step(float dt);
  /// The check: warning on while a battle's player head is in the toxin, off otherwise.
  void Check();
};
