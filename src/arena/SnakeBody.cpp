/*
 * Ties a segment to the map and the view pool: Init resets it, OnBodyBuild registers it,
 * OnShowHide takes or returns its view, and DeSpawn gives the view back.
 */
#include "arena/SnakeBody.h"

#include "arena/ArenaHost.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"

SnakeBody& SnakeBody::Init(engine::Vec3 position_, SnakeObj* owner) {
  *this = SnakeBody{};
  position = position_;
  obj = owner;
  return *this;
}

float SnakeBody::Heading() const {
  if (index == 0) return angles.z;
  if (follow.x == 0 && follow.y == 0) return angles.z;  // not moved yet
  return SnakeObj::Vector2Dir(follow);
}

void SnakeBody::OnBodyBuild(int index_) {
  index = index_;
  OnBuild(EntityType::Snake);
  SnakeMap& map = SnakeMap::Ins();
  // Needs the id OnBuild has just assigned: before that it is 0, which the map uses to mark an
  // empty slot.
  map.mapSnake.Set(entityId, this);
  map.AddBodyToRegion(*this);
  // Set after registration, so AddBodyToRegion still sees the 0.2 default.
  radius = obj->localScale.x * SnakeObj::BodyRadiusMul;
  map.NoteSegmentRadius(radius);
}

void SnakeBody::OnShowHide() {
  ArenaViewPools* views = ArenaHost::Ins().Views();
  if (!views) return;
  if (obj->isVisible) {
    if (!render) render = views->TakeSegmentView(*this);
    render->SetGlow(obj->isGlow);
    render->RenderUpdate(*this);
  } else if (render) {
    views->ReturnSegmentView(render);
    render = nullptr;
  }
}

void SnakeBody::RenderUpdate() {
  if (render) render->RenderUpdate(*this);
}

void SnakeBody::DeSpawn() {
  if (render) {
    if (ArenaViewPools* views = ArenaHost::Ins().Views()) views->ReturnSegmentView(render);
    render = nullptr;
  }
  obj = nullptr;
}
