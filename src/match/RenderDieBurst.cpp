/*
 * Play copies the colours and size it needs from the snake, so the burst no longer depends on it,
 * and Update then places the sparks from the age alone until the view returns to its pool.
 */
#include "match/RenderDieBurst.h"

#include <cmath>

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderBody.h"
#include "match/RenderLayers.h"
#include "player/SnakeSkin.h"

namespace {
// A fixed scatter per spark, so bursts look alike from death to death and draw nothing from
// the match's random numbers.
float Scatter(int i, float salt) {
  const float v = engine::Sin(float(i) * 12.9898f + salt) * 43758.547f;
  // The fractional part, in 0 to 1 for negative v too.
  return v - std::floor(v);
}
}  // namespace

engine::Vec2 RenderDieBurst::SparkOffset(int i, float reach, float t) {
  const float k = engine::Mathf::Clamp01(t / kSeconds);
  const float travel = 1 - (1 - k) * (1 - k) * (1 - k);  // fast out, gentle stop
  // Each spark owns a slot of about 25.7 degrees and strays at most 0.6 of it, so neighbours never
  // swap or meet.
  const float angle = (float(i) + Scatter(i, 1.7f) * 0.6f) * 6.2831853f / float(kSparks);
  const float dist = reach * (0.55f + 0.45f * Scatter(i, 4.1f)) * travel;
  return {engine::Cos(angle) * dist, engine::Sin(angle) * dist};
}

void RenderDieBurst::Play(const SnakeObj& snake, engine::Vec3 at) {
  age_ = 0;
  // Snakes grow from scale 0.21; a big one bursts wider.
  size_ = snake.localScale.x / 0.21f;
  // Stands in for a missing skin; SegmentColor turns an empty list into white.
  const std::vector<int> none;
  const std::vector<int>& colors = snake.skin ? snake.skin->colors : none;
  for (int i = 0; i < kSparks; ++i) {
    colors_[size_t(i)] = RenderBody::SegmentColor(colors, i);
    if (engine::SpriteRenderer* s = sparks[size_t(i)]) s->sortingOrder = RenderLayers::kBurst + i;
  }
  transform().localPosition = at;
  // Sets the sparks at the centre at once, so the view doesn't show where its last burst left
  // them.
  Update();
}

void RenderDieBurst::Update() {
  if (age_ >= kSeconds) {
    MonoPoolSnake::DeSpawn(gameObject());
    return;
  }
  const float k = age_ / kSeconds;
  const float fade = 1 - k * k;
  // Shrinks from 0.45 to 0.20 of the snake's size; halfway through, the scale factor is 0.325 and
  // the opacity 0.75.
  const float scale = size_ * (0.45f - 0.25f * k);
  for (int i = 0; i < kSparks; ++i) {
    engine::SpriteRenderer* s = sparks[size_t(i)];
    if (!s) continue;
    const engine::Vec2 p = SparkOffset(i, 2.2f * size_, age_);
    s->transform().localPosition = {p.x, p.y, 0};
    s->transform().localScale = {scale, scale, 1};
    s->color = colors_[size_t(i)].WithAlpha(fade);
  }
  age_ += engine::Time::deltaTime;
}
