#include "match/RenderDieBreath.h"

#include "arena/SnakeFood.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderFood.h"
#include "match/RenderLayers.h"
#include "match/ResSnake.h"

void RenderDieBreath::Bind(RenderFood* view) {
  food = view;
  foodShown = view->shown;
  transform().localScale = {0, 0, 0};
  if (render && view->food) {
    render->sortingOrder = RenderLayers::kDieBreath + view->food->RenderSort;
    const ResSnake* res = ResSnake::Ins();
    const size_t kind = size_t(view->food->fid);
    render->color =
        res && kind < res->foodGlow.size() ? res->foodGlow[kind] : engine::Color::White().WithAlpha(0.6f);
  }
}

void RenderDieBreath::LateUpdate() {
  if (!food || food->shown != foodShown || !food->food || !food->gameObject()->activeInHierarchy()) {
    food = nullptr;
    MonoPoolSnake::DeSpawn(gameObject());
    return;
  }
  transform().localScale = food->transform().localScale;
  transform().localPosition = food->transform().position();
}
