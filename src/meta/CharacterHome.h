#pragma once
// The idle snake that wanders behind the home screen's buttons in the player's stored look.
// Its children are the body segments (pictures), the last child the head, whose first two
// children are the eye and mouth pictures. It picks a target point, turns its head towards
// it, speeds up for a moment and lets each segment follow the one before.
//
// The snake works in the space of its own object, which the layout places unrotated and
// unscaled at the home panel's centre; the marker `leader` hangs at the same place, so a
// target point is also the marker's local position. A distance of 1 in the movement's units
// is 100 layout units (the arena camera's scale: 7.2 units span the screen's height).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

class CharacterHome : public engine::Component {
 public:
  /// Layout units per movement unit.
  static constexpr float kUnitsPerWorld = 100;
  /// How far from the centre the snake picks its targets, in layout units: the box that
  /// suits a screen held sideways, and a narrower, taller one that keeps it in view on a
  /// screen held upright.
  static constexpr engine::Vec2 kRoamLandscape{520, 250}, kRoamPortrait{220, 420};

  /// The segments, head first.
  std::vector<engine::Handle<engine::SceneObject>> bodies;
  /// The marker moved to each new target point (assigned by the layout).
  engine::Handle<engine::SceneObject> leader;
  /// The current target point in the snake's space.
  engine::Vec3 targetP{};
  /// The running speed pulse.
  engine::Handle<engine::Tween> spTween;
  /// Head speed, movement units per second.
  float speed = 3;
  /// Unit direction of the head.
  engine::Vec3 direction{};
  /// The heading the head turns towards, degrees (90: towards +x).
  float targetAngle = 0;
  /// Head turning speed, degrees per second.
  float rotSpeed = 210;

  /// Takes the children as the segments (the last child becomes the head) and lays them
  /// out in a column below the screen, each a little larger than the one before.
  void Awake() override;
  /// Each activation starts towards a heading of 90 in the stored look.
  void OnEnable() override;
  /// Turns towards the target (a new one once within reach), then moves.
  void FixedUpdate() override;

  /// Dresses the snake in the stored look; no look stored leaves the layout's pictures.
  void SetSkin();
  /// Picks a new target on the side away from the tail, and pulses the speed (not with the
  /// player's reduced-motion option: the dash makes it loop round its targets).
  void ChangeDir();
  /// Turns the head towards targetAngle by at most one fixed step's turn.
  void TurnDir();
  /// Moves the head along its direction and draws each segment towards the one before.
  void MoveBody();

  /// The heading of a direction (x, y): atan2(y, x) in degrees plus 90.
  static float DirAngle(engine::Vec2 v);

 private:
  engine::Transform* Head() const;
  /// Its own generator, so idling at home never shifts the draws of a match.
  engine::Rng rng_{0x484F4D45};
};
