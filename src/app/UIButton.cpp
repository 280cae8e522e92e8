/*
 * Adds a press sound and child tinting on top of the base button, whose own handling runs first in
 * both overrides. Two small components follow: one swaps an image between two sprites, the other
 * writes to a label it can find itself.
 */
#include "app/UIButton.h"

#include "app/ResAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/SoundMgr.h"

using namespace engine;

void UIButton::SetText(const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}

void UIButton::OnPointerDown(PointerEventData& e) {
  Button::OnPointerDown(e);
  if (!isSound || !IsInteractable()) return;
  // The button's own clip wins; the shared menu sound needs ResAssets to exist, otherwise the
  // press is silent.
  const AudioClip* c = clip ? clip : (ResAssets::Instance ? ResAssets::Instance->sMenu : nullptr);
  if (c) SoundMgr::SoundPlay(c, 1, 1);
}

void UIButton::OnStateChanged(State s, bool instant) {
  Button::OnStateChanged(s, instant);
  if (!colorChild || !colorTint) return;
  const Color target = ColorFor(s);
  const float duration = instant ? 0.f : colors.fadeDuration;
  // A filled list replaces the child search entirely, even if all its handles are empty.
  if (!items.empty()) {
    for (auto& h : items)
      if (Graphic* g = h.get()) g->CrossFadeColor(target, duration, true);
    return;
  }
  std::vector<Graphic*> graphics;
  gameObject()->GetComponentsInChildren(graphics);
  for (Graphic* g : graphics)
    if (g->gameObject()->activeInHierarchy()) g->CrossFadeColor(target, duration, true);
}

void ToggleImage::SetOpen(bool isOpen) {
  if (!img) img.Reset(gameObject()->GetComponent<UiImage>());
  if (UiImage* i = img.get()) i->sprite = isOpen ? open : close;
}

void UIAtlas::Awake() {
  if (!label) label.Reset(gameObject()->GetComponentInChildren<Text>());
}

void UIAtlas::SetText(const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}
