/*
 * Runs a food view through one state at a time: growing, breathing, being eaten or fading.
 * OnInCamera resets whatever the last use left behind, the event methods choose the next state,
 * and LateUpdate plays it. Eating and fading both clear `food` first, so these animations run on
 * values kept in the view and end in BackToPool.
 */
#include "match/RenderFood.h"

#include <cmath>

#include "arena/ArenaHost.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeRegion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ArenaLook.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderLayers.h"
#include "match/RenderMap.h"
#include "match/SnakeGame.h"

using engine::Vec2;
using engine::Vec3;

float RenderFood::GrowScale(float full, float ageMs) {
  return engine::Mathf::Lerp(0, full, ageMs / float(BornTime));
}

Vec2 RenderFood::BreatheScale(float full, float p) {
  const float lo = scaleMin * full, hi = scaleMax * full, centre = (lo + hi) * 0.5f;
  // A triangle wave: up for 0.75 s, down for 0.75 s. With full size 1, phase 0 gives x 0.9 and y
  // 1.05, phase 0.75 gives x 1.1 and y 0.95; y moves against x by half as much.
  const float s = p <= scaleTimeHalf ? p / scaleTimeHalf : (scaleTime - p) / scaleTimeHalf;
  const float x = engine::Mathf::Lerp(lo, hi, s);
  return {x, centre + (centre - x) * 0.5f};
}

void RenderFood::OnInCamera(SnakeFood& f) {
  food = &f;
  // A glow bound to the previous food sees the count change and lets go.
  shown += 1;
  isBeEat = false;
  fadeLeft_ = -1;
  dieScale = f.dieScale;
  sprite->sortingOrder = RenderLayers::kFood + f.RenderSort;
  sprite->color = engine::Color::White();
  if (bottle) {
    bottle->sortingOrder = sprite->sortingOrder - 1;
    bottle->color = engine::Color::White();
  }
  if (frame) {
    frame->gameObject()->SetActive(ArenaLook::ColorSafe() && f.fid > FoodId::Coin);
    frame->sortingOrder = sprite->sortingOrder - 2;
    frame->color = ArenaLook::kBottleFrame;
  }
  _scaleMax = scaleMax * dieScale;
  _scaleMin = scaleMin * dieScale;
  _scaleCenter = (_scaleMax + _scaleMin) * 0.5f;
  if (f.region && f.region->render) {
    if (auto* rv = dynamic_cast<RenderRegion*>(f.region->render))
      gameObject()->SetParent(rv->gameObject(), true);
  }
  // Placed after the parent is set, so the food's own position has the last word.
  transform().SetPosition(f.position);
  const float age = float(SnakeGame::Now - f.buildTime);
  if (age > float(BornTime)) {
    // A random phase keeps foods that enter the view together from breathing in step.
    scaleDelta = engine::Random::Range(0.f, scaleTime);
    Breathe();
  } else {
    Grow(age);
  }
  // Runs after `food` and `shown` are set, since RenderDieBreath::Bind reads both.
  if (f.isDieBreath) MonoPoolSnake::SpawnDieBreath(this);
}

void RenderFood::OnOutCamera() {
  food = nullptr;
  BackToPool();
}

void RenderFood::OnBeEat(Vec3 head) {
  SnakeGame* game = SnakeGame::Ins();
  // Worked out before `food` is cleared, because the camera test needs it; a view with no food
  // counts as off screen.
  const bool out = !food || (game && game->IsOutCamera(*food, food->radius));
  food = nullptr;
  if (out) {
    BackToPool();
    return;
  }
  isBeEat = true;
  moveOnDieTime = kEatTime;
  moveOnDieHead = head;
}

void RenderFood::OnTimeout() {
  food = nullptr;
  fadeLeft_ = kFadeTime;
}

void RenderFood::LateUpdate() {
  const float dt = engine::Time::deltaTime;
  if (isBeEat) {
    moveOnDieTime -= dt;
    const float r = engine::Mathf::Clamp01(moveOnDieTime / kEatTime);
    transform().localScale = {r * dieScale, r * dieScale, r * dieScale};
    // Starts from the current position each frame, so the pull builds up; at r = 0 the factor is 1
    // and the food lands exactly on the stored head point.
    transform().SetPosition(Vec3::Lerp(transform().position(), moveOnDieHead, engine::Mathf::Clamp01(1 - r)));
    if (moveOnDieTime <= 0) BackToPool();
    return;
  }
  // A negative fadeLeft_ means no fade is running.
  if (fadeLeft_ >= 0) {
    fadeLeft_ -= dt;
    const float a = engine::Mathf::Clamp01(fadeLeft_ / kFadeTime);
    sprite->color.a = a;
    if (bottle) bottle->color.a = a;
    if (frame) frame->color.a = a;
    if (fadeLeft_ <= 0) BackToPool();
    return;
  }
  if (!food) return;
  const float age = float(SnakeGame::Now - food->buildTime);
  if (age >= float(BornTime)) {
    scaleDelta += dt;
    Breathe();
  } else {
    Grow(age);
    // At 0.375 s both scales equal dieScale, the size growth ends at, so there is no jump.
    scaleDelta = scaleTimeHalf * 0.5f;  // breathing then starts at the centre of its swing
  }
}

void RenderFood::Grow(float ageMs) {
  const float s = GrowScale(dieScale, ageMs);
  transform().localScale = {s, s, transform().localScale.z};
}

void RenderFood::Breathe() {
  scaleDelta = std::fmod(scaleDelta, scaleTime);
  const Vec2 s = BreatheScale(dieScale, scaleDelta);
  transform().localScale = {s.x, s.y, transform().localScale.z};
}

void RenderFood::BackToPool() {
  isBeEat = false;
  fadeLeft_ = -1;
  food = nullptr;
  MonoPoolSnake::DeSpawn(gameObject());
}
