/*
 * Dresses a pooled segment view once through Renderer, then RenderUpdate moves it or flashes it.
 * Renderer stores the colour, index and own-snake flag that SetGlow and the death flash read
 * later, so it has to run before them. Position goes on the view itself, scale and rotation on the
 * child sprite, whose glow child inherits both.
 */
#include "match/RenderBody.h"

#include "arena/ArenaHost.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/RenderLayers.h"
#include "match/RenderOutline.h"
#include "match/ResSnake.h"
#include "player/SnakeSkin.h"

using engine::Color;

Color RenderBody::SegmentColor(const std::vector<int>& colors, int index) {
  if (colors.empty()) return Color::White();
  const int c = colors[size_t(index) % colors.size()];
  ResSnake* res = ResSnake::Ins();
  return res ? res->GetSnakeColor(c) : Color::White();
}

// The two ramps meet at 0.055 s, where both give 55% black, the darkest point. The way back
// reaches the full colour at 0.11 s, so the cut-off at 0.125 s causes no jump.
Color RenderBody::DieFlashColor(Color origin, float t) {
  if (t > 0.125f) return origin;
  if (t < 0.055f) return Color::Lerp(origin, Color::Black(), engine::Mathf::Clamp01(10 * t));
  return Color::Lerp(Color::Black(), origin, engine::Mathf::Clamp01(10 * (t - 0.01f)));
}

void RenderBody::Renderer(const SnakeBody& body) {
  const SnakeObj& snake = *body.obj;
  index_ = body.index;
  render->sortingOrder = snake.HeadSort - body.index;
  DressPicture(snake);
  originC = snake.skin ? SegmentColor(snake.skin->colors, body.index) : Color::White();
  // The rim may lighten the colour; keeping the result in originC makes the flash and the glow
  // start from the shade really drawn.
  if (outline) originC = outline->Dress(snake.isCharacter, snake.HeadSort, originC);
  render->color = originC;
  render->material = engine::Material::Default;
  if (glow) glow->sortingOrder = snake.HeadSort + RenderLayers::kSnakeGlowOffset;
  isSelf_ = snake.isCharacter;
  localScale = snake.localScale;
  // Comes last because it uses originC, index_ and isSelf_ set above.
  SetGlow(snake.isGlow);
}

void RenderBody::DressPicture(const SnakeObj& snake) {
  // Saved before the sprite is first replaced; otherwise a reused view would take a marked picture
  // for its plain one.
  if (!plain_) plain_ = render->sprite;
  const int pattern = snake.skin ? snake.skin->pattern : SnakeSkin::Plain;
  ResSnake* res = ResSnake::Ins();
  const engine::Sprite* marked = pattern != SnakeSkin::Plain && res ? res->GetSnakeMark(pattern) : nullptr;
  render->sprite = marked ? marked : plain_;
}

void RenderBody::SetGlow(bool on) {
  glowOn_ = on;
  if (!glow) return;
  // Every other segment is enough: neighbours overlap by far more than half their size.
  glow->gameObject()->SetActive(glowEffects && (on || isSelf_) && (index_ % 2) == 0);
  if (on) {
    glow->color = originC.WithAlpha(kGlowAlpha);
    glow->transform().localScale = {kGlowScale, kGlowScale, 1};
  } else {
    glow->color = Color::Lerp(originC, Color::White(), 0.5f).WithAlpha(kSelfGlowAlpha);
    glow->transform().localScale = {kSelfGlowScale, kSelfGlowScale, 1};
  }
}

void RenderBody::RenderUpdate(const SnakeBody& body) {
  const SnakeObj& snake = *body.obj;
  if (snake.isDie) {
    const float t = ArenaHost::Ins().GameTime() - snake.dieTime;
    render->color = DieFlashColor(originC, t);
    // A snake that dies without a glow gets the bright one when the flash ends; glowOn_ keeps this
    // to one call.
    if (t > 0.125f && !glowOn_) SetGlow(true);
    return;
  }
  engine::Transform& rt = render->transform();
  if (snake.isMoveBreath) {
    rt.localScale = {snake.localScale.x * body.moveBreathMul, snake.localScale.y * body.moveBreathMul,
                     localScale.z};
  } else {
    rt.localScale = snake.localScale;
  }
  rt.localRotation = body.Heading();
  transform().localPosition = body.position;
}
