/*
 * Shows a message by scaling its object up from nothing and hiding it again after a fixed stay.
 */
#include "match/TipToast.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

void TipToast::Show(const engine::Sprite* ico, const std::string& msg) {
  // Both tweens below carry this id, so an earlier toast's pending hide cannot cut the new one
  // short.
  engine::Tweens::Kill(this);
  engine::SceneObject* o = gameObject();
  o->transform().localScale = {0, 0, 0};
  o->SetActive(true);
  if (text) text->SetText(msg);
  if (icon) icon->sprite = ico;
  engine::Tweens::Scale(o, engine::Vec3::One(), kPopTime)->SetId(this);
  // Runs alongside the pop-in, so the 2 s include its 0.5 s.
  engine::Sequence* s = engine::Tweens::NewSequence();
  s->AppendInterval(kStayTime);
  s->AppendCallback([o] { o->SetActive(false); });
  s->SetId(this);
  s->SetLink(o);
}
