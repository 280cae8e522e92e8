#pragma once
// One snake, the player's or an AI's: a chain of segments that steers, moves, grows and
// shrinks by nutrition (SnakeObj.cpp), eats and pays score (SnakeObjEat.cpp), collides, dies
// and is shielded (SnakeObjDie.cpp), and decides as an AI (SnakeObjAI.cpp).
//
// Snake objects are pooled for the run: Create takes one and builds it as the constructor
// would, Release hands it back once the driver is done with it (after a rebirth has read it).
// A snake is never reused while it is alive; its `generation` changes on every reuse so
// delayed calls aimed at an earlier life do nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/RegionSet.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeShield.h"
#include "engine/core/Math.h"

class SnakeFood;
class SnakeSkin;  // the look of a snake, defined by the player data layer; held, never read
class IMiniMapMarker;

class SnakeObj {
 public:
  // ---- constants and class-wide values ------------------------------------------------
  static constexpr int rotSpeed = 360;
  static constexpr float SizeChangeInterval = 0.5f;
  static constexpr int SizeChangeMinLen = 40;
  static constexpr float OriginalScale = 0.21f;
  static constexpr float OriginalSpace = 0.12f;
  static constexpr float TargetSpace = 0.57142854f;
  static constexpr int AccelerateSpeed = 2;
  static constexpr float MBreathMulMax = 1.0f;
  static constexpr float MBreathAccMulMin = 0.82f, MBreathAccMulDelta = 0.015f;
  static constexpr float MBreathNorMulMin = 0.92f, MBreathNorMulDelta = 0.008f;
  static constexpr float BodyRadiusMul = 0.9983999f;
  static constexpr float PropCheckInterval = 0.25f;
  static inline std::vector<int> GrowUpNutrition;  ///< nutrition cost of block i of 9 segments
  static inline std::vector<float> GrowUpScale;    ///< scale gain of block i
  static inline float rotMul = 1;                  ///< 1.5 in battle
  static inline int Index = 1;                     ///< build counter, reset every match start
  static inline float OriginalSpeed = 3.5f;
  static inline int OriginalSubScore = 30;  ///< score per second of sprint (20 / 30 by mode)
  static inline float MulSubScore[5] = {1, 1.5f, 1.8f, 2.5f, 2.5f};

  // ---- fields, in the order of the design ---------------------------------------------
  bool isGlow = true;
  RegionList headRegions;          ///< AI scan box of the last decision
  SnakeFood* feastFood = nullptr;  ///< food the AI is chasing
  int feastFoodId = 0;             ///< its entity id: a pooled food reused elsewhere is not it
  int64_t lastAttack = 0;
  bool botMagnetic = false, botMultiply5 = false, botRadar = false, botAccelerate = false, botAgility = false,
       botEnlarge = false;
  float BotTimeEnlarge = 0, BotTimeMagnetic = 0, BotTimeMul5 = 0, BotTimeAccelerate = 0, BotTimeAgility = 0,
        BotTimeRadar = 0;
  float targetAngle = 0;
  float targetScale = 0.21f;
  float lastSizeCheck = 0;
  float UpdateInterval = 0;
  float DirChgInterval = 0;
  int lvl = 0;
  float deltaUpdate = 0;
  float deltaDirChg = 0;
  float judgeRange = 0;
  float safeRange = 0;
  float tmpSafeRange = 0;
  float viewRange = 0;
  SnakeItem data;
  int bodyCount = 9;
  int maxBodyLen = DefaultMaxBodyLen;
  std::shared_ptr<const std::vector<engine::Vec2i>> avoidWeight;
  int avoidWeightTotal = 0;
  std::shared_ptr<const std::vector<engine::Vec2>> avoidParam;
  float attackProb = 0;
  float attackCD = 0;
  engine::Rect moveRect;
  engine::Vec3 moveTarget;
  bool isCharacter = false;
  bool isShield = false;
  bool isDie = false;
  float dieTime = 0;
  int nutrition = 0;
  int score = 0;
  int rank = 0;
  std::string roleName;
  std::shared_ptr<SnakeSkin> skin;
  SnakeHead* head = nullptr;      ///< &bodies[0] while the snake has segments
  std::vector<SnakeBody> bodies;  ///< every segment, head first, contiguous
  SpanTable spans;                ///< the region-test spans of its segments' radius
  engine::Vec3 deltaMove;
  IMiniMapMarker* minPoint = nullptr;
  float minMapUpdateDelta = 0;
  SnakeShield* shield = nullptr;  ///< the visible shield or null (points at shieldObj)
  float shieldTime = 4;
  bool isVisible = false;
  float visibleMoveMul = 1;
  int HeadSort = 0;
  int BuildIndex = 0;
  engine::Vec3 localScale{1, 1, 1};
  float speed = 3.5f;
  bool isMoveBreath = false;
  RegionSet regions;  ///< regions registered into during this update
  RegionList tmpEatReg;
  int64_t lastSubScoreCheck = 0;
  float subScoreTime = 0;
  bool isInToxin = false;
  float timeToxin = 0;
  int totalScore = 0;
  int totalNutrition = 0;
  float lastPropCheck = 0;
  uint32_t generation = 0;  ///< changes on every reuse of the object
  /// The default `maxBodyLen`: the player's snake, which no record sets.
  static constexpr int DefaultMaxBodyLen = 200;

