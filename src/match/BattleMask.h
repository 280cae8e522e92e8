#pragma once
// The toxin overlay in the arena: a toxin layer over the whole arena with the current safe
// circle cut out of it, and the next circle drawn while the zone shrinks.

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}
struct BoxArea;

class BattleMask : public engine::Component {
 public:
  engine::SceneObject* vr = nullptr;   ///< toxin layer; 110 x 110 in a battle
  engine::SceneObject* vc1 = nullptr;  ///< the current safe circle
  engine::SceneObject* vc2 = nullptr;  ///< the next safe circle (only while shrinking)

  /// Shows the overlay only in a battle and places it.
  void OnGameStart(bool isBattle);
  /// The circles follow the current and the next safe area.
  void UIBattleSync(const BoxArea& cc1, const BoxArea& cc2);
  /// The next circle shows only while the zone shrinks.
  void SetNextShown(bool shown);
  void OnGameOver();
};
