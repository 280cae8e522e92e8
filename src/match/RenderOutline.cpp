#include "match/RenderOutline.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ArenaLook.h"
#include "match/RenderLayers.h"

void RenderOutline::Dress(bool self, int headSort) {
  if (!disc) return;
  const bool on = ArenaLook::ColorSafe();
  disc->gameObject()->SetActive(on);
  if (!on) return;
  disc->color = self ? ArenaLook::kSelfRim : ArenaLook::kOtherRim;
  const float s = self ? ArenaLook::kSelfRimScale : ArenaLook::kOtherRimScale;
  disc->transform().localScale = {s, s, 1};
  disc->sortingOrder = headSort + RenderLayers::kSnakeRimOffset;
}