  // ---- life --------------------------------------------------------------------------
  /// The constructor: a snake of 9 segments at `position` (taken from the snake pool).
  static SnakeObj* Create(engine::Vec3 position);
  /// Fills the snake pool with `count` idle snakes able to hold `segments` segments each, so
  /// deaths and rebirths during play take from it instead of allocating (boot or match start).
  /// Pooled snakes keep at least that much storage from then on.
  static void WarmPool(int count, int segments);
  /// The segments a snake's storage holds from its first build on: the longest a snake
  /// grows while food still feeds it (the largest `maxBody` of the loaded records, or the
  /// player's default) plus four blocks of overshoot (what one last meal or a sprint's
  /// held-back growth adds), or what WarmPool asked for if more. Within it growing never
  /// moves the segments, so play does not allocate; a snake that outgrows it anyway doubles
  /// its storage and gives the excess back when it is next built, so a run of many lives
  /// holds every pooled snake at this one size.
  static size_t StorageSegments();
  /// Hands a snake no longer referenced by the driver back to the pool. A defeated AI snake
  /// whose segments are still flashing returns once they are released.
  static void Release(SnakeObj* snake);
  /// Look, score and name; builds the mini-map marker. Returns the snake.
  SnakeObj* OnBuild(std::shared_ptr<SnakeSkin> skin, int score, const std::string& name);
  /// AI parameters from a record.
  void Init(const SnakeItem& record);
  /// A reborn AI snake's parameters from its dead predecessor. Returns the snake.
  SnakeObj* Inherit(const SnakeObj& previous);
  /// Scale, shield and first heading.
  void PlayStart(bool isReborn);

  // ---- per frame (SnakeObj.cpp) ---------------------------------------------------------
  void ObjUpdate();
  void Move();
  void CheckDirector();
  void TurnDir(float angle) { targetAngle = angle; }
  engine::Vec3 direction() const { return direction_; }
  void direction(engine::Vec3 d);
  void ChangeSpeed(int factor);
  void SetGlow(bool glow);
  void SetVisible(bool v);
  void JudgeGrowUp();
  void AddBody(int count);
  void SubBody(int count);
  void CheckChangeSize();
  static void InitGrowUp();
  static int BuildLvl(int nutrition);
  void MinMapUpdate();

  // ---- eating, scoring, power-ups (SnakeObjEat.cpp) ---------------------------------------
  void CheckEatFood();
  void EatScore(SnakeFood& food);
  void FXBottle(FoodId id);
  void FxMagnetic();
  void FxMultiply5();
  void FxRadar();
  void FxAccelerate();
  void FxAgility();
  void FxEnlarge();
  void BottleUpdate();
  void SubScoreCheck();
  void PropCheck();

  // ---- collision, death, shield (SnakeObjDie.cpp) ---------------------------------------
  void CheckDie();
  void OnSelfKillOne();
  void BeDefeated();
  void ShieldUpdate();
  void OnDunOver();
  /// Releases every segment, tail first (the delayed end of a defeat).
  void ReleaseBodies();

  // ---- AI (SnakeObjAI.cpp) --------------------------------------------------------------
  void AIUpdate();
  bool LvlUpdate(bool inView);
  bool FindFeast(engine::Vec3 h);
  void TurnToFeast(engine::Vec2 dir, bool sprint);
  void AvoidJudge(const SnakeBody& threat, engine::Vec2 dir, float gap);
  void AvoidSnake(const SnakeBody& threat, engine::Vec2 dir, float gap);
  void AttackSnake(const SnakeBody& target, engine::Vec2 dir, float gap);
  void SafeRadiusAdd();
  void CheckRandomMove(SnakeObj& self);
  bool CheckBattleMove();

  /// `UIJoystick.Vector2Dir`: a 2D vector to a heading in degrees.
  static float Vector2Dir(engine::Vec2 v);

 private:
  void Reset(engine::Vec3 position);
  /// Back into the idle pool under a new generation.
  void ToPool();
  /// Makes room for `n` segments; re-points the index if the storage moved.
  void ReserveBodies(size_t n);
  void AppendBody(engine::Vec3 position);
  bool AttackTest() const;

  engine::Vec3 direction_;
  SnakeShield shieldObj_;
  bool released_ = false;       ///< the driver has handed the snake back
  bool bodiesPending_ = false;  ///< a delayed segment release is still due
};
