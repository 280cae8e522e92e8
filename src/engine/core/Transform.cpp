/*
 * Converts between local and world space by recursing through the owner's parent, with no world
 * value cached. Going out, each level scales, rotates and then shifts a point; going in, the
 * outermost parent is undone first and the steps run in reverse. Only x and y of a position pass
 * through the parents, while z is carried over unchanged.
 */
#include "engine/core/Transform.h"

#include "engine/core/DetMath.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Counter-clockwise for positive angles: (1, 0) turned by 90 degrees gives about (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  float s = 0, c = 0;
  SinCos(degrees * kDeg2Rad, &s, &c);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p{local.x * localScale.x, local.y * localScale.y};
  p = Rotate(p, localRotation) + localPosition.xy();
  return parent() ? parent()->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent() ? parent()->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition.xy(), -localRotation);
  // A zero scale has flattened the axis and cannot be undone, so that coordinate becomes 0.
  return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

Vec3 Transform::position() const {
  // localPosition is already in the parent's space, so the object's own rotation and scale play no
  // part.
  Vec2 p = parent() ? parent()->TransformPoint(localPosition.xy()) : localPosition.xy();
  return {p.x, p.y, localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  Vec2 p = parent() ? parent()->InverseTransformPoint(world.xy()) : world.xy();
  localPosition = {p.x, p.y, world.z};
}

float Transform::rotation() const { return localRotation + (parent() ? parent()->rotation() : 0.f); }

void Transform::SetRotation(float worldDegrees) {
  // Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
  localRotation = worldDegrees - (parent() ? parent()->rotation() : 0.f);
}

Vec3 Transform::lossyScale() const {
  if (!parent()) return localScale;
  Vec3 ps = parent()->lossyScale();
  return {localScale.x * ps.x, localScale.y * ps.y, localScale.z * ps.z};
}

}  // namespace engine
