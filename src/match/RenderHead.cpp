/*
 * Adds the face to the segment view and remembers the snake at each RenderUpdate, so that Update
 * can keep the whole body rendering after death.
 */
#include "match/RenderHead.h"

#include "arena/ArenaHost.h"
#include "arena/SnakeObj.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ResSnake.h"
#include "player/SnakeSkin.h"

void RenderHead::Renderer(const SnakeBody& body) {
  // The base sets the sprite's sorting order, which the eyes and mouth build on.
  RenderBody::Renderer(body);
  const SnakeObj& s = *body.obj;
  ResSnake* res = ResSnake::Ins();
  if (eye) {
    eye->sortingOrder = render->sortingOrder + 1;
    eye->sprite = res && s.skin ? res->GetSnakeEye(s.skin->eye) : nullptr;
  }
  if (mouth) {
    mouth->sortingOrder = render->sortingOrder + 1;
    mouth->sprite = res && s.skin ? res->GetSnakeMouth(s.skin->mouth) : nullptr;
  }
}

void RenderHead::RenderUpdate(const SnakeBody& body) {
  snake = body.obj;
  generation = body.obj->generation;
  RenderBody::RenderUpdate(body);
}

void RenderHead::Update() {
  if (!snake || snake->generation != generation || !snake->isDie) return;
  // Outlasts the 0.125 s flash, leaving later frames to restore the colour and switch the glow on.
  if (ArenaHost::Ins().GameTime() - snake->dieTime >= 0.2f) return;
  for (SnakeBody& b : snake->bodies) b.RenderUpdate();
}

void RenderHead::OnDisable() { snake = nullptr; }
