#pragma once
// What the match driver tells the in-match HUD, the mini-map and the sound manager. The
// HUD of the scene implements it; headless runs and tests install a recording one. Every
// call keeps the name of the HUD operation it stands for.

#include <string>
#include <vector>

#include "arena/ArenaTypes.h"
#include "engine/core/Math.h"

class SnakeObj;
class IMiniMapMarker;

/// One-shot sounds the match asks for by role (the sound manager owns the clips).
enum class MatchSound : int { Candy, Bottle, ShrinkTip, ShrinkVictory, Kill1, Kill2, Kill3, Kill4, Kill5 };

/// The number of kill sounds (first to fifth kill; later kills reuse the fifth).
inline constexpr int kKillSoundCount = 5;

class MatchHud {
 public:
  virtual ~MatchHud() = default;

  // ---- match start and end --------------------------------------------------------------
  /// UIOnGameStart: HUD reset at match start.
  virtual void UIOnGameStart() = 0;
  /// Shows or hides the HUD root (`ui`): shown at start, hidden at exit.
  virtual void SetVisible(bool shown) = 0;
  /// MinMap.OnGameStart / MinMap.DeSpawnAll.
  virtual void MinMapOnGameStart() = 0;
  virtual void MinMapDeSpawnAll() = 0;
  /// A mini-map marker for a snake, and its removal.
  virtual IMiniMapMarker* MinMapBuildItem(SnakeObj& snake) = 0;
  virtual void MinMapDeSpawnItem(IMiniMapMarker* marker) = 0;
  /// GameTask.OnGameStart / GameTask.OnGameOver: the in-match task panel.
  virtual void TaskOnGameStart() = 0;
  virtual void TaskOnGameOver() = 0;

  // ---- mode widgets -------------------------------------------------------------------
  /// Which mode widgets show: the kill counter (battle), the clock (timing and battle), the
  /// leaderboard (all but battle), the zone text and the battle panel (battle).
  virtual void ShowModeWidgets(bool killCounter, bool clock, bool leaderboard, bool zonePanel) = 0;
  /// The clock label, already formatted ("07:00").
  virtual void SetClock(const std::string& mmss) = 0;
  /// The zone label: "{0}: {1}" with the translation of `term` and `value`; hidden when
  /// `term` is null. Terms: "BattleShrinkCutdown" (seconds to the next shrink),
  /// "BattleShrinking" (seconds of shrink left).
  virtual void SetShrinkTip(const char* term, int value) = 0;
  /// The kill counter; `pulse` plays its scale pulse.
  virtual void SetKillCount(int kills, bool pulse) = 0;
  /// The mini-map circles (uiC1, uiC2): positions in mini-map units, sizes, and whether they
  /// show at all and whether the next circle shows.
  virtual void SetZoneCircles(engine::Vec2 c1, float d1, engine::Vec2 c2, float d2, bool shown,
                              bool nextShown) = 0;
  /// The toxin warning of the HUD (BattleTip): the red edge flash, the score plate and the
  /// danger sign blink while the player's head is in the toxin, and are off otherwise.
  virtual void SetToxinWarning(bool inToxin) = 0;
  /// A score-loss pop-up at the player's head (the toxin drains it).
  virtual void ShowSubScore(engine::Vec3 at) = 0;

  // ---- in-match feedback ------------------------------------------------------------------
  /// SnakeTopPlayers.SetTopPlayers: sorts `snakes` by score in place and shows the top.
  virtual void SetTopPlayers(std::vector<SnakeObj*>& snakes) = 0;
  virtual void ShowBot(FoodId kind) = 0;
  virtual void ShowFlyScore(int score, engine::Vec3 at) = 0;
  virtual void ShowDieFlyScore(int score, engine::Vec3 at) = 0;
  virtual void TipKill() = 0;
  virtual void TipBeKill(const std::string& killerName) = 0;
  virtual void TipCoin() = 0;
  /// SoundMgr.SoundPlay2D / SoundPlay at pitch 1 and full volume.
  virtual void PlaySound(MatchSound sound) = 0;
};
