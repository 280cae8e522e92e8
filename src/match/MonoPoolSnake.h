#pragma once
// Takes the arena's and the HUD's views from the named pools (MonoPools) and dresses them.
// Every view is a pooled scene object; the pool names below are the names of the templates
// the scene registers.

#include <string>

#include "arena/ArenaTypes.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class BotProgress;
class RenderBody;
class RenderDieBreath;
class RenderDieBurst;
class SnakeObj;
class RenderFood;
class RenderShield;
class SnakeBody;
class SnakeSkin;

class MonoPoolSnake {
 public:
  static constexpr const char* kScoreY = "ScoreY";        ///< score pop-up of gains above 100
  static constexpr const char* kScoreB = "ScoreB";        ///< score pop-up of gains up to 100
  static constexpr const char* kScoreD = "ScoreD";        ///< pop-up of remains eaten
  static constexpr const char* kScoreSub = "ScoreSub";    ///< score-loss pop-up (toxin)
  static constexpr const char* kBottleMin = "BottleMin";  ///< power-up ring
  static constexpr const char* kFoodBot = "FoodBot";      ///< coin and bottle view
  static constexpr const char* kFoodCandy = "FoodCandy";  ///< ordinary food and remains view
  static constexpr const char* kDieBreath = "DieBreath";  ///< glow under remains
  static constexpr const char* kDieBurst = "DieBurst";    ///< sparks where a snake dies
  static constexpr const char* kShield = "Shield";
  static constexpr const char* kFxItemCoins = "FxItemCoins";  ///< coin particle of the fly-in
  static constexpr const char* kMinPoint = "MinPoint";
  static constexpr const char* kRadarPoint = "RadarPoint";

  /// The size of a gain pop-up: bigger gains read bigger, 0.9 for 10 or less up to 1.8 for
  /// 10000 or more, by the order of magnitude in between.
  static float FlyScoreScale(int score);
  /// The pool of a score pop-up: "ScoreY" above 100, "ScoreB" otherwise.
  static const char* FlyScorePool(int score) { return score > 100 ? kScoreY : kScoreB; }
  /// The pool of a food view: "FoodBot" for the coin and bottles, "FoodCandy" otherwise.
  static const char* FoodPool(FoodId fid) { return int(fid) > 14 ? kFoodBot : kFoodCandy; }
  /// The pool of a segment view: the skin's first node, with "Head" for segment 0. Empty
  /// (logged) for a skin without nodes, which cannot take a segment view.
  static std::string SegmentPool(const SnakeSkin& skin, int index);

  /// Score pop-ups showing "+score" (not yet placed; the fly-score container does that).
  static engine::SceneObject* SpawnFlyScore(int score);
  static engine::SceneObject* SpawnDieFlyScore(int score);
  static engine::SceneObject* SpawnFlySubScore();
  /// A power-up ring for `bot` with its icon.
  static BotProgress* SpawnMinBottle(FoodId bot);
  /// A food view with the food's sprite and the default material.
  static RenderFood* SpawnFood(FoodId fid, FoodType type);
  /// A glow under `food`, placed under the match driver's `dieBreath` parent.
  static RenderDieBreath* SpawnDieBreath(RenderFood* food);
  /// A burst in `snake`'s colours at `at`, placed under the match driver's `ai` parent.
  static RenderDieBurst* SpawnDieBurst(const SnakeObj& snake, engine::Vec3 at);
  /// A segment view for `body` under the match driver's `ai` parent, dressed for it; null
  /// when the skin has no nodes.
  static RenderBody* SpawnSnakeBody(const SnakeBody& body, const SnakeSkin& skin);
  static RenderShield* SpawnShield();
  static engine::SceneObject* SpawnFxCoin();
  /// Back to its pool (MonoPools.DeSpawn).
  static void DeSpawn(engine::SceneObject* obj);

 private:
  static engine::SceneObject* Spawn(const char* pool, engine::SceneObject* parent);
  static engine::SceneObject* SpawnScore(const char* pool, int score);
};
