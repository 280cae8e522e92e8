#pragma once
// The toxin overlay in the arena. The toxin layer covers the arena outside the current safe
// circle, darkened and hatched with diagonal stripes so that it reads without its colour;
// the current circle's edge is a bright line with a glow on its toxin side; while the zone
// shrinks the next circle shows as a dashed line.
//
// The layers are meshes in world units, rebuilt when their circle moves, so the edge keeps
// its width and the hatch stays put on the floor at every size of the zone.

#include "arena/ZoneCircle.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine
struct BoxArea;

class BattleMask : public engine::Component {
 public:
  engine::SceneObject* vr = nullptr;   ///< toxin layer: the arena outside the current circle
  engine::SceneObject* vc1 = nullptr;  ///< the current safe circle's edge
  engine::SceneObject* vc2 = nullptr;  ///< the next safe circle (only while shrinking)

  /// Makes the three layers under this object, drawn with `white` (a plain white picture)
  /// from sorting order `order` up. Called once when the scene is built; hidden until a
  /// battle starts.
  void Build(const engine::Sprite& white, int order);
  /// Shows the overlay only in a battle.
  void OnGameStart(bool isBattle);
  /// The layers follow the current (cc1) and the next (cc2) safe area's circles.
  void UIBattleSync(const BoxArea& cc1, const BoxArea& cc2);
  /// The next circle shows only while the zone shrinks.
  void SetNextShown(bool shown);
  void OnGameOver();

 private:
  engine::SpriteRenderer::LocalMesh toxin_, edge_, next_;
  ZoneCircle drawn1_{{}, -1}, drawn2_{{}, -1};  ///< the circles the meshes show
};
