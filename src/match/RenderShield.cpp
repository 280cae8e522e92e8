/*
 * Follows one snake from OnInCamera to OnOutCamera, copying its scale and a front segment's place
 * and heading after the frame's updates.
 */
#include "match/RenderShield.h"

#include <algorithm>

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MonoPoolSnake.h"

void RenderShield::OnInCamera(SnakeObj& snake) {
  follower = &snake;
  // One above the eyes and mouth, which sort at the head's order plus 1.
  if (render) render->sortingOrder = snake.HeadSort + 2;
  Sync();
}

void RenderShield::OnOutCamera() {
  follower = nullptr;
  MonoPoolSnake::DeSpawn(gameObject());
}

void RenderShield::LateUpdate() {
  if (follower && !follower->isDie && follower->isVisible) Sync();
}

void RenderShield::Sync() {
  if (follower->bodies.empty()) return;
  // A shorter snake uses its last segment: with three segments the index is 2.
  const SnakeBody& b = follower->bodies[std::min<size_t>(4, follower->bodies.size() - 1)];
  transform().localScale = {follower->localScale.x, -follower->localScale.y, 1};
  // The bubble's long side runs along the body.
  transform().localRotation = b.Heading() + 90;
  transform().localPosition = b.position;
}
