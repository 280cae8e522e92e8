#pragma once
// The gift pack offer on the home screen. It opens once the player has finished enough
// matches and then pops the current pack up every few matches. A timed pack counts down on
// the home button; when the countdown runs out the next pack of the sequence takes its
// place with a fresh countdown (the last pack repeats). The current pack, the pop-up
// schedule and the countdown's end live in the store, so they outlast the run; the
// countdown reads the wall clock, so it runs on while the game is closed.
//
// The purchase handler reads the sequence to credit a bought pack, and the home screen's
// pack button opens the current one.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "meta/GiftConfig.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class UIButton;

class GiftPkgLogic : public engine::Component {
 public:
  /// The component, set when it is created.
  static inline GiftPkgLogic* Ins = nullptr;

  /// Matches played before the first pop-up, matches between pop-ups, seconds in an hour.
  static constexpr int OpenPlayTime = 7;
  static constexpr int PopPerTime = 4;
  static constexpr int HourSec = 3600;
  /// Countdowns below this many seconds (a day or less) read in red.
  static constexpr int kRedBelow = 86401;

  /// The pack sequence (set by the scene before the component wakes).
  GiftConfig config;
  /// The home screen's pack button; its label shows the countdown and the label's parent is
  /// the countdown badge (assigned by the scene).
  engine::Handle<UIButton> btnGiftPkg;

  bool isOpen = false;         ///< the offer has opened (it stays open)
  int nextPop = OpenPlayTime;  ///< played matches at which the pack pops up next
  float timeLast = 0;          ///< seconds left on the current pack's countdown
  int64_t timeTarget = 0;      ///< stored end of the countdown, clock seconds
  int currIdx = 0;             ///< index of the current pack in config.items

  /// The current pack; null when the sequence is empty.
  const GiftCfgItem* item() const;

  /// Sets Ins and restores the current pack, the offer state and the countdown. A stored
  /// pack index outside the sequence is logged and the last pack is taken.
  void Awake() override;
  void OnDestroy() override;
  /// The player has entered the home screen (not back from the theme screen), after the
  /// home screen refreshed the played-matches count: opens the offer after the 7th match,
  /// pops the pack up when its turn has come, and refreshes the button.
  void OnEnterHome();
  /// Runs the current timed pack's countdown from the wall clock; an expired one turns to
  /// the next pack.
  void Update() override;

  /// The button shows exactly when the offer is open, its countdown badge when the pack is
  /// timed, and the countdown.
  void PkgInfoSet();
  /// The next pack of the sequence (the last one repeats) with a fresh countdown.
  void TurnNextPkg();
  /// Writes the countdown `time` (seconds) into `label`: red from a day down, else black.
  static void SetUITimer(int time, engine::Text* label);
  /// A countdown as hours, minutes and seconds, each at least two digits: 3725 is
  /// "01:02:05", 7 is "00:00:07". A day or more keeps counting hours ("26:00:00").
  static std::string FormatTime(int seconds);

 private:
  /// A fresh countdown of the current pack from now, stored.
  void StartCountdown();
  /// The countdown of a fresh pack: its hours and one second.
  int FullTime() const;
  /// The whole second the button shows, so it is rewritten only when it changes.
  int shownSecond_ = -1;
};
