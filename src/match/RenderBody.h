#pragma once
// The view of one snake segment: a pooled scene object (pool named after the skin's first
// node) whose sprite follows the segment while the snake is in view. A look with a marking
// (stripes, dots, scales) wears the marked picture instead of its node's plain one. When the snake
// sprints, is shielded or has just died, a bright additive glow in the segment's colour lies
// under every other segment, so the body shines on the dark floor without blowing out where
// segments overlap. The player's own snake always keeps a faint, paler one, so it stands out
// among the AI snakes.

#include "arena/ArenaViews.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class RenderOutline;
class SnakeBody;
class SnakeObj;

class RenderBody : public engine::Component, public ISegmentView {
 public:
  /// The segment sprite (a child of the view; the scene's template assigns it).
  engine::SpriteRenderer* render = nullptr;
  /// Whether segments glow at all (the settings' glow effects; on by default).
  static inline bool glowEffects = true;
  /// The glow under the segment (a child of `render`; the template assigns it).
  engine::SpriteRenderer* glow = nullptr;
  /// The colour-safe rim (on the view; the template assigns it).
  RenderOutline* outline = nullptr;
  /// The segment's own colour, kept for the death flash.
  engine::Color originC = engine::Color::White();
  /// The snake's scale when the view was dressed.
  engine::Vec3 localScale{};

  /// Dresses the view for a segment: sorting, picture and colour from the skin, glow, scale.
  virtual void Renderer(const SnakeBody& body);
  /// Follows the segment: death flash, or scale, heading and position.
  void RenderUpdate(const SnakeBody& body) override;
  /// Glow on (sprinting, shielded, dead) or off; off leaves the player's faint glow.
  void SetGlow(bool on) override;

  /// The bright glow's opacity and size (relative to the segment).
  static constexpr float kGlowAlpha = 0.7f;
  static constexpr float kGlowScale = 2.0f;
  /// The player's faint glow.
  static constexpr float kSelfGlowAlpha = 0.26f;
  static constexpr float kSelfGlowScale = 1.6f;
  /// Plain segments never decide the pulse; heads do.
  bool PulseSetting() const override { return false; }

  /// The colour of segment `index` for a skin colour list: white for an empty list, else the
  /// list's colour at index mod length (so the pattern repeats along the body).
  static engine::Color SegmentColor(const std::vector<int>& colors, int index);
  /// The body colour of a dead snake `t` seconds after its death: dark for about 0.1 s, then
  /// back to its own colour.
  static engine::Color DieFlashColor(engine::Color origin, float t);

 protected:
  /// The marked picture of the snake's look, or the node's own; the head keeps its face.
  virtual void DressPicture(const SnakeObj& snake);
  /// The picture the template gave (the node's own), worn by looks without a marking; the
  /// pool serves one node's views only, so the first one seen is it.
  const engine::Sprite* plain_ = nullptr;
  bool glowOn_ = false;
  bool isSelf_ = false;  ///< the player's snake
  int index_ = 0;
};
