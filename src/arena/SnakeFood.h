#pragma once
// One piece of food: ordinary food, remains, a coin or a bottle.

#include <cstdint>

#include "arena/ArenaTypes.h"
#include "arena/SnakeEntity.h"
#include "engine/core/ObjectPool.h"

class IFoodView;
class SnakeBody;
class SnakeRegion;

class SnakeFood : public SnakeEntity, public engine::IObjPool {
 public:
  IFoodView* render = nullptr;  ///< the view while the region is in view
  FoodType foodType = FoodType::Candy;
  bool isBeEat = false;  ///< eaten or timed out
  int64_t DieTime = -1;  ///< clock value of the time-out; -1 never
  FoodId fid = FoodId::Pumpkin;
  SnakeRegion* region = nullptr;  ///< the region whose `foods` holds it
  bool isDieBreath = false;       ///< glowing remains
  int dieObj = 0;                 ///< dead snake's BuildIndex for remains, else 0
  float dieScale = 1;             ///< dead snake's size factor for remains, else 1
  int RenderSort = 0;             ///< draw order

  static inline int Index = 1;                 ///< draw-order counter, reset every match start
  static inline int64_t lastFlyScore = 0;      ///< clock of the last score pop-up
  static inline int tmpDieScore = 0;           ///< remains score not yet shown
  static inline int64_t lastDieScoreTime = 0;  ///< clock of the last remains eaten
  static inline int64_t lastAudioCandy = 0;    ///< clock of the last candy sound

  /// The food pool of the run (the activity's food pool); objects live as long as it.
  static engine::ObjectPool<SnakeFood>& Pool();
  /// Makes sure the pool holds at least `count` food objects (boot or match start).
  static void WarmPool(int count);
  /// Food objects made before a match: more than the arena holds at once, full regions and
  /// the remains of a pile-up together, so the food peak creeping up never allocates in play.
  static constexpr int kWarmCount = 4096;

  /// Sets up and registers the food in the index; returns it.
  SnakeFood* Init(SnakeRegion* region, FoodId fid, FoodType type, engine::Vec3 position, bool isDieBreath,
                  int dieObj, float dieScale);
  /// Takes (v) or returns (!v) the food's view.
  void OnShowHide(bool v);
  /// Eaten by the snake of `head`; `byPlayer` when that is the player's snake.
  void OnBeEat(const SnakeBody& head, bool byPlayer);
  /// Timed out.
  void OnTimeout();
  /// The player's score pop-up rules.
  static void PlayFlyScore(const SnakeFood& food, const SnakeBody& head);
  /// The eating sound of a category (candy sounds at most every 100 ms).
  static void PlayFoodSound(FoodType type);

  void OnSpawn() override {}
  void OnDeSpawn() override {}
};
