#include "scene/CrowdedView.h"

#include <algorithm>
#include <vector>

#include "arena/SnakeItems.h"
#include "arena/SnakeObj.h"
#include "engine/core/Math.h"
#include "match/SnakeGame.h"

void CrowdedView::Stage(SnakeGame& game) {
  SnakeObj* self = game.character;
  if (!self || !self->head || SnakeItems::items.empty()) return;
  self->nutrition += kPlayerNutrition;
  self->JudgeGrowUp();
  const engine::Vec3 c = self->head->position;
  // The smallest AI record: snakes of a few dozen segments, as a crowd near the start is.
  const SnakeItem& record = SnakeItems::items.begin()->second;
  for (int i = 0; i < kSnakes; ++i) {
    const float a = float(i) * engine::kDeg2Rad * (360.f / kSnakes);
    const float r = 2.5f + float(i % 3);
    engine::Vec3 at{c.x + engine::Cos(a) * r * 1.6f, c.y + engine::Sin(a) * r, 0};
    SnakeObj* s = game.BuildOneRandom(at, i % 4, record.nutrition);
    s->Init(record);
    s->PlayStart(false);
    s->nutrition += 1500 + 300 * i;
    s->JudgeGrowUp();
  }
}

void CrowdedView::DefeatNearest(SnakeGame& game) {
  SnakeObj* self = game.character;
  if (!self || !self->head) return;
  const engine::Vec3 c = self->head->position;
  std::vector<SnakeObj*> near;
  for (SnakeObj* s : game.snakes)
    if (s != self && !s->isDie && s->head) near.push_back(s);
  auto dist = [c](const SnakeObj* s) { return (s->head->position - c).xy().SqrLength(); };
  std::sort(near.begin(), near.end(),
            [&](const SnakeObj* a, const SnakeObj* b) { return dist(a) < dist(b); });
  if (near.size() > size_t(kDefeated)) near.resize(size_t(kDefeated));
  // Defeating drops the snake from the driver's list, so the picks were copied first.
  for (SnakeObj* s : near) s->BeDefeated();
}
