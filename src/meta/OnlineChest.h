#pragma once
// The online chest: the home screen's chest button counts down, and when it reaches zero
// the player may open a chest for coins (doubled by a rewarded video). Each opened chest
// starts the next, longer countdown with a larger reward; past the last step the last one
// repeats. The chain lives only in memory: every start of the game begins again at the
// first chest. Its countdown is kept as a wall-clock moment, so it runs on while the home
// screen is hidden (during a match) and follows the clock when it is moved.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class OnlineChest : public engine::Component {
 public:
  /// Countdown of chest 1 to 4 in seconds, and their coins.
  static constexpr std::array<int, 4> DataTime = {31, 91, 301, 601};
  static constexpr std::array<int, 4> DataReward = {50, 100, 150, 200};
  /// Seconds after the countdown reaches zero before the chest is ready.
  static constexpr float kReadyDelay = 0.5f;

  /// The current chest (past the last entry the last values repeat).
  static inline int dataIndex = 0;
  /// Wall-clock milliseconds at which the current chest is ready; 999 or less: the chain has
  /// not started.
  static inline int64_t RewardTime = 0;

  // Widgets (assigned by the scene).
  engine::Handle<engine::Button> button;       ///< tappable only when the chest is ready
  engine::Handle<engine::Text> lblTimer;       ///< the countdown, minutes and seconds
  engine::Handle<engine::SceneObject> reward;  ///< the mark of a ready chest

  /// Seconds left on the countdown.
  float timerTime = 0;
  /// The seconds left, truncated toward zero.
  int timer() const { return int(timerTime); }

  /// The current chest's countdown (seconds) and coins.
  static int GetDataTime();
  static int GetDataReward();
  /// Back to the first chest, not started (a new run of the game).
  static void ResetChain();

  /// Countdown and ready mark hidden, the button not tappable.
  void Awake() override;
  /// Each time the button becomes active the countdown is worked out again.
  void OnEnable() override;
  void Update() override;

  /// Starts the chain on first use, then shows the chest ready or counting down.
  void CheckRewardTime();
  /// Opens the chest dialog.
  void OnBtnChest();
  /// The opened chest's dialog closed: on to the next chest.
  void OnRewardDismiss();

 private:
  void OnTimerStart();
  void OnTimerOver();
  /// Seconds to the ready moment from now.
  static float SecondsLeft();
  /// The whole second last shown.
  int shown_ = -1;
};
