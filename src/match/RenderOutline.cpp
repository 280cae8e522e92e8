/*
 * Shows or hides the rim disc and returns the body colour, which RenderBody::Renderer keeps as the
 * segment's own.
 */
#include "match/RenderOutline.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ArenaLook.h"
#include "match/RenderLayers.h"

engine::Color RenderOutline::Dress(bool self, int headSort, engine::Color body) {
  if (!disc) return body;
  const bool on = ArenaLook::ColorSafe();
  // Set both ways, because a pooled view may have been dressed under the other look.
  disc->gameObject()->SetActive(on);
  if (!on) return body;
  disc->color = self ? ArenaLook::kSelfRim : ArenaLook::kOtherRim;
  const float s = self ? ArenaLook::kSelfRimScale : ArenaLook::kOtherRimScale;
  disc->transform().localScale = {s, s, 1};
  // For a HeadSort of 1000 the rim sorts at 602, just above the glow at 601.
  disc->sortingOrder = headSort + RenderLayers::kSnakeRimOffset;
  return self ? body : engine::Color::Lerp(body, engine::Color::White(), ArenaLook::kOtherBodyLift);
}
