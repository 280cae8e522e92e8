#pragma once
// The match driver's status and its name as the headless summary prints it.

/// Where the match stands; the match driver's `status`.
enum class GameStatus : int {
  Waiting = 0,   ///< no match: the home screen or a transition is showing
  Playing = 1,   ///< a match runs and the player's snake is alive
  Reviving = 2,  ///< the player's snake died and the revive offer is pending
  GameOver = 3,  ///< the match has ended; the end-of-match dialog is due or showing
};

/// "Waiting", "Playing", "Reviving" or "GameOver".
inline const char* GameStatusName(GameStatus s) {
  switch (s) {
    case GameStatus::Waiting:
      return "Waiting";
    case GameStatus::Playing:
      return "Playing";
    case GameStatus::Reviving:
      return "Reviving";
    case GameStatus::GameOver:
      return "GameOver";
  }
  return "Waiting";
}
