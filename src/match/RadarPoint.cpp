/*
 * Bind arms a pooled mark; Update then checks whether it is still wanted, and after returning it
 * stays idle until the next Bind.
 */
#include "match/RadarPoint.h"

#include "app/MonoPools.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "match/SnakeGame.h"

void RadarPoint::Bind(int id) {
  objId = id;
  returned_ = false;
}

void RadarPoint::Update() {
  if (returned_) return;
  SnakeGame* game = SnakeGame::Ins();
  SnakeObj* self = game ? game->character : nullptr;
  if (SnakeMap::Ins().diesRadar.Has(objId) && self && self->botRadar) return;
  // Set before the return, so a later update cannot hand the same object back twice.
  returned_ = true;
  if (MonoPools* pools = MonoPools::Ins) pools->DeSpawn(gameObject());
}
