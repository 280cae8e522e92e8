#pragma once
// The rim of a segment in the colour-blind-safe look (ArenaLook): a plain disc on the
// segment's sprite, so it follows its scale, pulse and heading, drawn under every segment of
// its snake, so the rims join into one outline round the whole body. Kept apart from the
// segment's own picture, which the snake's look decides.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class RenderOutline : public engine::Component {
 public:
  /// The disc (a child of the segment sprite; the scene's template assigns it).
  engine::SpriteRenderer* disc = nullptr;

  /// Dresses the rim for a segment of a snake sorted at `headSort`: white and wide round the
  /// player's snake (`self`), dark round the others; shown only in the colour-safe look.
  /// Returns the colour to draw the segment in: in that look another snake's `body` colour
  /// is lifted toward white, so no part of it lies as dark as its rim to any eye.
  engine::Color Dress(bool self, int headSort, engine::Color body);
};
