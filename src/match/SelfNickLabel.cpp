/*
 * Names the player's snake for a short time: each late update checks whether the snake is a new
 * one, restarts an age counter if so, and turns that age into the label's opacity and visibility.
 */
#include "match/SelfNickLabel.h"

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/SnakeGame.h"

float SelfNickLabel::Alpha(float age) {
  if (age < 0 || age >= kShowSeconds) return 0;
  const float left = kShowSeconds - age;
  // Full opacity until 2.9 s, then a linear fade: at age 3.2, 0.3 s are left and 0.3 / 0.6 gives
  // 0.5.
  return left >= kFadeSeconds ? 1 : left / kFadeSeconds;
}

void SelfNickLabel::LateUpdate() {
  if (!label) return;
  SnakeGame* game = SnakeGame::Ins();
  const SnakeObj* self = game ? game->character : nullptr;
  // The generation is compared as well, because a pooled snake object can come back at the same
  // address.
  if (self && (self != shownFor_ || self->generation != generation_)) {
    shownFor_ = self;
    generation_ = self->generation;
    age_ = 0;
    label->SetText(self->roleName);
  }
  const float alpha = self && self->head ? Alpha(age_) : 0;
  age_ += engine::Time::deltaTime;
  engine::SceneObject* o = label->gameObject();
  if (alpha <= 0 || !camera) {
    if (o->activeSelf()) o->SetActive(false);
    return;
  }
  if (!o->activeSelf()) o->SetActive(true);
  label->color.a = alpha;
  engine::RectTransform* rt = label->rectTransform();
  engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  const engine::Vec3 head = self->head->position;
  const engine::Vec2 at = canvas->PixelsToCanvas(camera->WorldToScreen(engine::Vec2{head.x, head.y}));
  rt->SetCanvasPosition({at.x, at.y + kLift});
}
