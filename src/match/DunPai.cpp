#include "match/DunPai.h"

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"

void DunPai::LateUpdate() {
  if (!SnakeData::Ins().propDun) {
    gameObject()->SetActive(false);
    return;
  }
  SnakeGame* game = SnakeGame::Ins();
  SnakeObj* self = game ? game->character : nullptr;
  if (!self || !self->head) return;
  transform().localPosition = self->head->position;
  transform().localRotation = self->head->angles.z;
  const float s = self->localScale.x * 3;
  transform().localScale = {s, s, s};
}
