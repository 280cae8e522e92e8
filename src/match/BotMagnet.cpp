#include "match/BotMagnet.h"

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "match/SnakeGame.h"

void BotMagnet::LateUpdate() {
  SnakeGame* game = SnakeGame::Ins();
  SnakeObj* self = game ? game->character : nullptr;
  if (!self || !self->botMagnetic || !self->head) {
    gameObject()->SetActive(false);
    return;
  }
  transform().localPosition = self->head->position;
  const float s = AuraScale(self->localScale.x);
  transform().localScale = {s, s, s};
}
