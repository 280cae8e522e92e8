#pragma once
// A crowded moment staged on purpose, for screenshots and the render benchmark: the
// player's snake grown long, ten snakes round it, and four of them defeated at once so
// their glowing remains lie around the player.

class SnakeGame;

class CrowdedView {
 public:
  static constexpr int kSnakes = 10;
  static constexpr int kDefeated = 4;
  /// Nutrition given to the player's snake (several hundred segments).
  static constexpr int kPlayerNutrition = 40000;
  /// Stages it in the running match of `game`.
  static void Stage(SnakeGame& game);
};
