/*
 * Moves scene objects between parents and within their sibling order, ignoring null objects.
 */
#include "app/ExtendScene.h"

#include <algorithm>

#include "app/GameApp.h"

using namespace engine;

void ExtendScene::AddActor(SceneObject* parent, SceneObject* child, bool worldPositionStays) {
  if (!child) return;
  if (!worldPositionStays) {
    Vec3& p = child->transform().localPosition;
    p = {0, 0, p.z};
  }
  child->SetParent(parent, worldPositionStays);
  child->transform().localScale = Vec3::One();
}

void ExtendScene::ClearChildren(SceneObject* obj, bool cleanUp) {
  if (!obj) return;
  // Runs backwards because each removal shortens the list and would shift the children still to
  // come.
  for (int i = obj->childCount() - 1; i >= 0; --i) {
    SceneObject* child = obj->GetChild(i);
    if (cleanUp)
      GameApp::Destroy(child);
    else
      child->SetParent(nullptr, true);
  }
}

void ExtendScene::SetZIndex(SceneObject* o, int index) {
  if (!o || !o->parent()) return;
  // With three siblings, 7 becomes 2 and -1 becomes 0.
  o->SetSiblingIndex(std::clamp(index, 0, o->parent()->childCount() - 1));
}
