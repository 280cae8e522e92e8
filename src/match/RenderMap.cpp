#include "match/RenderMap.h"

#include "arena/SnakeMap.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ArenaLook.h"

void RenderMap::Init(float radius) {
  // A match starts: the views it dresses take the look the settings hold now.
  ArenaLook::Refresh();
  // The floor ends at the walls' outer edge: beyond them lies the dark background, so the
  // arena's edge shows from afar rather than only as a thin line on floor that runs on.
  if (bg) bg->size = {2 * radius, 2 * radius};
  const float s = WallScale(radius);
  auto place = [](engine::SpriteRenderer* w, engine::Vec3 at, engine::Vec3 scale) {
    if (!w) return;
    w->transform().localScale = scale;
    w->transform().localPosition = at;
  };
  place(left, {SnakeMap::MapLeft, 0, 0}, {3, s, 1});
  place(right, {SnakeMap::MapRight, 0, 0}, {3, s, 1});
  place(top, {0, SnakeMap::MapTop, 0}, {s, 3, 1});
  place(bottom, {0, SnakeMap::MapBottom, 0}, {s, 3, 1});
}

void RenderRegion::SetActive(bool active) { gameObject()->SetActive(active); }
