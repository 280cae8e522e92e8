#pragma once
// The dialog canvas: the game activity's dialog layer, where every dialog is made, and the
// layouts of the end of a match given to the arena resources as their templates: the
// revive offer (countdown ring, revive for coins or by video, skip), the game over (rank,
// score, length and kills; coins picked up and the balance; the reward video; home, share
// and play again), the exit question, the victory banner and the level-up announcement.
// Landscape panels set their buttons side by side; portrait panels are nearly as wide as
// the phone and stack full-width buttons of a finger's size. A row of buttons closes up
// when one of them is hidden.

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}
class Activity;
class HudFit;
class ResSnake;

class MatchDialogs : public engine::Component {
 public:
  /// The dialog layer (the game activity's DlgMgr).
  engine::SceneObject* layer = nullptr;

  /// Makes the dialog layer under this canvas and the templates in `res`; `fit` places
  /// their pieces per orientation.
  void Build(HudFit& fit, ResSnake& res);
  /// Makes the dialogs, hidden, in `screen`'s dialog layer (this canvas's layer).
  static void Prepare(Activity* screen, ResSnake& res);
};
