#pragma once
// The snake inside the look-trial dialog: it lies across the dialog, head to the left, and
// its head weaves up and down while the body passes the wave along to the tail. Its
// children are the segment pictures, the last child the head, whose first two children are
// the eye and mouth pictures.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class SnakeSkin;

class OverSnake : public engine::Component {
 public:
  /// Segments, head first.
  std::vector<engine::Handle<engine::SceneObject>> bodies;
  /// The marker moved to each new target point (may be null).
  engine::Handle<engine::SceneObject> leader;
  /// The current target point, in the snake's space (layout units).
  engine::Vec3 targetP{};
  /// Head speed (movement units per second; one is 100 layout units).
  float speed = 3;
  engine::Vec3 direction{};
  /// The heading the head turns towards (degrees; 90 towards +x) and the turning speed.
  float targetAngle = 0;
  float rotSpeed = 90;

  /// Takes the children as the segments (the last child becomes the head), laid out.
  void Awake() override;
  /// Each showing: the look of the current match, if any, and a fresh weave.
  void OnEnable() override;
  /// Turns towards the target (the other one once within reach), then moves.
  void FixedUpdate() override;

  /// Lays the segments out again and wears `look` (null: the player's look in the current
  /// match, if there is one; else nothing changes).
  void SetSkin(const SnakeSkin* look);
  /// Aims at the target above the head when it is low, below when it is high.
  void ChangeDir();

 private:
  void Layout();
  void MoveBody();
};
