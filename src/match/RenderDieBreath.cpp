/*
 * Keeps a glow on its food view by copying scale and position each LateUpdate, and picks its
 * colour once, in Bind, from a shared ring of recent deaths. A death therefore has to be
 * remembered before its remains are bound.
 */
#include "match/RenderDieBreath.h"

#include "arena/SnakeFood.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderBody.h"
#include "match/RenderFood.h"
#include "match/RenderLayers.h"
#include "player/SnakeSkin.h"

void RenderDieBreath::Bind(RenderFood* view) {
  food = view;
  foodShown = view->shown;
  transform().localScale = {0, 0, 0};
  if (render && view->food) {
    render->sortingOrder = RenderLayers::kDieBreath + view->food->RenderSort;
    render->color = RemainsGlow(view->food->dieObj, int(view->food->entityId));
  }
}

std::array<RenderDieBreath::Death, RenderDieBreath::kRemembered> RenderDieBreath::deaths_{};
int RenderDieBreath::next_ = 0;

void RenderDieBreath::RememberDeath(int buildIndex, std::shared_ptr<const SnakeSkin> skin) {
  // Overwrites the oldest entry once the ring is full.
  deaths_[size_t(next_)] = {buildIndex, std::move(skin)};
  next_ = (next_ + 1) % kRemembered;
}

engine::Color RenderDieBreath::RemainsGlow(int dieObj, int piece) {
  for (int k = 1; k <= kRemembered; ++k) {
    // Walks from the newest death to the oldest; adding kRemembered keeps the index from going
    // negative, so with next_ at 0 the first slot read is 63.
    const Death& d = deaths_[size_t((next_ - k + kRemembered) % kRemembered)];
    // Unfilled slots hold index 0 and no skin, so the skin test keeps them from matching snake 0.
    if (d.buildIndex != dieObj || !d.skin) continue;
    return RenderBody::SegmentColor(d.skin->colors, piece < 0 ? -piece : piece).WithAlpha(kGlowAlpha);
  }
  return engine::Color::White().WithAlpha(kGlowAlpha);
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
