/*
 * Holds the tint fade and the quad output shared by UI graphics. CrossFadeColor only records the
 * fade; Update advances it, so the tint changes only while updates run.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
  // Also keeps a zero duration out of the division in Update.
  if (duration <= 0) {
    tint_ = fadeTo_ = target;
    fading_ = false;
    return;
  }
  // Starting from the present tint avoids a jump when a running fade is replaced.
  fadeFrom_ = tint_;
  fadeTo_ = target;
  fadeTime_ = 0;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::Update() {
  if (!fading_) return;
  fadeTime_ += fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
  float t = Mathf::Clamp01(fadeTime_ / fadeDuration_);
  tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
}

void Graphic::EmitQuad(UiDrawContext& ctx, const UiMatrix& m, const Rect& r, const Rect& uv, TextureId tex,
                       BlendMode blend, Color c) {
  if (r.w == 0 || r.h == 0 || c.a <= 0) return;
  // Own units are y up, so the rectangle's top edge is its maximum y.
  const Vec2 pos[4] = {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y}),
                       m.Apply({r.x, r.y})};
  // Same corner order as `pos`: top left, top right, bottom right, bottom left. The smaller uv y
  // belongs to the top edge.
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  ctx.list.Quad(tex, blend, pos, uvs, c);
}

}  // namespace engine
