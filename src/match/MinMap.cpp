/*
 * Fills the mini-map container with pooled points and radar marks, and empties it again.
 * Everything is spawned as a child of the container, so both clearing methods simply walk its
 * children. A pooled object keeps the look of its last use, so the build methods set size, scale
 * and position anew each time.
 */
#include "match/MinMap.h"

#include <exception>

#include "app/MonoPools.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "match/MonoPoolSnake.h"
#include "match/RadarPoint.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"

void MinPoint::SetPosition(engine::Vec3 p) { transform().localPosition = {p.x, p.y, 0}; }

void MinPoint::SetRotation(float degrees) { transform().localRotation = degrees; }

void MinMap::OnGameStart() {
  // Walking from the last child down keeps the remaining indexes valid even as children leave the
  // container.
  for (int i = gameObject()->childCount() - 1; i >= 0; --i) engine::Destroy(gameObject()->GetChild(i));
}

MinPoint* MinMap::BuildItem(SnakeObj& snake) {
  MonoPools* pools = MonoPools::Ins;
  engine::SceneObject* o = pools ? pools->Spawn(MonoPoolSnake::kMinPoint, gameObject()) : nullptr;
  MinPoint* point = o ? o->GetComponent<MinPoint>() : nullptr;
  // Null comes back when there are no pools, no such object or no MinPoint on it.
  if (!point) return nullptr;
  const ResSnake* res = ResSnake::Ins();
  engine::UiImage* img = point->image;
  auto* rt = o->GetComponent<engine::RectTransform>();
  const engine::Vec2 size = SnakeMap::MinPointSize;
  // In a battle the scale stays 1, because the player's arrow gets its size from kArrowSize; in
  // other modes the player's dot keeps the common size and is doubled through the scale.
  float scale = 1;
  if (res) img->sprite = res->spMinMapPoint;
  if (SnakeData::Ins().mold == PlayMold::Battle) {
    if (snake.isCharacter) {
      if (res) img->sprite = res->spMinMapTran;
      rt->sizeDelta = {kArrowSize, kArrowSize};
      img->color = kSelf;
    } else {
      rt->sizeDelta = size;
      img->color = engine::Color::White();
    }
  } else {
    img->color = snake.isCharacter ? kSelf : engine::Color::White();
    scale = snake.isCharacter ? 2.f : 1.f;
    rt->sizeDelta = size;
  }
  // Without this reset, a point that last served as the player's would stay doubled or turned.
  o->transform().localScale = {scale, scale, 1};
  o->transform().localPosition = {};
  o->transform().localRotation = 0;
  // The player's point is drawn over the others.
  if (snake.isCharacter) o->SetAsLastSibling();
  return point;
}

engine::SceneObject* MinMap::BuildRadar(int objId) {
  MonoPools* pools = MonoPools::Ins;
  engine::SceneObject* o = pools ? pools->Spawn(MonoPoolSnake::kRadarPoint, gameObject()) : nullptr;
  if (!o) return nullptr;
  // Binding also arms the mark, which from then on returns itself to the pool.
  if (auto* mark = o->GetComponent<RadarPoint>()) mark->Bind(objId);
  if (auto* rt = o->GetComponent<engine::RectTransform>()) rt->sizeDelta = SnakeMap::MinPointSize;
  o->transform().localScale = {1.5f, 1.5f, 1};
  // With no radar entry for the snake, the mark sits at the container's origin.
  const DiesRadar::Entry* e = SnakeMap::Ins().diesRadar.Find(objId);
  o->transform().localPosition = e ? engine::Vec3{e->pos.x, e->pos.y, 0} : engine::Vec3{};
  return o;
}

void MinMap::DeSpawnItem(engine::SceneObject* item) {
  if (MonoPools* pools = MonoPools::Ins) pools->DeSpawn(item);
}

void MinMap::DeSpawnAll() {
  MonoPools* pools = MonoPools::Ins;
  if (!pools) return;
  // After a failure the children not yet reached stay in the container, where OnGameStart destroys
  // them.
  for (int i = gameObject()->childCount() - 1; i >= 0; --i) {
    try {
      pools->DeSpawn(gameObject()->GetChild(i));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MinMap.DeSpawnAll: ") + e.what());
      return;
    }
  }
}
