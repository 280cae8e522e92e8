/*
 * Hands out and takes back the views of segments, food and shields, and builds the map's regions.
 * Spawning goes through MonoPoolSnake, and food and shield views are then bound to their object by
 * OnInCamera. Returning narrows the interface pointer back to the concrete view, and a null or
 * foreign view is ignored. Regions are created as new scene objects instead.
 */
#include "match/SnakeViews.h"

#include "arena/SnakeFood.h"
#include "arena/SnakeObj.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderBody.h"
#include "match/RenderFood.h"
#include "match/RenderMap.h"
#include "match/RenderShield.h"
#include "player/SnakeSkin.h"

ISegmentView* SnakeViews::TakeSegmentView(SnakeBody& body) {
  // The look comes from the owning snake, so a segment without an owner or skin gets no view and
  // the caller receives null.
  if (!body.obj || !body.obj->skin) return nullptr;
  return MonoPoolSnake::SpawnSnakeBody(body, *body.obj->skin);
}

void SnakeViews::ReturnSegmentView(ISegmentView* view) {
  if (auto* v = dynamic_cast<RenderBody*>(view)) MonoPoolSnake::DeSpawn(v->gameObject());
}

IFoodView* SnakeViews::TakeFoodView(SnakeFood& food) {
  RenderFood* v = MonoPoolSnake::SpawnFood(food.fid, food.foodType);
  if (v) v->OnInCamera(food);
  return v;
}

void SnakeViews::ReturnFoodView(IFoodView* view) {
  // Unlike a segment, which is despawned directly, a food view is told it left the camera and
  // handles the rest itself; shields work the same way.
  if (auto* v = dynamic_cast<RenderFood*>(view)) v->OnOutCamera();
}

IShieldView* SnakeViews::TakeShieldView(SnakeObj& snake) {
  RenderShield* v = MonoPoolSnake::SpawnShield();
  if (v) v->OnInCamera(snake);
  return v;
}

void SnakeViews::ReturnShieldView(IShieldView* view) {
  if (auto* v = dynamic_cast<RenderShield*>(view)) v->OnOutCamera();
}

IRegionView* SnakeViews::CreateRegionView(const std::string& name, engine::Vec3 centre) {
  engine::SceneObject* o = scene()->CreateObject(name, regionRoot ? regionRoot : gameObject());
  // Local to the chosen parent, so the centre is measured from regionRoot or, without one, from
  // this object.
  o->transform().localPosition = centre;
  return o->AddComponent<RenderRegion>();
}

void SnakeViews::InitMap(float halfSize) {
  if (map) map->Init(halfSize);
}

void SnakeViews::SetMiniMapPanel(float size, float scale) {
  if (!miniMap) return;
  miniMap->sizeDelta = {size, size};
  miniMap->transform().localScale = {scale, scale, 1};
}
