#pragma once
// The view of a snake's head: the segment sprite with eyes and a mouth on it. It also plays
// the death flash of the whole body: for 0.2 s after the snake dies it re-renders every
// segment each frame, since a dead snake is no longer moved by the match.

#include <cstdint>

#include "match/RenderBody.h"

class SnakeObj;

class RenderHead : public RenderBody {
 public:
  engine::SpriteRenderer* eye = nullptr;    ///< child of `render`
  engine::SpriteRenderer* mouth = nullptr;  ///< child of `render`
  /// Whether this skin's segments pulse while moving (set on each skin's head template).
  bool isMoveBreath = false;
  /// The snake last rendered (snakes are pooled for the run, so the pointer stays valid; the
  /// generation tells a reused snake apart). Cleared when the view is disabled.
  SnakeObj* snake = nullptr;
  uint32_t generation = 0;

  void Renderer(const SnakeBody& body) override;
  void RenderUpdate(const SnakeBody& body) override;
  bool PulseSetting() const override { return isMoveBreath; }
  /// The death flash of the whole body.
  void Update() override;
  void OnDisable() override;

 protected:
  /// The head keeps its own picture whatever the marking: the face sits on it.
  void DressPicture(const SnakeObj&) override {}
};
