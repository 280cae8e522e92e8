#pragma once
// Scene-object shortcuts the screens use: re-parenting with the layout's conventions,
// clearing children, visibility, draw order among siblings, packed colours and local
// placement.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class ExtendScene {
 public:
  /// Re-parents `child` under `parent`. Without `worldPositionStays` its local x and y
  /// become 0 first (z kept); either way its local scale becomes 1.
  static void AddActor(engine::SceneObject* parent, engine::SceneObject* child, bool worldPositionStays);
  static void AddActor(engine::Component* parent, engine::SceneObject* child, bool worldPositionStays) {
    AddActor(parent->gameObject(), child, worldPositionStays);
  }
  static void AddActor(engine::SceneObject* parent, engine::Component* child, bool worldPositionStays) {
    AddActor(parent, child->gameObject(), worldPositionStays);
  }
  static void AddActor(engine::Component* parent, engine::Component* child, bool worldPositionStays) {
    AddActor(parent->gameObject(), child->gameObject(), worldPositionStays);
  }
  /// Detaches every child, last first; with `cleanUp` each is destroyed as well.
  static void ClearChildren(engine::SceneObject* obj, bool cleanUp);
  static void ClearChildren(engine::Component* c, bool cleanUp) { ClearChildren(c->gameObject(), cleanUp); }
  /// The object's own active flag.
  static bool IsVisible(const engine::Component* c) { return c->gameObject()->activeSelf(); }
  static void SetVisible(engine::Component* c, bool on) { c->gameObject()->SetActive(on); }
  static void SetVisible(engine::SceneObject* o, bool on) { o->SetActive(on); }
  /// With a parent: the sibling index becomes `index`, clamped to 0 .. count - 1.
  static void SetZIndex(engine::SceneObject* o, int index);
  static void SetZIndex(engine::Component* c, int index) { SetZIndex(c->gameObject(), index); }
};

class ExtSceneColor {
 public:
  /// Red from the top byte, then green, blue and alpha from the lowest byte, each / 255.
  static engine::Color ToColor(uint32_t rgba) {
    return {float((rgba >> 24) & 255) / 255.f, float((rgba >> 16) & 255) / 255.f,
            float((rgba >> 8) & 255) / 255.f, float(rgba & 255) / 255.f};
  }
  static engine::Color ToColor(int rgba) { return ToColor(uint32_t(rgba)); }
};

class ExtSceneTransLocal {
 public:
  static engine::SceneObject* SetLocalPos(engine::SceneObject* o, engine::Vec3 v) {
    o->transform().localPosition = v;
    return o;
  }
  /// Sets local x and y, keeping z.
  static engine::SceneObject* SetLocalPos(engine::SceneObject* o, float x, float y) {
    o->transform().localPosition = {x, y, o->transform().localPosition.z};
    return o;
  }
  static void SetScale(engine::Component* c, float s) { c->transform().localScale = {s, s, s}; }
};
