#pragma once
// Placement of a scene object: local position, rotation about z in degrees and scale,
// relative to the parent. World values are derived on request by walking up the parents.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// The placement of one scene object. Owned by its SceneObject.
class Transform {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}

  Vec3 localPosition{};
  float localRotation = 0;  ///< degrees, counter-clockwise about z
  Vec3 localScale = Vec3::One();

  SceneObject* gameObject() const { return owner_; }
  Transform* parent() const;

  /// World position (applies every parent's scale, rotation and position).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  /// World rotation in degrees.
  float rotation() const;
  void SetRotation(float worldDegrees);
  /// World scale (product of the scales up the chain; rotation is ignored for scale).
  Vec3 lossyScale() const;
  /// Maps a local point to world space and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

 private:
  SceneObject* owner_;
};

}  // namespace engine
