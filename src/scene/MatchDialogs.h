#pragma once
// The minimal end-of-match dialogs until the dialogs work brings their real layouts: the
// revive offer (watch a video, or skip), the game over (score, length and kills; play
// again or leave) and the in-match exit confirmation. Each panel shows while its dialog
// says it is open. Landscape panels set their two buttons side by side; portrait panels
// are nearly as wide as the phone and stack full-width buttons of a finger's size.

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameScene;
class HudFit;

class MatchDialogs : public engine::Component {
 public:
  GameScene* scene = nullptr;  ///< the game scene (play again, leave)
  engine::SceneObject *revive = nullptr, *gameOver = nullptr, *exitAsk = nullptr;
  engine::Text* result = nullptr;  ///< the game-over summary

  /// Makes the three panels under this canvas; `fit` places them per orientation.
  void Build(HudFit& fit);
  /// Shows the panel of each open dialog.
  void Update() override;
};
