#include "scene/CrowdedView.h"

#include <cmath>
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
  std::vector<SnakeObj*> built;
  for (int i = 0; i < kSnakes; ++i) {
    const float a = float(i) * engine::kDeg2Rad * (360.f / kSnakes);
    const float r = 2.5f + float(i % 3);
    engine::Vec3 at{c.x + std::cos(a) * r * 1.6f, c.y + std::sin(a) * r, 0};
    SnakeObj* s = game.BuildOneRandom(at, i % 4, record.nutrition);
    s->Init(record);
    s->PlayStart(false);
    s->nutrition += 300 + 120 * i;
    s->JudgeGrowUp();
    built.push_back(s);
  }
  for (int i = 0; i < kDefeated; ++i) built[size_t(i * 2)]->BeDefeated();
}
