#pragma once
// The player's record of the current (or last) match: what the HUD and the end-of-match
// dialogs read, and what the pre-match props screen sets before the start.

#include "arena/ArenaTypes.h"

class SnakeData {
 public:
  /// The one shared record, made with the class.
  static SnakeData& Ins() {
    static SnakeData data;
    return data;
  }

  /// Revive state values: still available, used, and "the clock ran out". Anything above
  /// kReviveLocked makes the death handling do nothing.
  static constexpr int kReviveAvailable = 0;
  static constexpr int kReviveUsed = 1;
  static constexpr int kReviveLocked = 10;
  static constexpr int kReviveClockOut = 100;

  PlayMold mold = PlayMold::Endless;  ///< mode of the match; a replay restarts in it
  int score = 0;           ///< highest score the player's snake reached; a revived snake starts there
  int revive = 0;          ///< see the kRevive* values
  int weight = 0;          ///< largest body length (segments) reached
  int rank = 0;            ///< place on the leaderboard, 88 at start (above 10: not in the top ten)
  int kills = 0;           ///< snakes the player killed
  int scoreMul = 1;        ///< food score multiplier: 2 in Timing; also divides game-over experience
  int dieNurMul = 2;       ///< divisor of the nutrition of remains
  int eatCoin = 0;         ///< coin food the player ate
  bool propMagic = false;  ///< pre-match prop: magnet at start
  bool propMul5 = false;   ///< pre-match prop: score bonus for the whole match
  bool propDun = false;    ///< pre-match prop: one saving shield

  /// Resets the record for a match in `m`; the prop flags stay as the props screen set them.
  void OnGameStart(PlayMold m);
  /// Raises `score` to `s` if larger; never lowers it.
  void SetScore(int s);
  /// Raises `weight` to `w` if larger; never lowers it.
  void SetWeight(int w);
  /// The props are spent with the match.
  void OnGameOver();
};
