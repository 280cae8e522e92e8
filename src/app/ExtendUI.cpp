/*
 * Drives label and light animations through tweens tagged with the component they animate. That
 * tag lets a new call kill the running tween before it starts another, so two never write to the
 * same target.
 */
#include "app/ExtendUI.h"

#include <cmath>

#include "app/CoinEnglish.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/Preference.h"

using namespace engine;

Tween* ExtendUI::AnimScore(Text* lbl, int start, int last, float duration) {
  if (!lbl) return nullptr;
  Tweens::Kill(lbl);
  // The setter holds a handle instead of the raw pointer, so a tick after the label is gone does
  // nothing.
  Handle<Text> h(lbl);
  float value = float(start);
  auto* t = Tweens::To([value] { return value; },
                       [h](float v) {
                         // Rounds down to whole coins: 12.7 is shown as 12.
                         if (Text* l = h.get())
                           l->SetText(CoinEnglish::Ins().GetBankCoin(long(std::floor(v))));
                       },
                       float(last), duration);
  t->From(float(start));
  t->SetId(lbl)->SetUpdate(true)->SetLink(lbl->gameObject());
  return t;
}

void ExtendUI::TurnLight(Component* light) {
  if (!light) return;
  constexpr float kTurn = -180, kSeconds = 7.25f;
  // Killed before the setting is read, so a call under reduced motion also stops a turn already
  // running.
  Tweens::Kill(light);
  if (Preference::ReducedMotion()) return;  // the light stands still
  SceneObject* o = light->gameObject();
  Tweens::Rotate(o, o->transform().localRotation + kTurn, kSeconds)
      ->SetEase(Ease::Linear)
      ->SetLoops(-1, LoopType::Incremental)
      ->SetId(light);
}

void ExtendUI::SetText(Text* ui, const std::string& text) {
  if (ui) ui->SetText(text);
}

float ExtendUI::GetHeight(const Component* c) {
  auto* rt = c ? c->gameObject()->GetComponent<RectTransform>() : nullptr;
  return rt ? rt->rect().h : 0.f;
}

void ExtendUI::SetWidth(Component* c, float x) {
  if (auto* rt = c ? c->gameObject()->GetComponent<RectTransform>() : nullptr) rt->SetWidth(x);
}
