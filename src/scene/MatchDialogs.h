#pragma once
// The dialog canvas: the game activity's dialog layer, where every dialog is made, and the
// layouts of the revive offer (watch a video, or skip), the game over
// (score, length and kills; play again or leave), the exit question and the victory
// banner, given to the arena resources as their templates. Landscape panels set their two
// buttons side by side; portrait panels are nearly as wide as the phone and stack
// full-width buttons of a finger's size.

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

  /// Makes the dialog layer under this canvas and the four templates in `res`; `fit` places
  /// their pieces per orientation.
  void Build(HudFit& fit, ResSnake& res);
  /// Makes the four dialogs, hidden, in `screen`'s dialog layer (this canvas's layer).
  static void Prepare(Activity* screen, ResSnake& res);
};
