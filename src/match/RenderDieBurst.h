#pragma once
// The burst where a snake dies ("DieBurst" pool): soft sparks in the dead snake's colours fly
// out from its head, slow down, shrink and fade, then the view goes back to its pool.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}
class SnakeObj;

class RenderDieBurst : public engine::Component {
 public:
  static constexpr int kSparks = 14;
  static constexpr float kSeconds = 0.7f;  ///< how long a burst lasts

  /// The spark sprites (template children, additive).
  std::array<engine::SpriteRenderer*, kSparks> sparks{};

  /// Starts the burst at `at` in the colours of `snake`'s look, sized to the snake.
  void Play(const SnakeObj& snake, engine::Vec3 at);
  /// Moves and fades the sparks; back to the pool when the burst is over.
  void Update() override;

  /// Where spark `i` of a burst of reach `reach` is at `t` seconds in (relative to the
  /// centre): it flies out along its own heading and slows to a stop at kSeconds.
  static engine::Vec2 SparkOffset(int i, float reach, float t);

 private:
  float age_ = kSeconds;
  float size_ = 1;
  std::array<engine::Color, kSparks> colors_{};
};
