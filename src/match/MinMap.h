#pragma once
// The mini-map: a container whose coordinates are arena coordinates (the map sets its size
// and scale at match start), with a point per snake and a mark per dead snake's remains
// while the player's radar runs.

#include "arena/ArenaViews.h"
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine
class SnakeObj;

/// The mini-map point of one snake ("MinPoint" pool).
class MinPoint : public engine::Component, public IMiniMapMarker {
 public:
  engine::UiImage* image = nullptr;  ///< the point's picture (on the same object)
  void SetPosition(engine::Vec3 p) override;
  void SetRotation(float degrees) override;
};

class MinMap : public engine::Component {
 public:
  /// Green of the player's point and arrow.
  static constexpr engine::Color kSelf{0.35f, 1.f, 0.45f, 1.f};
  /// The player's arrow in a battle, mini-map units (the map is 110 across).
  static constexpr float kArrowSize = 12;

  /// Destroys every child (leftovers of the last match).
  void OnGameStart();
  /// The snake's point: the arrow for the player in a battle, else a dot (the player's
  /// green and twice the size).
  MinPoint* BuildItem(SnakeObj& snake);
  /// A mark of the remains of the dead snake `objId`, at its head's last place.
  engine::SceneObject* BuildRadar(int objId);
  /// A point back to its pool.
  void DeSpawnItem(engine::SceneObject* item);
  /// Every child back to its pool, last first; stops and logs at the first failure.
  void DeSpawnAll();
};
