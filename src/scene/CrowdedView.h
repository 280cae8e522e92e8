#pragma once
// A crowded moment staged on purpose, for screenshots and the render benchmark: the
// player's snake grown long and ten snakes round it; once they have stretched out, the four
// nearest are defeated so their glowing remains lie along their bodies round the player.

class SnakeGame;

class CrowdedView {
 public:
  static constexpr int kSnakes = 10;
  static constexpr int kDefeated = 4;
  /// Nutrition given to the player's snake (several hundred segments).
  static constexpr int kPlayerNutrition = 40000;
  /// Seconds between the staging and the defeats (new snakes start coiled on one point).
  static constexpr float kDefeatDelay = 1.5f;
  /// Grows the player's snake and builds the crowd in the running match of `game`.
  static void Stage(SnakeGame& game);
  /// Defeats the AI snakes nearest the player's head (kDefeated of them).
  static void DefeatNearest(SnakeGame& game);
};
