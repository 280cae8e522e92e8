#pragma once
// The match's screen on the dialog canvas, until the game activity takes its place: the
// dialog layer and the layouts of the revive offer (watch a video, or skip), the game over
// (score, length and kills; play again or leave), the exit question and the victory
// banner, given to the arena resources as their templates. Landscape panels set their two
// buttons side by side; portrait panels are nearly as wide as the phone and stack
// full-width buttons of a finger's size.

#include "meta/MatchScreen.h"

class GameScene;
class HudFit;
class ResSnake;

class MatchDialogs : public MatchScreen {
 public:
  GameScene* scene = nullptr;  ///< the game scene (play again, leave)

  /// Makes the dialog layer under this canvas, the four templates in `res` and, hidden,
  /// the four dialogs; `fit` places their pieces per orientation.
  void Build(HudFit& fit, ResSnake& res);

  void ReplayFromGame() override;
  void BackHomeFromGame() override;
};
