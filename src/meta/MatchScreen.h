#pragma once
// The screen the match dialogs live on and leave through: its dialog layer holds them, and
// the game-over dialog and the exit question hand the way out of a match back to it. The
// back key that no dialog takes opens the exit question while a match is played.

#include "app/Activity.h"

class MatchScreen : public Activity {
 public:
  /// The screen, set when the component is created; null before and once it is gone.
  static MatchScreen* Ins() { return ins_; }

  void Awake() override { ins_ = this; }
  void OnDestroy() override;

  /// From a finished match into a new match in the same mode.
  virtual void ReplayFromGame() = 0;
  /// From a match back out of it.
  virtual void BackHomeFromGame() = 0;
  /// The back key reached the screen: the exit question while a match is played.
  void OnBackPressed(bool sound) override;
  /// Closes every showing dialog of the layer (the match they belong to is left).
  void DismissAll();

 private:
  static inline MatchScreen* ins_ = nullptr;
};
