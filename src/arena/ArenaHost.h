#pragma once
// The one door between the arena and what lies above it. The arena is a library below the
// match: it never includes the match driver, HUD, camera, sound, tasks or the store. What it
// reads of them (the frame clock and stride counters, the mode, the player's match record,
// the camera zoom, the battle areas) and what it tells them (tips, rings, pop-ups, sounds,
// coins, kill credit, deaths) goes through this interface, which the match driver
// implements. Tests and benchmarks install a recording host instead.
//
// Frame contract for the implementer, each advanced frame and in this order:
//   1. sample Now(); 2. mode step; 3. view culling (SnakeRegion::SetVisible);
//   4. FrameIndex += 1, FrameComp = FrameIndex % FrameInterval;
//   5. SnakeRegion::OnUpdate for every region in SnakeMap order (index 0..120), then drop
//      SnakeMap::diesRadar entries of 9 or fewer (DiesRadar::RemoveAtMost(9));
//   6. SnakeObj::ObjUpdate for every snake, SetVisible from `regions` against the view set,
//      then resolve the dead (OnDunOver for a saved player, else BeDefeated);
//   7. ArenaDelays::Run(GameTime()) once per frame (the arena's delayed calls).

#include <cstdint>
#include <string>

#include "arena/ArenaTypes.h"
#include "arena/ArenaViews.h"
#include "engine/core/Math.h"

class SnakeObj;
struct BodyCfgItem;

/// Implemented by the match driver (SnakeGame); one instance installed for the whole run.
class ArenaHost {
 public:
  virtual ~ArenaHost() = default;

  /// The installed host; the arena may not run without one.
  static ArenaHost& Ins() { return *instance_; }
  /// Installs the host (not owned). Call before SnakeMap::Init.
  static void Install(ArenaHost* host) { instance_ = host; }

  // ---- clocks and counters -------------------------------------------------------------
  /// SnakeGame.Now: the millisecond clock sampled once at the top of the frame.
  virtual int64_t Now() const = 0;
  /// The wall clock in milliseconds (DateUtil.CurrentTimeMillis); stamps entity build times.
  virtual int64_t CurrentTimeMillis() const = 0;
  /// The frame's time step in seconds.
  virtual float DeltaTime() const = 0;
  /// Game time since start in seconds (death flash stamp, delayed calls).
  virtual float GameTime() const = 0;
  /// SnakeGame.FrameIndex, FrameInterval and FrameComp (frame-stride contract).
  virtual int FrameIndex() const = 0;
  virtual int FrameInterval() const = 0;
  virtual int FrameComp() const = 0;

  // ---- the match -----------------------------------------------------------------------
  /// The mode of the current match (SnakeData.mold).
  virtual PlayMold Mold() const = 0;
  /// SnakeGame.deltaBornX: spawn offset in cells (0 in every match).
  virtual int DeltaBornX() const = 0;
  /// SnakeGame.ShrinkIndex: the battle stage, 0..4.
  virtual int ShrinkIndex() const = 0;
  /// mapC1, the box of the current safe circle (the toxin test takes ZoneCircle::Of it).
  virtual engine::Bounds2 SafeArea() const = 0;
  /// mapC3, the box of the inner refuge circle battle AI steers into.
  virtual engine::Bounds2 RefugeArea() const = 0;
  /// SnakeGame.bodyCfg, the AI adjustment record in force.
  virtual const BodyCfgItem& BodyCfg() const = 0;
  /// SnakeGame.character, the player's snake or null.
  virtual SnakeObj* Character() const = 0;
  /// OwnInfo.Ins.playNum: matches the player has finished.
  virtual int PlayNum() const = 0;

  // ---- the player's match record (SnakeData) -------------------------------------------
  virtual int ScoreMul() const = 0;    ///< SnakeData.scoreMul
  virtual int DieNurMul() const = 0;   ///< SnakeData.dieNurMul
  virtual bool PropMul5() const = 0;   ///< SnakeData.propMul5
  virtual bool PropMagic() const = 0;  ///< SnakeData.propMagic
  virtual bool PropDun() const = 0;    ///< SnakeData.propDun
  /// SnakeData.SetScore(score), SetWeight(bodyLen) and myBodyLen = SnakeData.weight.
  virtual void RecordCharacterSize(int score, int bodyLen) = 0;
  /// SnakeGame.eatNutrition += n (what a revived snake gets back).
  virtual void AddEatNutrition(int n) = 0;
  /// The player ate a coin: StorageSnake.AddCoin(1), SnakeData.eatCoin += 1, TipCoin.
  virtual void OnCharacterEatCoin() = 0;
  /// The stored upgrade level of a bottle kind (StorageSnake.GetBotLvl(kind, 0)).
  virtual int BotLvl(FoodId kind) const = 0;

  // ---- camera --------------------------------------------------------------------------
  virtual float CameraTargetSpace() const = 0;     ///< SnakeCamera.TargetSpace
  virtual void SetCameraTargetSpace(float v) = 0;  ///< zoom that follows the player's size
  virtual void SetCameraTargetOrtho(float v) = 0;  ///< SnakeCamera.targetOrtho (6 enlarge, 3.6 normal)

  // ---- content -------------------------------------------------------------------------
  /// Half the width of the food kind's sprite: the food's radius in world units.
  virtual float FoodRadius(FoodId kind) const = 0;

  // ---- notifications -------------------------------------------------------------------
  /// HUD: start the ring of a bottle kind (SnakeGame.ShowBot).
  virtual void ShowBot(FoodId kind) = 0;
  /// HUD: an ordinary score pop-up rising from the player's head.
  virtual void ShowFlyScore(int score, engine::Vec3 at) = 0;
  /// HUD: the summed pop-up of remains eaten in a burst.
  virtual void ShowDieFlyScore(int score, engine::Vec3 at) = 0;
  /// Sound manager: one-shot at full volume.
  virtual void PlaySound(ArenaSound sound) = 0;
  /// The player killed a snake: stored kills, SnakeData.kills, TipKill, mode, daily tasks.
  virtual void OnSelfKillOne() = 0;
  /// HUD: the player's snake was killed by `killerName` (SnakeGame.TipBeKill).
  virtual void TipBeKill(const std::string& killerName) = 0;
  /// Mini-map: a marker for the snake (may be null when there is no mini-map).
  virtual IMiniMapMarker* MinMapBuildItem(SnakeObj& snake) = 0;
  /// Mini-map: removes a marker built above.
  virtual void MinMapDeSpawnItem(IMiniMapMarker* marker) = 0;
  /// The player's snake was defeated: SnakeGame.CheckRevive, then character = null.
  virtual void OnCharacterDefeated() = 0;
  /// SnakeGame.OnSnakeBeDefeated: drop the snake from the list, schedule a rebirth. The
  /// driver must hand the snake back with SnakeObj::Release once it no longer needs it.
  virtual void OnSnakeBeDefeated(SnakeObj& snake) = 0;
  /// The view pools, or null when nothing is drawn (tests, benchmarks, headless).
  virtual ArenaViewPools* Views() = 0;

 private:
  static inline ArenaHost* instance_ = nullptr;
};
